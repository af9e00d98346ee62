// Panel layout: the stacking table, the bake stored in LevelWorld against a
// fresh layout, the adaptation to the actual camera, out-of-range reads.

#include "StripFixture.h"

#include "engine/reflect/Json.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

using namespace striptest;

namespace {

// ASSERT_EQ returns from this helper alone, so after a size mismatch the calling test goes on with
// its next list, and the loop never indexes past a short one. The tolerance grows with the wanted
// value: 1e-4 at 0, about 2.8e-3 at -2700.
void ExpectList(const std::vector<float>& got, const std::vector<float>& want, const char* name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    // floats far down the strip (-2700) keep about 1e-4 of a unit
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4 + 1e-6 * std::fabs(want[i])) << name << "[" << i << "]";
}

} // namespace

// The expected numbers follow from a half screen of 11.7 and a gap of 0.01 between panels. For the
// tall panel, differ -5 means a half height of 16.7: its top stays at 11.7, so its centre is -5
// and its bottom -21.7. The view may go down to -10, where its lower edge meets that bottom. The
// next panel starts at -21.71, which puts its centre at -33.41 and its top border at -10.01.
TEST_F(StripTest, StackingTable) {
    struct Case {
        const char* name;
        std::vector<float> differs;
        std::vector<float> pos, limits, tops;
    };
    const Case cases[] = {
        {"three screens", {0, 0, 0}, {0, -23.41f, -46.82f}, {0, -23.41f, -46.82f}, {0, -0.01f, -23.42f}},
        {"tall first panel", {-5, 0}, {-5, -33.41f}, {-10, -33.41f}, {0, -10.01f}},
        {"short panel centred", {2, 0}, {0, -23.41f}, {0, -23.41f}, {0, -0.01f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* content = eng::SceneObject::Create(std::string("Content ") + c.name);
        auto* h = content->AddComponent<WrapContentPropertyInfi>();
        for (size_t i = 0; i < c.differs.size(); ++i) Panel(content, (int)i, c.differs[i]);
        // The layout gets its content first, since the two calls after it rebuild the lists from
        // the panels found there.
        h->SetContent(content->GetTransform());
        h->AddItemList();
        h->InitWrapContentProperty();
        std::vector<float> ys;
        for (auto& p : h->itemPosList) ys.push_back(p.y);
        ExpectList(ys, c.pos, "positions");
        ExpectList(h->dragMaxPosList, c.limits, "limits");
        ExpectList(h->itemBorderTopPosYList, c.tops, "tops");
        // The measured differ must give back the number the panel was built with, which ties the
        // Panel helper to the code under test.
        ExpectList(h->itemSpriteDifferList, c.differs, "differs");
        for (size_t i = 0; i < c.differs.size(); ++i)
            EXPECT_EQ(h->itemList[i]->GetComponent<StreamerParent>()->id, (int)i);
    }
}

// The half extents are (5, 11.7), whose length is about 12.72. The height alone would fill one
// screen exactly, so it is the width that makes differCamValue negative here.
TEST_F(StripTest, AWidePanelMeasuresItsWholeHalfExtentVector) {
    eng::SceneObject* content = eng::SceneObject::Create("Content");
    eng::SceneObject* root = Panel(content, 0, 0, {10, 23.4f});
    SpriteProperty* sp = root->GetChild(0)->GetComponent<SpriteProperty>();
    sp->CaculateDiffer();
    EXPECT_NEAR(sp->halfHight, std::sqrt(25.0f + 11.7f * 11.7f), 1e-4);
    EXPECT_LT(sp->differCamValue, 0);
    // the shipped narrow box: 1 x 23.378 measures 11.7
    eng::SceneObject* narrow = Panel(content, 1, 0, {1, 23.378f});
    SpriteProperty* n = narrow->GetChild(0)->GetComponent<SpriteProperty>();
    n->CaculateDiffer();
    // sqrt(0.5 * 0.5 + 11.689 * 11.689) is about 11.6997, so the narrow width makes up almost all
    // that the height lacks to 11.7.
    EXPECT_NEAR(n->halfHight, 11.7f, 1e-3);
}

TEST_F(StripTest, TheBakedWorldEqualsAFreshLayout) {
    // the shipped scene, built as stored, against its lists computed again
    const std::string path = (gktest::SourceDir() / "content/scenes/LevelWorld.scene.json").string();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    eng::Result<eng::Json> doc = eng::Json::Parse(text.str());
    ASSERT_TRUE(doc) << doc.Error();
    // Both layer names are set before the load, so they exist when the scene's objects are built.
    eng::Layers::SetName(9, "AddressableAsset");
    eng::Layers::SetName(10, "AddressableTarget");
    eng::Scene* s = eng::SceneManager::LoadSceneFromJson("LevelWorldStored", text.str());
    ASSERT_NE(s, nullptr);
    WrapContentPropertyInfi* stored = nullptr;
    // The loop keeps the last layout it finds; with several in the scene, the others would go
    // unchecked.
    for (auto* h : eng::FindObjectsOfType<WrapContentPropertyInfi>(true)) stored = h;
    ASSERT_NE(stored, nullptr);
    // An assertion rather than an expectation, because the name check at the end indexes up to
    // 117.
    ASSERT_EQ(stored->itemList.size(), 118u);
    // These are copies on purpose: the rebuild below writes to the same vectors, and references
    // would compare the new lists with themselves.
    const auto limits = stored->dragMaxPosList;
    const auto tops = stored->itemBorderTopPosYList;
    const auto differs = stored->itemSpriteDifferList;
    const auto halves = stored->itemHaltfHightList;
    std::vector<float> ys;
    for (auto& p : stored->itemPosList) ys.push_back(p.y);
    stored->AddItemList();
    stored->InitWrapContentProperty();
    std::vector<float> fresh;
    for (auto& p : stored->itemPosList) fresh.push_back(p.y);
    ExpectList(ys, fresh, "positions");
    ExpectList(limits, stored->dragMaxPosList, "limits");
    ExpectList(tops, stored->itemBorderTopPosYList, "tops");
    ExpectList(differs, stored->itemSpriteDifferList, "differs");
    ExpectList(halves, stored->itemHaltfHightList, "half heights");
    // every chapter's first panel and the last music start exist
    for (int first : {0, 7, 39, 44, 49, 51, 56, 66, 75, 81, 93, 117})
        EXPECT_EQ(stored->itemList[(size_t)first]->GetName(), "[Streamer]Item (" + std::to_string(first) + ")");
}

// With c as half the camera height, s = c - 11.7 is the shift. The first limit becomes -s and the
// later ones gain s; the first top becomes 2s and the later ones gain s. At c = 13, s is 1.3: the
// limits start -1.3, -23.41 + 1.3 = -22.11, and the tops 2.6, -0.01 + 1.3 = 1.29. At 11.7 nothing
// moves.
TEST_F(StripTest, AdaptationToTheCamera) {
    struct Case {
        float c;
        std::vector<float> limits, tops;
        float top;  // the unlocked top border, -s
    };
    const float s96 = (19.2f - 23.4f) / 2;
    const Case cases[] = {
        {13, {-1.3f, -22.11f, -45.52f}, {2.6f, 1.29f, -22.12f}, -1.3f},
        {11.7f, {0, -23.41f, -46.82f}, {0, -0.01f, -23.42f}, 0},
        {9.6f, {-s96, -23.41f + s96, -46.82f + s96}, {2 * s96, -0.01f + s96, -23.42f + s96}, -s96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        // After the first round the vector still points at panels of the world that was torn down.
        panels.clear();
        MakeStrip({0, 0, 0}, c.c);
        Step();  // ready step adapts, start restores, first frame clamps
        ExpectList(holder->dragMaxPosList, c.limits, "limits");
        ExpectList(controller->itemTopYList, c.tops, "tops");
        EXPECT_NEAR(holder->cameraHight, 2 * c.c, 1e-5);
        Step();
        EXPECT_NEAR(controller->topPos, c.top, 1e-4);
        // The old world goes before the new one is made, and the scene gets the name LevelWorld
        // again, so the next camera size starts from an unadapted strip.
        world.reset();
        MakeWorld();
        LoadScene("{\"objects\": []}", "LevelWorld");
    }
}

// At c = 13 the second panel's limit is -22.11 and the third panel's top is -22.12. The hero thus
// stands 0.01 short of the third panel, and the index must still be 1.
TEST_F(StripTest, AtC13TheSecondPanelIsCurrentAtItsLimit) {
    MakeStrip({0, 0, 0}, 13);
    // The count goes into both the blackboard and the saved data before the strip's first step, so
    // the two agree when it starts.
    BlackboardData::passCount(2);
    UserData::UpdateScenePassCount("World", 2);
    Step();
    SetHeroY(-22.11f);
    Step();
    EXPECT_EQ(controller->GetCurItemIndex(), 1);
}

// Three different lists are read, past the end and below zero, yet the log holds a single line:
// the warning is limited per layout, not per list or index.
TEST_F(StripTest, ReadsOutsideTheListsGiveZeroAndOneWarning) {
    MakeStrip({0, 0});
    EXPECT_EQ(holder->GetMaxDragPos(5), 0);
    EXPECT_EQ(holder->GetItemTopY(-1), 0);
    EXPECT_EQ(holder->GetItemPos(9), eng::Vector3(0));
    EXPECT_EQ(log.CountContaining("outside"), 1);
}

TEST_F(StripTest, AStoredListShorterThanThePanelsIsReadAsZero) {
    MakeStrip({0, 0, 0});
    holder->dragMaxPosList.resize(1);  // stored data short of the panel count
    BlackboardData::passCount(2);
    UserData::UpdateScenePassCount("World", 2);
    Step(2);
    // With two panels passed, the limit needed lies beyond the one entry left. It reads as 0, so
    // the hero is pulled from -30 back to the top.
    SetHeroY(-30);
    Step();
    EXPECT_FLOAT_EQ(HeroY(), 0);  // the missing limit reads 0
    EXPECT_EQ(log.CountContaining("outside dragMaxPosList"), 1);
}
