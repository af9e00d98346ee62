/*
 * Checks a joint that holds a connected body at an offset from the body on its own object. The
 * tests set the joint's fields between steps, run the world and compare where the bodies settle.
 * They also tell apart the cases without a partner: a joint that was given none holds to the
 * world, one whose partner was destroyed goes idle, and one without a Rigidbody2D of its own waits
 * until it gets one.
 */
#include "engine/physics/RelativeJoint2D.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;
using phystest::PhysicsTest;

namespace {

class RelativeJoint2DTest : public PhysicsTest {
protected:
    // The body type is left at its default, which falls under gravity; tests make one of the pair
    // kinematic to serve as the fixed end.
    Rigidbody2D* Bubble(const std::string& name, Vector2 pos) {
        SceneObject* o = Object(name, pos);
        o->AddComponent<CircleCollider2D>()->radius = 0.5f;
        auto* rb = o->AddComponent<Rigidbody2D>();
        return rb;
    }
};

TEST_F(RelativeJoint2DTest, HoldsTheConnectedBodyAtItsOffset) {
    Rigidbody2D* top = Bubble("Top", {0, 0});
    top->bodyType = RigidbodyType2D::Kinematic;
    Rigidbody2D* bottom = Bubble("Bottom", {0, -2});
    auto* joint = top->GetObject()->AddComponent<RelativeJoint2D>();
    joint->connectedBody = bottom;
    Steps(1);
    EXPECT_TRUE(joint->IsActing());
    EXPECT_NEAR(joint->linearOffset.y, -2.0f, 1e-4f) << "measured from the poses";
    for (int i = 1; i <= 100; ++i) {
        // Moves 0.03 right and 0.01 up per step, ending at (3, 1); with the offset of (0, -2) the
        // bottom body belongs at (3, -1).
        top->MovePosition({0.03f * i, 0.01f * i});
        Steps(1);
    }
    // The follower may lag behind a moving top, so it gets time to settle before the close
    // comparison.
    Steps(50);
    EXPECT_NEAR(bottom->Position().x, 3.0f, 0.05f);
    EXPECT_NEAR(bottom->Position().y, -1.0f, 0.05f) << "hangs 2 below, against gravity";
}

TEST_F(RelativeJoint2DTest, AWrittenOffsetWinsOverAutoConfigure) {
    // the shelf joins two bubbles: connected body and offset are set together at run time
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* upper = Bubble("Upper", {0, 0});
    // Starts at (2, -3) on purpose: measuring the poses would give that as the offset, so settling
    // at (0, -1.5) shows that the written value was used.
    Rigidbody2D* lower = Bubble("Lower", {2, -3});
    upper->bodyType = RigidbodyType2D::Kinematic;
    auto* joint = upper->GetObject()->AddComponent<RelativeJoint2D>();
    Steps(1);
    EXPECT_TRUE(joint->IsActing()) << "nothing connected: held to the world";
    joint->connectedBody = lower;
    joint->linearOffset = {0, -1.5f};
    Steps(120);
    EXPECT_NEAR(joint->linearOffset.y, -1.5f, 1e-6f);
    EXPECT_NEAR(lower->Position().x, 0.0f, 0.02f);
    EXPECT_NEAR(lower->Position().y, -1.5f, 0.02f);
    // With both limits at zero the body coasts: 1 unit per second for 10 steps of 0.02 s is about
    // 0.2, and 0.15 leaves a margin.
    joint->maxForce = 0;
    joint->maxTorque = 0;
    lower->SetVelocity({1, 0});
    Steps(10);
    EXPECT_GT(lower->Position().x, 0.15f) << "with no force left the joint holds nothing";
}

TEST_F(RelativeJoint2DTest, ADestroyedConnectedBodyLeavesTheJointIdle) {
    Rigidbody2D* a = Bubble("A", {0, 0});
    Rigidbody2D* b = Bubble("B", {3, 0});
    // Here the joint's owner is the one that hangs and the connected body is the support, the
    // reverse of the first test.
    b->bodyType = RigidbodyType2D::Kinematic;
    auto* joint = a->GetObject()->AddComponent<RelativeJoint2D>();
    joint->connectedBody = b;
    Steps(20);
    EXPECT_NEAR(a->Position().y, 0.0f, 0.1f) << "hung on the kinematic body (a little sag under gravity)";
    // The reference is empty after this, as it is for a joint that was never connected, but the
    // result must differ: idle, not held to the world.
    Destroy(b->GetObject());
    Steps(20);
    EXPECT_FALSE(joint->IsActing());
    EXPECT_LT(a->Position().y, -0.5f) << "falls instead of being pinned to the world";
    // deactivating and re-activating the joint's own object rebuilds nothing bad
    a->GetObject()->SetActive(false);
    // Coming back to life with an empty reference must not turn the joint into one that holds to
    // the world.
    a->GetObject()->SetActive(true);
    Steps(2);
    EXPECT_FALSE(joint->IsActing());
}

TEST_F(RelativeJoint2DTest, NeedsARigidbody) {
    SceneObject* o = Object("Lonely", {0, 0});
    auto* joint = o->AddComponent<RelativeJoint2D>();
    Steps(3);
    EXPECT_FALSE(joint->IsActing());
    // Three steps give one message, so the complaint is not repeated on each step.
    EXPECT_EQ(log.CountContaining("RelativeJoint2D needs a Rigidbody2D"), 1);
    // Adding the missing body later is enough; the joint does not have to be added again.
    o->AddComponent<Rigidbody2D>();
    Steps(1);
    EXPECT_TRUE(joint->IsActing());
}

TEST_F(RelativeJoint2DTest, LoadsFromSceneFiles) {
    LoadScene(R"({"objects": [
      {"id": 1, "name": "Anchor", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "RelativeJoint2D", "connectedBody": {"ref": 2}, "autoConfigureOffset": false,
         "linearOffset": [1, 0], "maxForce": 500, "correctionFactor": 0.5}]},
      {"name": "Weight", "transform": {"position": [0, -3, 0]},
       "components": [{"type": "Rigidbody2D", "id": 2}, {"type": "BoxCollider2D"}]}
    ]})");
    auto* joint = FindObjectOfType<RelativeJoint2D>();
    ASSERT_TRUE(joint);
    // The reference points at a component of an object listed later in the file, so it can only be
    // resolved once that object exists.
    EXPECT_EQ(joint->connectedBody.Get(), SceneObject::Find("Weight")->GetComponent<Rigidbody2D>());
    EXPECT_FLOAT_EQ(joint->maxForce, 500.0f);
    // The anchor sits at the origin, so the weight has to travel from (0, -3) to the loaded offset
    // (1, 0), up against gravity.
    Steps(150);
    Vector2 w = SceneObject::Find("Weight")->GetComponent<Rigidbody2D>()->Position();
    EXPECT_NEAR(w.x, 1.0f, 0.05f);
    EXPECT_NEAR(w.y, 0.0f, 0.05f);
}

} // namespace
