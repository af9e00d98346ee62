/*
 * Checks how the grid tool fills cells with copies of a template, remembers them and clears them
 * again. Spawn adds to the list that GetSpawnObjtsList returns, and a further Spawn goes on from
 * the rows already made until ClearObjts resets it. Positions are compared relative to the start
 * point, in the parent's local space.
 */
#include "game/core/SpawnGrid.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SpawnGridTest : public gktest::EngineTest {
protected:
    SpawnGrid* MakeGrid(int rows, int columns) {
        SceneObject* tool = SceneObject::Create("Grid");
        // The tool, the parent and the template get different positions or rotations, so a cell
        // placed or turned by the wrong one of them fails the checks.
        tool->GetTransform()->SetPosition(Vector3(100, 100, 0));
        SceneObject* parent = SceneObject::Create("Parent");
        parent->GetTransform()->SetPosition(Vector3(-50, 0, 0));
        parent->GetTransform()->SetEulerAngles(Vector3(0, 0, 30));
        SceneObject* start = SceneObject::Create("Start", parent);
        start->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
        proto = SceneObject::Create("Cell");
        proto->GetTransform()->SetEulerAngles(Vector3(0, 0, 45));
        auto* grid = tool->AddComponent<SpawnGrid>();
        grid->objTemplate = proto;
        grid->parent = parent->GetTransform();
        grid->startPoint = start->GetTransform();
        grid->rowAmount = rows;
        grid->coloumAmount = columns;
        grid->xDiffer = 10;
        grid->yDiffer = 20;
        return grid;
    }
    std::vector<Vector3> Offsets(const SpawnGrid* grid) {
        std::vector<Vector3> out;
        // Subtracts the start point's local position, which leaves just the grid step: the first
        // cell gives 0, 0, 0.
        for (const auto& r : grid->GetSpawnObjtsList()) out.push_back(r->GetTransform()->LocalPosition() - Vector3(1, 2, 3));
        return out;
    }
    SceneObject* proto = nullptr;
};

TEST_F(SpawnGridTest, FillsRowsAlongXThenStepsAlongYUnderTheParent) {
    SpawnGrid* grid = MakeGrid(2, 2);
    grid->Spawn();
    ASSERT_EQ(grid->GetSpawnObjtsList().size(), 4u);
    EXPECT_EQ(Offsets(grid), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {0, 20, 0}, {10, 20, 0}}));
    for (const auto& r : grid->GetSpawnObjtsList()) {
        EXPECT_EQ(r->GetTransform()->GetParent(), grid->parent.Get());
        // made with no rotation in the world, whatever the template's
        EXPECT_NEAR(r->GetTransform()->EulerAngles().z, 0.0f, 1e-3f);
    }
}

TEST_F(SpawnGridTest, ASecondSpawnCarriesOnAndClearStartsOver) {
    // rowAmount counts the cells along x: 3 by 1 gives x offsets 0, 10, 20 on one line, and the
    // second Spawn continues at y 20.
    SpawnGrid* grid = MakeGrid(3, 1);
    grid->Spawn();
    grid->Spawn();
    EXPECT_EQ(Offsets(grid), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 20, 0}, {10, 20, 0}, {20, 20, 0}}));

    // Copied before the clear, since the grid's own list is empty afterwards and the objects could
    // no longer be followed.
    std::vector<Ref<SceneObject>> made = grid->GetSpawnObjtsList();
    grid->ClearObjts();
    EXPECT_TRUE(grid->GetSpawnObjtsList().empty());
    EXPECT_FALSE(made[0]->ActiveSelf());  // out of play at once
    // The copies are switched off at once but are checked as destroyed only after a frame has
    // passed.
    Step();
    for (const auto& r : made) EXPECT_FALSE(r.IsAlive());
    EXPECT_TRUE(Ref<SceneObject>(proto).IsAlive());  // the template is not a copy

    grid->Spawn();
    EXPECT_EQ(Offsets(grid), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
}

TEST_F(SpawnGridTest, NothingToMakeIsNothing) {
    SpawnGrid* grid = MakeGrid(0, 5);
    grid->Spawn();
    // A negative count makes no cells, just like zero.
    grid->rowAmount = -3;
    grid->Spawn();
    EXPECT_TRUE(grid->GetSpawnObjtsList().empty());

    grid->rowAmount = 2;
    grid->objTemplate = nullptr;
    grid->Spawn();
    EXPECT_TRUE(grid->GetSpawnObjtsList().empty());
    EXPECT_TRUE(log.Contains("no template"));
}

} // namespace
