/*
 * Checks the grid list that builds cells from a template and maps between cells, local positions
 * and world positions. ReCreat runs the ready hook, then makes and reports the cells row by row,
 * then runs the complete hook and the completion event. Most tests turn automatic building off and
 * call ReCreat themselves, while the scene test lets the frame loop do it. The test types are
 * registered at the end so that scene text can name them.
 */
#include "game/core/VeskInstanceList.h"

#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::SceneObject;
using eng::Vector3;

namespace {

class Tile : public eng::Behaviour {};

// Records its hooks in order.
class Board : public VeskInstanceList<Tile> {
public:
    std::vector<std::string> calls;

protected:
    void ReadyCreat() override { calls.push_back("ready"); }
    void IsCreated(SceneObject* obj, int x, int y) override {
        // The name is read inside the hook, so the expected strings also show that a cell already
        // has its x_y name when it is reported.
        calls.push_back(obj->GetName() + "@" + std::to_string(x) + "," + std::to_string(y));
    }
    void CreatComplete() override { calls.push_back("complete"); }
};

class VeskInstanceListTest : public gktest::EngineTest {
protected:
    // A board on its own object, with a live template carrying a Tile.
    Board* MakeBoard(int h, int v) {
        SceneObject* proto = SceneObject::Create("Proto");
        proto->AddComponent<Tile>();
        Board* b = SceneObject::Create("Board")->AddComponent<Board>();
        // Without this the board could also build by itself when the world steps, and the recorded
        // calls would mix two builds.
        b->autoCreate = false;
        b->hCount = h;
        b->vCount = v;
        b->template_ = proto;
        return b;
    }
};

TEST_F(VeskInstanceListTest, CellsAreMadeRowByRowAndPlacedRightAndDown) {
    Board* b = MakeBoard(3, 2);
    int completed = 0;
    eng::Action onComplete([&] { ++completed; });
    b->On_CreateCompleteHandle() += onComplete;
    b->ReCreat();
    EXPECT_EQ(b->calls, (std::vector<std::string>{"ready", "0_0@0,0", "1_0@1,0", "2_0@2,0", "0_1@0,1", "1_1@1,1", "2_1@2,1",
                                                  "complete"}));
    EXPECT_EQ(completed, 1);
    Tile* cell = b->GetCellObject(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetObject()->GetName(), "2_1");
    EXPECT_EQ(cell->GetObject()->GetParent(), b->GetObject());
    const Vector3 p = cell->GetTransform()->LocalPosition();
    // Cells lie 1.1 apart, so column 2 is at 2 * 1.1 = 2.2 and row 1 at -1.1, since rows go down.
    EXPECT_NEAR(p.x, 2.2f, 1e-5);
    EXPECT_NEAR(p.y, -1.1f, 1e-5);
    EXPECT_EQ(p.z, 0);
    // Fractions are dropped when a point picks a cell: 1.9, 0.2 means column 1, row 0.
    EXPECT_EQ(b->GetCellObject(VeskPoint2(1.9f, 0.2f)), b->GetCellObject(1, 0));
}

TEST_F(VeskInstanceListTest, ARebuildReplacesEveryChildButTheTemplate) {
    Board* b = MakeBoard(2, 1);
    eng::Ref<SceneObject> foreign = SceneObject::Create("Foreign", b->GetObject());
    // The template becomes a child of the board, where a rebuild clears the children; it has to
    // survive, while the foreign child does not.
    b->template_->SetParent(b->GetObject());
    b->ReCreat();
    b->hCount = 1;
    b->ReCreat();
    Step();  // destruction is deferred
    std::vector<std::string> names;
    for (const auto& c : b->GetObject()->Children()) names.push_back(c->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Proto", "0_0"}));
    EXPECT_FALSE(foreign.IsAlive());
    // Column 1 existed in the first build, but the narrower rebuild leaves nothing behind at that
    // index.
    EXPECT_EQ(b->GetCellObject(1, 0), nullptr);
}

TEST_F(VeskInstanceListTest, WithoutATemplateTheCellsStayEmptyAndTheBuildStillCompletes) {
    Board* b = MakeBoard(2, 2);
    b->template_ = nullptr;
    int completed = 0;
    eng::Action onComplete([&] { ++completed; });
    b->On_CreateCompleteHandle() += onComplete;
    b->ReCreat();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(b->GetCellObject(0, 0), nullptr);
    // No cell was made, so the per-cell hook is never called between the two others.
    EXPECT_EQ(b->calls, (std::vector<std::string>{"ready", "complete"}));
}

TEST_F(VeskInstanceListTest, PositionsMapToCellsAndBack) {
    Board* b = MakeBoard(3, 2);
    b->GetTransform()->SetPosition({10, 5, 4});
    // The point is 0.5 left of the board: -0.5 / 1.1 rounds down to -1. Cutting off the fraction
    // would wrongly give column 0. The next line shows the default, which clamps to 0.
    EXPECT_EQ(b->GetIndexByPosition({9.5f, 5, 0}, false), VeskPoint2(-1, 0));
    EXPECT_EQ(b->GetIndexByPosition({9.5f, 5, 0}), VeskPoint2(0, 0));
    // Offsets from the board are 2.3 right and 1.2 down; divided by 1.1 they give column 2, row 1.
    EXPECT_EQ(b->GetIndexByPosition({12.3f, 3.8f, 0}), VeskPoint2(2, 1));
    EXPECT_EQ(b->GetIndexByPosition({100, -100, 0}), VeskPoint2(2, 1));
    const Vector3 world = b->GetPosition(2, 1);
    EXPECT_NEAR(world.x, 12.2f, 1e-5);
    EXPECT_NEAR(world.y, 3.9f, 1e-5);
    // The world position has z 0 although the board stands at z 4.
    EXPECT_EQ(world.z, 0);
    EXPECT_EQ(b->GetLocalPosition(5, 5), b->GetLocalPosition(2, 1));  // clamped
    EXPECT_NEAR(b->GetLocalPosition(5, 5, false).x, 5.5f, 1e-5);

    // With size and space both zero the distance between cells is zero, so there is nothing to
    // divide by and the result is cell 0, 0.
    b->size = {0, 0};
    b->space = {0, 0};
    EXPECT_EQ(b->GetIndexByPosition({50, 50, 0}, false), VeskPoint2(0, 0));  // no cells to tell apart
}

TEST_F(VeskInstanceListTest, NeighboursAndEdgesAreNotClamped) {
    Board* b = MakeBoard(3, 2);
    b->ReCreat();
    // A neighbour may lie outside the grid; callers test it with CheckOutSide, or get null when
    // they look up its cell.
    EXPECT_EQ(b->GetLeft(0, 0), VeskPoint2(-1, 0));
    EXPECT_TRUE(b->CheckOutSide(b->GetLeft(0, 0)));
    EXPECT_EQ(b->GetCellObject(b->GetLeft(0, 0)), nullptr);
    EXPECT_EQ(b->GetDown(VeskPoint2(1, 1)), VeskPoint2(1, 2));
    EXPECT_TRUE(b->CheckOutSide(1, 2));
    EXPECT_FALSE(b->CheckOutSide(2, 1));
    EXPECT_EQ(b->GetRightMost(1), VeskPoint2(2, 1));
    EXPECT_EQ(b->GetDownMost(VeskPoint2(1, 0)), VeskPoint2(1, 1));
    // The argument is a column here, giving its row 0, whereas GetRightMost above takes a row.
    EXPECT_EQ(b->GetUpMost(2), VeskPoint2(2, 0));
    EXPECT_EQ(b->GetPointByDirection({1, 1}, VeskDirection::up), VeskPoint2(1, 0));
    // No direction yields 0, 0 and not the starting point 1, 1.
    EXPECT_EQ(b->GetPointByDirection({1, 1}, VeskDirection::none), VeskPoint2(0, 0));
    // Each axis is clamped on its own: -4 becomes 0, and 9 becomes the last row, 1.
    EXPECT_EQ(b->FixIndex(-4, 9), VeskPoint2(0, 1));
}

TEST_F(VeskInstanceListTest, AnObjectWithoutTheCellComponentIsRefused) {
    Board* b = MakeBoard(2, 1);
    b->ReCreat();
    Tile* before = b->GetCellObject(0, 0);
    b->SetCellObject(SceneObject::Create("Plain"), 0, 0);
    EXPECT_TRUE(log.Contains("在该对象未找到组件VeskInstanceListTestTile"));
    // The refused object leaves the old cell in place, while null, tried next, empties it.
    EXPECT_EQ(b->GetCellObject(0, 0), before);
    b->SetCellObject(nullptr, 0, 0);
    EXPECT_EQ(b->GetCellObject(0, 0), nullptr);
    b->SetCellObject(SceneObject::Create("Far"), 7, 7);  // outside: nothing written, nothing read
}

TEST_F(VeskInstanceListTest, APlainListKeepsTheCopiesOfATemplateAsset) {
    // The scale of 2, 2, 1 is there to be recognised on the cell, which shows that it was copied
    // from this asset.
    WriteContent("resources/Cells/Dot.template.json", R"({"object": {"name": "Dot", "transform": {"scale": [2, 2, 1]}}})");
    InstanceList* list = SceneObject::Create("List")->AddComponent<InstanceList>();
    list->autoCreate = false;
    list->hCount = 2;
    list->templateAsset = eng::Resources::LoadTemplate("Cells/Dot");
    ASSERT_NE(list->templateAsset, nullptr);
    list->ReCreat();
    SceneObject* cell = list->GetCellObject(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetName(), "1_0");
    EXPECT_EQ(cell->GetParent(), list->GetObject());
    EXPECT_EQ(cell->GetTransform()->LocalScale(), Vector3(2, 2, 1));
}

TEST_F(VeskInstanceListTest, ASceneBoardBuildsBeforeItsFirstFrameAndOnRequest) {
    LoadScene(R"({"objects": [
        {"id": 1, "name": "Proto", "components": [{"type": "VeskInstanceListTestTile", "id": 2}]},
        {"id": 3, "name": "Board", "components": [
            {"type": "VeskInstanceListTestBoard", "id": 4, "hCount": 2, "vCount": 2, "size": [2, 1], "template": {"ref": 1}}]}
    ]})");
    Board* b = SceneObject::Find("Board")->GetComponent<Board>();
    // Loading alone builds nothing; the cells appear with the first step.
    EXPECT_EQ(b->GetCellObject(1, 1), nullptr);
    Step();
    ASSERT_NE(b->GetCellObject(1, 1), nullptr);
    // The scene sets a width of 2, and the default gap of 0.1 brings column 1 to 2.1.
    EXPECT_NEAR(b->GetCellObject(1, 1)->GetTransform()->LocalPosition().x, 2.1f, 1e-5);
    b->calls.clear();
    b->UpdateNow = true;
    Step();
    // The request is cleared as it is taken up, so the second step does not start another build;
    // the single ready call counted below confirms it.
    EXPECT_FALSE(b->UpdateNow);
    EXPECT_EQ(b->calls.front(), "ready");
    Step();
    EXPECT_EQ(b->calls.back(), "complete");
    EXPECT_EQ(std::count(b->calls.begin(), b->calls.end(), "ready"), 1);
}

} // namespace

// The scene text finds its components by these names, and the refusal message checked above
// contains the one given to Tile. The list base is registered before Board, which names it as its
// base.
ENG_REGISTER(VeskInstanceListTestTypes) {
    eng::Reg<Tile, eng::Behaviour>("VeskInstanceListTestTile");
    VeskInstanceList<Tile>::Register("VeskInstanceList<VeskInstanceListTestTile>");
    eng::Reg<Board, VeskInstanceList<Tile>>("VeskInstanceListTestBoard");
}
