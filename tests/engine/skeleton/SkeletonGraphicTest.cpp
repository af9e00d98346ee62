// The canvas skeleton component: drawn on its rect's pivot in canvas units,
// several atlas pages through one picture, tinted and faded like every
// graphic, animated by the skeleton system.

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/skeleton/SkeletonComponentsFixture.h"

using namespace eng;
using skeltest::kBlue;
using skeltest::kGreen;
using skeltest::kRed;

namespace {

class SkeletonGraphicTest : public skeltest::SkeletonSceneTest {
protected:
    // The base SetUp has to come first: it sizes the screen, starts the engine and writes
    // pix.json, and only then can scene objects be created. The canvas is made afresh for each
    // test.
    void SetUp() override {
        SkeletonSceneTest::SetUp();
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    // The skeleton's origin on canvas point (10, 10), the middle of the screen.
    SkeletonGraphic* MakeGraphic(SceneObject* parent = nullptr) {
        SceneObject* o = RectTransform::CreateObject("Graphic", parent ? parent : canvasObject);
        auto* rt = static_cast<RectTransform*>(o->GetTransform());
        // With both anchors at the parent's lower-left corner, the size delta is the whole size
        // and the anchored position is measured from that corner. The centred pivot therefore
        // lands exactly on (10, 10).
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({4, 4});
        rt->SetAnchoredPosition({10, 10});
        auto* g = o->AddComponent<SkeletonGraphic>();
        g->raycastTarget = false;
        g->skeletonData = SkeletonPlayer::LoadDataAsset("skeletons/pix.json");
        return g;
    }
    SceneObject* canvasObject = nullptr;
};

} // namespace

TEST_F(SkeletonGraphicTest, SetupPoseIsDrawnOnThePivotInCanvasUnits) {
    SkeletonGraphic* g = MakeGraphic();
    Step();
    // The body is centred at (-4, 4) with side 4, so its left edge is 10 - 4 - 2 = 4 and its
    // bottom edge 10 + 4 - 2 = 12.
    ExpectQuads({{4, 12, kRed}, {12, 4, kGreen}}, "set-up pose");
    // twice the skeleton units per canvas unit: half the size, about the same origin
    g->pixelsPerUnit = 200;
    // Asks for the quads to be rebuilt, so that the next frame uses the new scale. The body's
    // centre moves to (-2, 2) and its side shrinks to 2, which puts its corner at (7, 11).
    g->SetVerticesDirty();
    Step();
    ExpectQuads({{7, 11, kRed, 2}, {11, 7, kGreen, 2}}, "half size");
}

TEST_F(SkeletonGraphicTest, SecondAtlasPageDrawsFromTheSamePicture) {
    SkeletonGraphic* g = MakeGraphic();
    // Skin "alt" only redefines the arm. The body falls back to the default skin on the first
    // page, so one graphic needs both pages in the same frame.
    ASSERT_TRUE(g->SetSkin("alt"));
    Step();
    ExpectQuads({{4, 12, kRed}, {12, 4, kBlue}}, "two pages");
    ASSERT_NE(g->MainTexturePtr(), nullptr);
    EXPECT_EQ(g->MainTexturePtr()->Height(), 4);  // 2 + 2 rows stacked
}

TEST_F(SkeletonGraphicTest, ColourAndCanvasGroupAlphaTintThePose) {
    SkeletonGraphic* g = MakeGraphic();
    g->color = Color(0, 1, 1, 1);  // the red body turns black
    Step();
    // The tint multiplies each channel: red (255, 0, 0) by (0, 1, 1) gives black, which cannot be
    // told from the background, while green is unchanged.
    ExpectQuads({{12, 4, kGreen}}, "tinted");
    g->color = Color::White();
    canvasObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Step();
    // Samples inside the body quad. Half of 255 over black is 127.5, so the tolerance of 2 leaves
    // room for rounding.
    const Color32 half = At(5, 13);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
    EXPECT_EQ(At(0, 0), skeltest::kBlack);
}

TEST_F(SkeletonGraphicTest, AnimatesWithTheFrameAndReportsItsTracks) {
    SkeletonGraphic* g = MakeGraphic();
    // A stopped clock keeps the track time set by hand below from moving during Step. Half of the
    // 8 unit rise is 4, which lifts the arm quad from y 4 to y 8.
    g->timeScale = 0;
    TrackEntry* raise = g->SetAnimation(0, "raise", false);
    ASSERT_NE(raise, nullptr);
    raise->trackTime = 0.5f;
    Step();
    ExpectQuads({{4, 12, kRed}, {12, 8, kGreen}}, "half way up");

    // an animation on a second track with the entry's own completion callback
    g->timeScale = 1;
    int events = 0, completions = 0;
    g->onEvent += [&](TrackEntry& e, const SkeletonEvent& ev) { events += e.TrackIndex() == 1 && ev.name == "ping"; };
    TrackEntry* beat = g->SetAnimation(1, "beat", true);
    ASSERT_NE(beat, nullptr);
    beat->onComplete = [&](TrackEntry&) { ++completions; };
    Step(140);  // 2.33 s: events at 0.25, 1.25 and 2.25
    // The loop ends at 1 s and 2 s; the third end, at 3 s, is not reached.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(events, 3);
    EXPECT_EQ(g->GetCurrent(1)->AnimationName(), "beat");
}

TEST_F(SkeletonGraphicTest, SceneLoadsItAndDisabledGraphicsStayStill) {
    LoadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "G", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
                                "anchoredPosition": [10, 10], "sizeDelta": [4, 4]},
         "components": [{"type": "SkeletonGraphic", "skeletonData": "skeletons/pix.json",
                         "startingAnimation": "raise", "loop": true, "raycastTarget": false}]}]}]})");
    SceneObject* o = SceneObject::Find("G");
    ASSERT_NE(o, nullptr);
    auto* g = o->GetComponent<SkeletonGraphic>();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->IsValid());
    EXPECT_EQ(g->AnimationName(), "raise");
    Step(30);
    const float y = g->GetSkeleton()->FindBone("arm")->worldY;
    // Thirty frames are half a second, so the arm has risen 4 units from its set-up height of -4.
    EXPECT_NEAR(y, 0, 1e-3);
    g->SetEnabled(false);
    Step(30);
    // Another half second of play would have carried the arm away from this height, so an
    // unchanged value shows that disabling stops the animation.
    EXPECT_FLOAT_EQ(g->GetSkeleton()->FindBone("arm")->worldY, y);
}
