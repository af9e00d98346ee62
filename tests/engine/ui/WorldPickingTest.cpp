/*
 * Casts rays at 2D and 3D box colliders through WorldPicking and checks which objects are hit, in
 * what order and how far away. The rays start at z -10 and run along +z, so an expected distance
 * is the object's z plus 10.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PhysicsPicking.h"
#include "engine/ui/WorldPicking.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class WorldPicks : public gktest::EngineTest {
protected:
    // The box is 2 x 2 around its position, so a ray along z at x 0, y 0 hits it when its centre
    // is less than 1 away on both axes.
    SceneObject* Box2D(const std::string& name, Vector3 at, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider2D>()->size = {2, 2};
        return o;
    }
};

std::vector<std::string> Names(const std::vector<WorldHit>& hits) {
    std::vector<std::string> out;
    // A hit without an object becomes "?", so the comparison fails readably instead of reading
    // through null.
    for (const WorldHit& h : hits) out.push_back(h.object ? h.object->GetName() : "?");
    return out;
}

} // namespace

TEST_F(WorldPicks, TwoDimensionalPicksAreNearestFirstOnTheMaskedLayers) {
    ASSERT_TRUE(WorldPicking::Has2D());
    // Created before the nearer box, so creation order cannot pass for distance order.
    Box2D("Far", {0, 0, 5});
    Box2D("Near", {0.5f, 0, 1});
    Box2D("Other", {0, 0, 2}, 8);
    Box2D("Behind", {0, 0, -20});
    Box2D("Aside", {10, 0, 0});
    Ray ray{Vector3(0, 0, -10), Vector3(0, 0, 1)};
    std::vector<WorldHit> hits;
    // The mask has every bit but 8, which leaves out Other.
    WorldPicking::Pick2D(ray, 100, ~(1u << 8), hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 11);
    hits.clear();
    WorldPicking::Pick2D(ray, 100, 0xFFFFFFFFu, hits);
    // Distances 11, 12 and 15.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Other", "Far"}));
    hits.clear();
    WorldPicking::Pick2D(ray, 13, 0xFFFFFFFFu, hits);  // Far lies beyond the cast
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Other"}));
}

TEST_F(WorldPicks, ThreeDimensionalPicksGoThroughTheBoxColliders) {
    ASSERT_TRUE(WorldPicking::Has3D());
    SceneObject* panel = SceneObject::Create("Panel");
    panel->GetTransform()->SetPosition({0, 0, 3});
    // The box has no depth, so the hit lies exactly on z 3.
    panel->AddComponent<BoxCollider>()->size = {4, 4, 0};
    std::vector<WorldHit> hits;
    WorldPicking::Pick3D(Ray{Vector3(1, 1, -10), Vector3(0, 0, 1)}, 100, 0xFFFFFFFFu, hits);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Panel"}));
    EXPECT_NEAR(hits[0].distance, 13, 1e-4f);
    EXPECT_NEAR(hits[0].point.z, 3, 1e-4f);
}
