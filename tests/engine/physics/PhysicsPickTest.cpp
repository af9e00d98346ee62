/*
 * Casts 3D rays at boxes and checks which are hit, in what order and how far away.
 * Physics::Raycast gives the nearest hit, RaycastAll the whole list, and a collider's own Raycast
 * tests that box alone. No test here steps the world: a change to a transform, a flag or the scene
 * is followed straight away by a new cast, which must already see it.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;
using phystest::PhysicsTest;

namespace {

class PhysicsPickTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Gives layer 9 a name so that GetMask can look it up; the base fixture's TearDown clears
        // it again.
        Layers::SetName(9, "AddressableAsset");
    }
    // A panel: a flat box 10 x 10 facing the camera.
    static BoxCollider* Panel(const std::string& name, Vector3 pos, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition(pos);
        o->SetLayer(layer);
        auto* c = o->AddComponent<BoxCollider>();
        // Zero depth puts the front and back faces in one plane, so a hit lies exactly at the
        // panel's z.
        c->size = {10, 10, 0};
        return c;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.GetObject()->GetName());
        return out;
    }
};

TEST_F(PhysicsPickTest, NearestFirstWithinMaskAndDistance) {
    Panel("Back", {0, 0, 5}, 9);
    Panel("Front", {0, 0, 0});
    Panel("Aside", {20, 0, 0});
    Panel("Hidden", {0, 0, 2}, 2);  // "Ignore Raycast"
    // Passes through x = 1, y = 2, inside the 5-unit half width of the centred panels, while
    // "Aside" covers x = 15 to 25 and is missed.
    Ray camera{{1, 2, -10}, {0, 0, 1}};

    RaycastHit hit = Physics::Raycast(camera);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetObject()->GetName(), "Front");
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    // Distances from z = -10 are 10, 12 and 15. The default mask leaves out "Hidden", and the
    // panels were created back to front, so creation order cannot pass for sorting.
    EXPECT_EQ(Names(Physics::RaycastAll(camera)), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(Names(Physics::RaycastAll(camera, Physics::Infinity, Physics::AllLayers)),
              (std::vector<std::string>{"Front", "Hidden", "Back"}));
    EXPECT_EQ(Names(Physics::RaycastAll(camera, 100, Layers::GetMask({"AddressableAsset"}))),
              (std::vector<std::string>{"Back"}));
    // "Back" is 15 away, past the limit of 12, and "Hidden" is kept out by the default mask, so
    // one hit remains.
    EXPECT_EQ(Names(Physics::RaycastAll(camera, 12)), (std::vector<std::string>{"Front"}));
    EXPECT_FALSE(Physics::Raycast({{1, 2, -10}, {0, 0, -1}})) << "looking away";
    // A zero direction has no line to follow and counts as a miss.
    EXPECT_FALSE(Physics::Raycast({{1, 2, -10}, {0, 0, 0}}));
    EXPECT_FALSE(Physics::Raycast({{6, 2, -10}, {0, 0, 1}}, Physics::Infinity, 1u)) << "beside the panels";
}

TEST_F(PhysicsPickTest, BoxesFollowTheirTransform) {
    BoxCollider* box = Panel("Box", {0, 0, 0});
    box->size = {2, 2, 2};
    // In local z the box spans 0 to 2; the scale of 3 stretches centre and size together, giving 0
    // to 6.
    box->center = {0, 0, 1};
    Transform* t = box->GetTransform();
    t->SetLocalScale({1, 1, 3});  // depth 6, from z = 0 to z = 6
    RaycastHit h;
    // The direction has length 2, yet the distance is still 4 world units, so it does not depend
    // on the direction's length.
    ASSERT_TRUE(box->Raycast({{0, 0, -4}, {0, 0, 2}}, h));
    EXPECT_NEAR(h.distance, 4.0f, 1e-4f);
    ASSERT_TRUE(box->Raycast({{0, 0, 10}, {0, 0, -1}}, h));
    EXPECT_NEAR(h.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(h.normal.z, 1.0f, 1e-5f);

    t->SetEulerAngles({0, 0, 45});
    // At y = 0 the unturned box ends at x = 1, so a hit at 1.3 needs the rotation; 1.5 is beyond
    // the corner.
    EXPECT_TRUE(box->Raycast({{1.3f, 0, -5}, {0, 0, 1}}, h)) << "turned, its corner reaches 1.41";
    EXPECT_FALSE(box->Raycast({{1.5f, 0, -5}, {0, 0, 1}}, h));
    t->SetEulerAngles({0, 90, 0});  // local z turns onto world x: now it spans x = 0..6
    ASSERT_TRUE(box->Raycast({{-10, 0, 0}, {1, 0, 0}}, h));
    EXPECT_NEAR(h.point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(h.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(h.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(box->Raycast({{3, 0, 0}, {1, 0, 0}}, h)) << "starting inside does not hit";
    EXPECT_FALSE(box->Raycast({{-10, 0, 0}, {1, 0, 0}}, h, 3.0f));

    Bounds b = box->GetBounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 6.0f, 1e-4f);
    // After the quarter turn the world z extent comes from the local x size, which is 2.
    EXPECT_NEAR(b.size().z, 2.0f, 1e-4f);
    // Zero scale takes the box out of picking, whereas the zero size of a Panel can still be hit
    // head-on.
    t->SetLocalScale({1, 0, 1});
    EXPECT_FALSE(box->Raycast({{-10, 0, 0}, {1, 0, 0}}, h)) << "squashed flat in y";
}

TEST_F(PhysicsPickTest, OnlyEnabledCollidersOnActiveObjects) {
    BoxCollider* front = Panel("Front", {0, 0, 0});
    Panel("Back", {0, 0, 5});
    Ray camera{{0, 0, -10}, {0, 0, 1}};
    // Each switch is put back before the next is tried, so only one reason at a time hides the
    // front panel.
    front->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(camera).GetObject()->GetName(), "Back");
    front->SetEnabled(true);
    front->GetObject()->SetActive(false);
    EXPECT_EQ(Physics::Raycast(camera).GetObject()->GetName(), "Back");
    front->GetObject()->SetActive(true);
    EXPECT_EQ(Physics::Raycast(camera).GetObject()->GetName(), "Front");
    // Gone at once, without waiting for a frame; front must not be used after this.
    DestroyImmediate(front->GetObject());
    EXPECT_EQ(Names(Physics::RaycastAll(camera)), (std::vector<std::string>{"Back"}));
    LoadScene(R"({"objects": [{"name": "Loaded", "layer": 9,
        "components": [{"type": "BoxCollider", "center": [0, 0, 1], "size": [4, 4, 0]}]}]})");
    // "Back" is no longer in the list, so loading replaced the old scene. The new box is centred
    // at z = 1, hence the distance of 11 from z = -10.
    EXPECT_EQ(Names(Physics::RaycastAll(camera)), (std::vector<std::string>{"Loaded"}));
    EXPECT_NEAR(Physics::Raycast(camera).distance, 11.0f, 1e-4f);
}

} // namespace
