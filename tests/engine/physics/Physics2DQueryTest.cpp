#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;
using phystest::PhysicsTest;

namespace {

class Physics2DQueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Layers::SetName(8, "ItemBox");
        Layers::SetName(9, "AddressableAsset");
    }
    static SceneObject* OnLayer(SceneObject* o, const char* layer) {
        o->SetLayer(Layers::NameToLayer(layer));
        return o;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.GetObject()->GetName());
        return out;
    }
};

TEST_F(Physics2DQueryTest, RaycastNearestFirstWithinMaskAndDistance) {
    OnLayer(Box("Far", {8, 0}, {1, 1}), "AddressableAsset");
    OnLayer(Box("Middle", {5, 0}, {1, 1}, nullptr, true), "ItemBox");
    Box("Near", {2, 0}, {1, 1});
    OnLayer(Box("Ignored", {3.5f, 0}, {1, 1}), "Ignore Raycast");

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {3, 0});  // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetObject()->GetName(), "Near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 1.5f / Physics2D::MaxCastDistance, 1e-6f);

    struct Case {
        const char* what;
        uint32_t mask;
        float distance;
        std::vector<std::string> hits;
    };
    const uint32_t itemBox = Layers::GetMask({"ItemBox"});
    for (const Case& c : {
             Case{"default layers skip Ignore Raycast", Physics2D::DefaultRaycastLayers, Physics2D::Infinity,
                  {"Near", "Middle", "Far"}},
             Case{"every layer", Physics2D::AllLayers, Physics2D::Infinity, {"Near", "Ignored", "Middle", "Far"}},
             Case{"one layer", itemBox, Physics2D::Infinity, {"Middle"}},
             Case{"two layers", itemBox | Layers::GetMask({"AddressableAsset"}), 100, {"Middle", "Far"}},
             Case{"short ray", Physics2D::AllLayers, 4, {"Near", "Ignored"}},
             Case{"no layer", 0, Physics2D::Infinity, {}},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, c.distance, c.mask)), c.hits);
    }
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, std::nanf("")));

    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (std::vector<std::string>{"Near", "Far"}));
}

TEST_F(Physics2DQueryTest, ARayStartingInsideHitsAtOnce) {
    // panel boxes under the screen centre: the camera's ray reduced to 2D has no direction
    OnLayer(Box("PanelA", {0, 0}, {10, 20}, nullptr, true), "ItemBox");
    OnLayer(Box("PanelB", {0, 15}, {10, 20}, nullptr, true), "ItemBox");
    Box("Prop", {0, 8}, {1, 1});
    uint32_t mask = Layers::GetMask({"ItemBox"});

    RaycastHit2D centre = Physics2D::Raycast({1, 2}, {0, 0}, Physics2D::Infinity, mask);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre.GetObject()->GetName(), "PanelA");
    EXPECT_FLOAT_EQ(centre.distance, 0.0f);
    EXPECT_EQ(centre.point, Vector2(1, 2));
    // where two panels overlap, the one enabled first comes first
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 7}, {0, 0}, Physics2D::Infinity, mask)),
              (std::vector<std::string>{"PanelA", "PanelB"}));
    // with a direction, what contains the origin comes before what lies ahead
    auto up = Physics2D::RaycastAll({0, 6}, {0, 1});
    EXPECT_EQ(Names(up), (std::vector<std::string>{"PanelA", "PanelB", "Prop"}));
    EXPECT_NEAR(up[0].normal.y, -1.0f, 1e-6f);
    EXPECT_NEAR(up[1].distance, 0.0f, 1e-4f) << "PanelB's bottom edge is at 5, below the origin";
    EXPECT_NEAR(up[2].distance, 1.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({20, 0}, {0, 0}));
}

TEST_F(Physics2DQueryTest, QueriesSeeTransformWritesAtOnce) {
    SceneObject* item = Box("Item", {0, 0}, {1, 1});
    Steps(1);
    item->GetTransform()->SetPosition({4, 4, 0});  // a drag, between physics steps
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), item->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    item->GetTransform()->SetEulerAngles({0, 0, 45});
    EXPECT_TRUE(Physics2D::OverlapPoint({4.65f, 4}));
    item->GetComponent<BoxCollider2D>()->size = {4, 1};
    EXPECT_TRUE(Physics2D::Raycast({6, 6}, {-1, -1}));
    item->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({6, 6}, {-1, -1}));
}

// Queries sync at most once per step: a transform write is seen at once,
// a collider's own settings from the next step.
TEST_F(Physics2DQueryTest, ColliderEditsCountFromTheNextStep) {
    SceneObject* item = Box("Item", {0, 0}, {1, 1});
    Steps(1);
    item->GetComponent<BoxCollider2D>()->size = {4, 1};
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr) << "the shape of the last step";
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), item->GetComponent<Collider2D>());
    item->GetComponent<BoxCollider2D>()->size = {1, 1};
    item->GetTransform()->SetPosition({0.2f, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr) << "a transform write brings everything up to date";
}

TEST_F(Physics2DQueryTest, OverlapPointAndCircle) {
    OnLayer(Box("Slot", {0, 0}, {2, 2}, nullptr, true), "ItemBox");
    Object("Coin", {3, 0})->AddComponent<CircleCollider2D>()->radius = 0.5f;
    Box("Wall", {6, 0}, {1, 4});

    EXPECT_EQ(Physics2D::OverlapPoint({1, 1})->GetObject()->GetName(), "Slot") << "the outline counts";
    EXPECT_EQ(Physics2D::OverlapPoint({1.01f, 1}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Layers::GetMask({"AddressableAsset"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3.3f, 0.3f})->GetObject()->GetName(), "Coin");
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0.4f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0}).size(), 1u);

    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 2.1f).size(), 2u) << "the slot's edge at 1, the coin";
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 3.0f).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 3}, 0.5f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.0f)->GetObject()->GetName(), "Slot") << "radius 0: a point";
    EXPECT_TRUE(Physics2D::OverlapCircleAll({3, 0}, std::nanf("")).empty());
    RaycastHit2D h = Physics2D::Raycast({3, 5}, {0, -1});
    EXPECT_NEAR(h.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(h.normal.y, 1.0f, 1e-4f);
}

TEST_F(Physics2DQueryTest, NoWorldNoPhysics) {
    world.reset();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f));
    Physics2D::SetGravity({1, 1});
    MakeWorld();
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f)) << "each world starts with the default";
}

TEST(Shape2D, OutlinesFromMatrices) {
    Matrix4x4 mirror = glm::scale(Matrix4x4(1), Vector3(-2, 1, 1));
    Shape2D box = Shape2D::Box(mirror, {1, 0}, {1, 1});
    EXPECT_TRUE(box.IsSolid());
    EXPECT_TRUE(box.Contains({-2, 0})) << "a mirrored box still knows its inside";
    EXPECT_FALSE(box.Contains({2, 0}));
    Rect r = box.Aabb();
    EXPECT_FLOAT_EQ(r.xMin(), -3.0f);
    EXPECT_FLOAT_EQ(r.width, 2.0f);

    struct Thin {
        const char* what;
        Shape2D shape;
    };
    Matrix4x4 flat = glm::scale(Matrix4x4(1), Vector3(1, 0, 1));
    for (const Thin& t : {Thin{"zero size", Shape2D::Box(Matrix4x4(1), {0, 0}, {0, 1})},
                          Thin{"squashed by scale", Shape2D::Box(flat, {0, 0}, {1, 1})},
                          Thin{"tiny circle", Shape2D::Circle(Matrix4x4(1), {1, 1, 1}, {0, 0}, 0.001f)},
                          Thin{"not a number", Shape2D::Circle(Matrix4x4(1), {1, 1, 1}, {0, 0}, std::nanf(""))}}) {
        SCOPED_TRACE(t.what);
        EXPECT_FALSE(t.shape.IsSolid());
        EXPECT_FALSE(t.shape.Contains({0, 0}));
    }
}

} // namespace
