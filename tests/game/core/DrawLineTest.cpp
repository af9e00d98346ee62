/*
 * Checks a drawer that turns segments into line objects copied from a template and placed under a
 * parent. Cleaning switches the lines off and keeps them as a pool, which the next drawing uses
 * before it makes new copies. Most checks look at the child objects and their line settings, and
 * the last test renders a small screen and reads its pixels.
 */
#include "game/core/DrawLine.h"

#include "tests/support/EngineFixture.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"

using namespace eng;

namespace {

class DrawLineTest : public gktest::EngineTest {
protected:
    // The pixel test shrinks the screen, so the size is put back here for the tests that follow.
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }
    // A line template kept switched off, the lines' parent and the drawer.
    DrawLine* MakeDrawer(int linesAlreadyThere = 0) {
        proto = SceneObject::Create("LineTemplate");
        proto->AddComponent<LineRenderer>();
        proto->SetActive(false);
        lines = SceneObject::Create("Lines");
        for (int i = 0; i < linesAlreadyThere; ++i)
            SceneObject::Create("Old", lines)->AddComponent<LineRenderer>();
        SceneObject* host = SceneObject::Create("Drawer");
        // The host stays off until the template and the parent are assigned, so the drawer wakes
        // with both in place and can collect the lines already under the parent.
        host->SetActive(false);
        auto* d = host->AddComponent<DrawLine>();
        d->lineInstance = proto;
        d->parent = lines->GetTransform();
        host->SetActive(true);
        return d;
    }
    // Makes n parallel segments, each 5 units long, at y = 0, 1, 2 and so on.
    std::vector<DrawLineVO> Segments(int n) {
        std::vector<DrawLineVO> out;
        for (int i = 0; i < n; ++i) out.push_back({Vector3(0, (float)i, 0), Vector3(5, (float)i, 0), Color(1, 0, 0, 1)});
        return out;
    }
    // Adds each child's own switch as 0 or 1, so pooled lines that are switched off are not
    // counted.
    int ActiveLines() const {
        int n = 0;
        for (size_t i = 0; i < lines->ChildCount(); ++i) n += lines->GetChild(i)->ActiveSelf();
        return n;
    }
    SceneObject* proto = nullptr;
    SceneObject* lines = nullptr;
};

TEST_F(DrawLineTest, EachSegmentGetsAShownLineWithTheDrawersSettings) {
    DrawLine* d = MakeDrawer();
    d->thick = 0.25f;
    d->sortOrder = 7;
    d->useWorldSpace = true;
    auto material = Material::Create("Sprites/Default");
    d->material = material;
    d->DrawLineBy({Vector3(1, 2, 0), Vector3(3, 4, 0), Color(0, 1, 0, 1)});
    ASSERT_EQ(lines->ChildCount(), 1u);
    auto* line = lines->GetChild(0)->GetComponent<LineRenderer>();
    EXPECT_TRUE(line->GetObject()->ActiveSelf());
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}}));
    EXPECT_FLOAT_EQ(line->startWidth, 0.25f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.25f);
    EXPECT_EQ(line->startColor, Color(0, 1, 0, 1));
    EXPECT_EQ(line->endColor, Color(0, 1, 0, 1));
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_EQ(line->sortingOrder, 7);
    EXPECT_EQ(line->SortingLayerName(), "Default");
    EXPECT_EQ(line->GetSharedMaterial(), material);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(DrawLineTest, CleanKeepsThePoolAndTheNextDrawingReusesIt) {
    DrawLine* d = MakeDrawer();
    d->DrawByPoints(Segments(3));
    EXPECT_EQ(ActiveLines(), 3);
    // Taken before Clean, so the checks below can tell that the same line objects come back, in
    // pool order.
    std::vector<Ref<LineRenderer>> first = d->CachedLines();
    d->Clean();
    EXPECT_EQ(ActiveLines(), 0);
    EXPECT_EQ(lines->ChildCount(), 3u);

    d->DrawByPoints(Segments(2));
    EXPECT_EQ(lines->ChildCount(), 3u);  // no new copies
    EXPECT_EQ(ActiveLines(), 2);
    EXPECT_TRUE(first[0]->GetObject()->ActiveSelf());
    EXPECT_TRUE(first[1]->GetObject()->ActiveSelf());
    EXPECT_FALSE(first[2]->GetObject()->ActiveSelf());
    EXPECT_FALSE(proto->ActiveSelf());  // the template is never drawn with
}

TEST_F(DrawLineTest, LinesLeftUnderTheParentJoinThePool) {
    DrawLine* d = MakeDrawer(2);
    EXPECT_EQ(d->CachedLines().size(), 2u);
    d->Clean();
    // Two lines come from the pool and the third segment needs one new copy, which makes three
    // children.
    d->DrawByPoints(Segments(3));
    EXPECT_EQ(lines->ChildCount(), 3u);
}

TEST_F(DrawLineTest, WithoutATemplateNothingIsDrawn) {
    DrawLine* d = MakeDrawer();
    d->lineInstance = nullptr;
    d->DrawLineBy(Segments(1)[0]);
    EXPECT_EQ(lines->ChildCount(), 0u);
    EXPECT_TRUE(log.Contains("no line template"));
}

TEST_F(DrawLineTest, TheSegmentShowsOnScreen) {
    Screen::SetSize(16, 16);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition(Vector3(0, 0, -10));
    // The orthographic size is half the view's height, so 8 shows 16 units on 16 rows.
    cam->AddComponent<Camera>()->orthographicSize = 8;  // one unit per pixel
    DrawLine* d = MakeDrawer();
    d->useWorldSpace = true;
    // A thickness of 2 covers y from -1 to 1, which is exactly the two middle rows.
    d->thick = 2;
    d->DrawLineBy({Vector3(-8, 0, 0), Vector3(8, 0, 0), Color(1, 0, 0, 1)});
    Step();
    const Bitmap* screen = Graphics::ScreenPicture();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Width(), 16);
    // rows 7 and 8 (from the top) straddle y = 0
    EXPECT_EQ(screen->Pixel(4, 7), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(screen->Pixel(12, 8), (Color32{255, 0, 0, 255}));
    // Row 2 shows y between 5 and 6, well off the line, so it keeps the background.
    EXPECT_EQ(screen->Pixel(4, 2), (Color32{0, 0, 0, 255}));
    d->Clean();
    Step();
    // The picture obtained earlier is drawn into again by the new frame, so the same pointer shows
    // the cleared line.
    EXPECT_EQ(screen->Pixel(4, 7), (Color32{0, 0, 0, 255}));
}

} // namespace
