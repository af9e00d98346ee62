/*
 * Checks the two layouts of the sorting tool on children that start at scattered positions. One
 * layout centres the children on the parent's origin, the other steps them away from the first
 * child. Both are called directly, and the local positions are then read back in child order, so
 * index i in a result is child i of the parent.
 */
#include "game/core/SortChildTool.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SortChildToolTest : public gktest::EngineTest {
protected:
    // n children of a fresh parent at scattered positions, z = 5.
    SceneObject* MakeParent(int n) {
        SceneObject* parent = SceneObject::Create("Parent");
        for (int i = 0; i < n; ++i)
            SceneObject::Create("C" + std::to_string(i), parent)
                ->GetTransform()
                ->SetLocalPosition(Vector3(3.0f + i, 7.0f - 2 * i, 5.0f));
        return parent;
    }
    std::vector<Vector3> Positions(SceneObject* parent) {
        std::vector<Vector3> out;
        for (size_t i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->GetChild(i)->GetTransform()->LocalPosition());
        return out;
    }
};

TEST_F(SortChildToolTest, ParentCenterSpreadsChildrenEvenlyAroundTheOrigin) {
    struct Case {
        int children;
        std::vector<float> expected;
    };
    // The first child stands at (n - 1) / 2 * interval and each next one is an interval lower: 4
    // children give 1.5, 0.5, -0.5, -1.5. An even count leaves no child at 0, and a single child
    // lands exactly there.
    for (const Case& c : {Case{4, {1.5f, 0.5f, -0.5f, -1.5f}}, Case{3, {1, 0, -1}}, Case{1, {0}}}) {
        SceneObject* parent = MakeParent(c.children);
        auto* tool = SceneObject::Create("Tool")->AddComponent<SortChildTool>();
        tool->sortParent = parent->GetTransform();
        tool->interval = 1;
        tool->SortByParentCenter();
        const auto p = Positions(parent);
        for (int i = 0; i < c.children; ++i) {
            EXPECT_FLOAT_EQ(p[i].y, c.expected[i]) << c.children << " children, child " << i;
            EXPECT_FLOAT_EQ(p[i].x, 0.0f);
            // Only z survives the layout; the scattered x is reset to 0.
            EXPECT_FLOAT_EQ(p[i].z, 5.0f);
        }
    }
}

TEST_F(SortChildToolTest, SortByFirstKeepsTheFirstAndStepsTheRestAlongX) {
    SceneObject* parent = MakeParent(3);
    // without a sort parent the tool sorts its own children
    auto* tool = parent->AddComponent<SortChildTool>();
    tool->sortDir = SortChildTool::Direction::Horizontal;
    tool->interval = 2;
    tool->SortByFirst();
    const auto p = Positions(parent);
    EXPECT_EQ(p[0], Vector3(3, 7, 5));  // the first child stays where it is
    // Steps go towards negative x from the first child: 3 - 2 = 1, then 1 - 2 = -1. The later
    // children take y 0, not the first child's 7, and keep their z.
    EXPECT_EQ(p[1], Vector3(1, 0, 5));
    EXPECT_EQ(p[2], Vector3(-1, 0, 5));
}

TEST_F(SortChildToolTest, NoChildrenIsNothing) {
    auto* tool = SceneObject::Create("Tool")->AddComponent<SortChildTool>();
    tool->SortByFirst();
    tool->SortByParentCenter();
    EXPECT_EQ(tool->GetObject()->ChildCount(), 0u);
}

} // namespace
