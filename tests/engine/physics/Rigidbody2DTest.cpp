/*
 * Exercises a 2D body through its whole life: falling and sleeping, forces, type changes, scaling,
 * parenting, deactivation and destruction. Much of it is about two copies of one pose, the
 * transform's and the body's. A write to either shows in the other at once, and stepping writes
 * the body's motion back to the transform. Settings such as gravityScale or bodyType are plain
 * fields, so the tests write them and then step before looking at the effect, while overlap
 * queries must see collider changes without a step.
 */
#include "engine/physics/RelativeJoint2D.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;
using phystest::PhysicsTest;

namespace {

class Rigidbody2DTest : public PhysicsTest {};

TEST_F(Rigidbody2DTest, FallsAndRestsOnTheFloor) {
    // Made without a body type, so it has a collider only and stays put.
    Box("Floor", {0, 0}, {20, 1});
    SceneObject* crate = DynamicBox("Crate", {0.3f, 5});
    auto* rb = crate->GetComponent<Rigidbody2D>();
    // A short run catches the crate in mid-air; the longer one below gives it time to land, settle
    // and fall asleep.
    Steps(10);
    EXPECT_LT(Pos(crate).y, 5.0f);  // the transform follows the body
    EXPECT_LT(rb->Velocity().y, 0.0f);
    Steps(190);
    EXPECT_NEAR(Pos(crate).y, 1.0f, 0.03f);  // floor top at 0.5, half a crate above it
    EXPECT_NEAR(Pos(crate).x, 0.3f, 1e-3f);
    EXPECT_NEAR(rb->Velocity().y, 0.0f, 1e-3f);
    EXPECT_FALSE(rb->IsAwake()) << "a resting body goes to sleep";
    EXPECT_NEAR(crate->GetTransform()->EulerAngles().z, 0.0f, 0.01f);
}

TEST_F(Rigidbody2DTest, SleepersWakeWhenTheirSupportMovesOrGoes) {
    SceneObject* shelf = Box("Shelf", {0, 0}, {4, 1});
    SceneObject* table = Box("Table", {10, 0}, {4, 1});
    // Placed at y = 1, which is the shelf's top at 0.5 plus half a box, so it rests from the start
    // and can go to sleep soon.
    Rigidbody2D* onShelf = DynamicBox("OnShelf", {0, 1})->GetComponent<Rigidbody2D>();
    Rigidbody2D* onTable = DynamicBox("OnTable", {10, 1})->GetComponent<Rigidbody2D>();
    Steps(100);
    // Must hold before the supports go, or the fall below would say nothing about waking up.
    ASSERT_FALSE(onShelf->IsAwake());
    ASSERT_FALSE(onTable->IsAwake());
    // Two ways to lose a support, a disabled collider and a moved transform. Neither touches the
    // sleeping body itself, so the wake-up has to come from the change below it.
    shelf->GetComponent<BoxCollider2D>()->SetEnabled(false);
    table->GetTransform()->SetPosition({10, -3, 0});  // dragged away from under it
    Steps(20);
    EXPECT_LT(onShelf->Position().y, 0.5f) << "falling";
    EXPECT_LT(onTable->Position().y, 0.5f);
}

TEST_F(Rigidbody2DTest, TransformWritesMoveTheBody) {
    SceneObject* o = DynamicBox("Carried", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    // Without gravity the transform writes are the only thing that moves the box.
    rb->gravityScale = 0;
    Steps(1);
    // as a tween would: a new transform position every frame
    for (int i = 1; i <= 30; ++i) {
        o->GetTransform()->SetPosition({i * 0.1f, 2.0f, 0});
        // One frame, not one physics step. Some frames hold no step, and the write must still
        // arrive.
        Step();
    }
    EXPECT_NEAR(rb->Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-6f) << "a transform write moves, it does not push";
    // the body reads the write at once, and the rotation too
    o->GetTransform()->SetPosition({-4, 1, 7});
    o->GetTransform()->SetEulerAngles({0, 0, 90});
    // Read before any step has run, so the body cannot be waiting for the next step to take over
    // the pose.
    EXPECT_NEAR(rb->Position().x, -4.0f, 1e-4f);
    EXPECT_NEAR(rb->Rotation(), 90.0f, 1e-3f);
    // The steps write the 2D pose back to the transform, which must keep the z of 7 that the body
    // knows nothing about.
    Steps(3);
    EXPECT_FLOAT_EQ(o->GetTransform()->Position().z, 7.0f) << "world z is the object's own";
    EXPECT_NEAR(o->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, TiltAboutYSurvivesTheWriteBack) {
    // a sprite mirrored by a half turn about y keeps that turn while its body spins
    SceneObject* o = DynamicBox("Mirrored", {0, 0});
    o->GetTransform()->SetEulerAngles({0, 180, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    // Spinning about z leaves the forward axis alone, so forward stays at z = -1. A write-back
    // that rebuilt the rotation from the body's angle alone would turn it back to +1.
    rb->SetAngularVelocity(90);
    Steps(50);
    Vector3 fwd = o->GetTransform()->Forward();
    EXPECT_NEAR(fwd.z, -1.0f, 1e-4f);
    EXPECT_NEAR(rb->AngularVelocity(), 90.0f, 5.0f);
}

TEST_F(Rigidbody2DTest, SettingsComeFromSceneFiles) {
    LoadScene(R"({"objects": [
      {"name": "Lift", "transform": {"position": [0, 3, 0]}, "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3, "fixedRotation": true},
        {"type": "BoxCollider2D", "size": [2, 0.5], "offset": [0, 1], "isTrigger": true}]},
      {"name": "Ball", "transform": {"position": [5, 3, 0]}, "components": [
        {"type": "CircleCollider2D", "radius": 0.25},
        {"type": "Rigidbody2D", "useAutoMass": true}]}
    ]})");
    SceneObject* lift = SceneObject::Find("Lift");
    SceneObject* ball = SceneObject::Find("Ball");
    ASSERT_TRUE(lift && ball);
    auto* rb = lift->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
    EXPECT_FLOAT_EQ(rb->mass, 3.0f);
    EXPECT_TRUE(rb->fixedRotation);
    auto* box = lift->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    Bounds b = box->GetBounds();
    // The object's y of 3 plus the collider's offset of 1.
    EXPECT_NEAR(b.center.y, 4.0f, 1e-5f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-5f);
    // a collider listed before its body still rides on it
    auto* ballBody = ball->GetComponent<Rigidbody2D>();
    EXPECT_EQ(ball->GetComponent<CircleCollider2D>()->AttachedRigidbody(), ballBody);
    // Pi times 0.25 squared is about 0.196; no mass is given in the scene, so the value comes from
    // the shape.
    EXPECT_NEAR(ballBody->CurrentMass(), Mathf::PI * 0.25f * 0.25f, 1e-4f) << "density 1 times the area";
    // 25 steps are half a second, long enough for the ball to drop more than one unit while the
    // lift stays.
    Steps(25);
    EXPECT_FLOAT_EQ(Pos(lift).y, 3.0f) << "kinematic bodies ignore gravity";
    EXPECT_LT(Pos(ball).y, 2.0f);
}

TEST_F(Rigidbody2DTest, ForcesImpulsesAndTorque) {
    // With gravity off, the velocities below come from the applied forces alone.
    Physics2D::SetGravity({0, 0});
    // The boxes stand 10 apart so that they do not touch. A mass of 2 keeps mass from dropping out
    // of the sums, and angular drag is off so that it does not eat into the spin.
    auto make = [&](const char* name, float x) {
        SceneObject* o = DynamicBox(name, {x, 0});
        auto* rb = o->GetComponent<Rigidbody2D>();
        rb->mass = 2;
        rb->angularDrag = 0;
        return rb;
    };
    Rigidbody2D* pushed = make("Pushed", 0);
    Rigidbody2D* kicked = make("Kicked", 10);
    Rigidbody2D* offCentre = make("OffCentre", 20);
    Rigidbody2D* turned = make("Turned", 30);
    Rigidbody2D* locked = make("Locked", 40);
    locked->fixedRotation = true;

    // 4 / 2 = 2, read before any step: an impulse changes the velocity immediately, while a plain
    // force waits for the step.
    kicked->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(kicked->Velocity().x, 2.0f, 1e-5f) << "impulse / mass, at once";
    pushed->AddForce({10, 0});
    // Applied half a unit right of the centre at x = 20, so it gives both an upward speed of 2 / 2
    // = 1 and a positive spin.
    offCentre->AddForceAtPosition({0, 2}, {20.5f, 0}, ForceMode2D::Impulse);
    // The same push on a body with fixed rotation: the spin is dropped, but the linear part must
    // come through in full.
    locked->AddForceAtPosition({0, 2}, {40.5f, 0}, ForceMode2D::Impulse);
    turned->AddTorque(1, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_NEAR(pushed->Velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f) << "force / mass over one step";
    EXPECT_GT(offCentre->AngularVelocity(), 0.0f) << "pushed up on its right: turns counter-clockwise";
    EXPECT_NEAR(offCentre->Velocity().y, 1.0f, 1e-5f);
    EXPECT_GT(turned->AngularVelocity(), 0.0f);
    EXPECT_FLOAT_EQ(locked->AngularVelocity(), 0.0f);
    EXPECT_NEAR(locked->Velocity().y, 1.0f, 1e-5f);
    // Nothing is applied before this second step, so a force that was not cleared would bring the
    // speed to 0.2.
    Steps(1);
    EXPECT_NEAR(pushed->Velocity().x, 0.1f, 1e-5f) << "a force lasts one step";
}

TEST_F(Rigidbody2DTest, GravityScaleAndBodyTypeChanges) {
    Rigidbody2D* floating = DynamicBox("Floating", {0, 0})->GetComponent<Rigidbody2D>();
    Rigidbody2D* heavy = DynamicBox("Heavy", {5, 0})->GetComponent<Rigidbody2D>();
    Rigidbody2D* normal = DynamicBox("Normal", {10, 0})->GetComponent<Rigidbody2D>();
    floating->gravityScale = 0;
    heavy->gravityScale = 2;
    Steps(25);
    EXPECT_FLOAT_EQ(floating->Position().y, 0.0f);
    // Both start at y = 0, so their positions are the distances fallen, and twice the gravity
    // gives twice the drop.
    EXPECT_NEAR(heavy->Position().y / normal->Position().y, 2.0f, 0.05f);
    // the brick of the stacking game: floats while dragged, drops when let go
    floating->gravityScale = 1;
    Steps(10);
    EXPECT_LT(floating->Position().y, -0.05f);
    // made kinematic it keeps its velocity and stops accelerating
    normal->SetKinematic(true);
    // One step lets the new type take effect before the velocity is sampled; after that it must
    // not change any more.
    Steps(1);
    float v = normal->Velocity().y;
    Steps(10);
    EXPECT_FLOAT_EQ(normal->Velocity().y, v);
    normal->bodyType = RigidbodyType2D::Static;
    // Turned static, the body loses the velocity it had kept as a kinematic one, and its mass
    // reads as zero.
    Steps(1);
    EXPECT_FLOAT_EQ(normal->Velocity().y, 0.0f);
    EXPECT_FLOAT_EQ(normal->CurrentMass(), 0.0f);
}

TEST_F(Rigidbody2DTest, KinematicMovePositionArrivesAndPushes) {
    Physics2D::SetGravity({0, 0});
    SceneObject* pusher = KinematicBox("Pusher", {0, 0}, {1, 1}, false);
    // The crate's left side is at 1.1 and the pusher's right side at 0.5. The pusher ends at x =
    // 1, with its side at least at 1.5, so the crate has to give way.
    SceneObject* crate = DynamicBox("Crate", {1.6f, 0});
    auto* rb = pusher->GetComponent<Rigidbody2D>();
    for (int i = 1; i <= 10; ++i) {
        // Each target is followed by exactly one step, which is the time the body has to arrive
        // there.
        rb->MovePosition({0.1f * i, 0});
        rb->MoveRotation(3.0f * i);
        Steps(1);
        ASSERT_FLOAT_EQ(rb->Position().x, 0.1f * i) << "lands exactly on the target";
        ASSERT_NEAR(rb->Rotation(), 3.0f * i, 1e-4f);
    }
    EXPECT_FLOAT_EQ(rb->Velocity().x, 0.0f) << "the move's velocity lasts one step";
    EXPECT_NEAR(Pos(pusher).x, 1.0f, 1e-5f);
    EXPECT_GT(Pos(crate).x, 1.6f) << "the kinematic mover pushed the crate";
    // a static body has no velocity to travel by: it jumps, transform and all
    rb->bodyType = RigidbodyType2D::Static;
    rb->MovePosition({-3, 2});
    Steps(1);
    EXPECT_EQ(Pos(pusher), Vector2(-3, 2));
}

TEST_F(Rigidbody2DTest, ScaleAppliesToColliderSizes) {
    SceneObject* parent = Object("Parent", {0, 0});
    parent->GetTransform()->SetLocalScale({2, 3, 1});
    SceneObject* child = Object("Child", {1, 0}, parent);
    // Replaces the position given to Object. Under the parent's scale of 2 the local x of 1
    // becomes world x = 2.
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    auto* circle = Object("Circle", {10, 0})->AddComponent<CircleCollider2D>();
    // An uneven scale does not make an ellipse: the radius of 0.5 is multiplied by 2 and the 0.5
    // in y is ignored, so the circle is 2 wide.
    circle->GetTransform()->SetLocalScale({2, 0.5f, 1});
    Bounds b = box->GetBounds();
    EXPECT_NEAR(b.center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.size().y, 3.0f, 1e-5f);
    EXPECT_NEAR(circle->GetBounds().size().x, 2.0f, 1e-5f) << "radius times the larger scale";
    // The scaled box covers x = 1 to 3 and y = -1.5 to 1.5, so this point is just inside its
    // corner.
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1.4f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.9f}), nullptr) << "0.9 away: inside the bounds, outside the circle";
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), circle);
    // scaled at run time, as a tween does
    parent->GetTransform()->SetLocalScale({1, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1.4f}), nullptr);
    // At scale 1 the box is centred at (1, 0) and ends at x = 1.5. No step runs in between, so the
    // query itself has to see the parent's new scale.
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0.4f}), box);
    // squashed to nothing: no shape, and back
    parent->GetTransform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box->HasShape());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // The world has to keep stepping with a collider that has no shape at the moment.
    Steps(2);
    parent->GetTransform()->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(box->HasShape());
}

TEST_F(Rigidbody2DTest, CompoundBodyFromChildColliders) {
    Box("Floor", {0, 0}, {20, 1});
    SceneObject* body = Object("Body", {0, 6});
    // This object has no collider of its own; the body gets its shape from the child below.
    body->AddComponent<Rigidbody2D>();
    SceneObject* leg = Object("Leg", {0, 0}, body);
    leg->GetTransform()->SetLocalPosition({0, -1, 0});
    leg->AddComponent<BoxCollider2D>()->size = {0.5f, 1};
    // Already true before the first step: a collider without a body on its own object belongs to
    // the one on its parent.
    EXPECT_EQ(leg->GetComponent<BoxCollider2D>()->AttachedRigidbody(), body->GetComponent<Rigidbody2D>());
    Steps(150);
    // the leg's bottom (1.5 below the body) rests on the floor's top at 0.5
    EXPECT_NEAR(Pos(body).y, 2.0f, 0.03f);
    // The leg keeps its local offset of -1 while the body falls, so it ends at 2 - 1 = 1.
    EXPECT_NEAR(Pos(leg).y, 1.0f, 0.03f);
}

TEST_F(Rigidbody2DTest, BodiesUnderBodiesMoveOnTheirOwn) {
    SceneObject* parent = DynamicBox("Parent", {0, 0});
    SceneObject* child = DynamicBox("Child", {5, 0});
    child->SetParent(parent);
    // Without gravity of its own, the child would move only if the parent's fall dragged it along.
    child->GetComponent<Rigidbody2D>()->gravityScale = 0;
    Steps(20);
    EXPECT_LT(Pos(parent).y, -0.5f);
    EXPECT_NEAR(Pos(child).y, 0.0f, 1e-4f) << "not carried by its falling parent";
    // but a transform write on the parent carries both, as with any hierarchy move
    parent->GetTransform()->SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_GT(Pos(child).y, 9.0f);
}

TEST_F(Rigidbody2DTest, LifecycleAddsAndRemovesShapesAndBodies) {
    SceneObject* crate = DynamicBox("Crate", {0, 0});
    auto* rb = crate->GetComponent<Rigidbody2D>();
    auto* box = crate->GetComponent<BoxCollider2D>();
    rb->gravityScale = 0;
    // No step has run yet, so the collider can be found as soon as it is added.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    box->SetEnabled(false);
    EXPECT_FALSE(box->HasShape());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    // Set just before the deactivation and read just after it, with no step between, so the value
    // has to be carried over as it was.
    rb->SetVelocity({1, 0});
    crate->SetActive(false);
    EXPECT_FALSE(rb->IsSimulating());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    crate->SetActive(true);
    EXPECT_TRUE(rb->IsSimulating());
    EXPECT_FLOAT_EQ(rb->Velocity().x, 1.0f) << "the motion survives a deactivation";

    // without its body the collider stays, fixed where the transform is
    DestroyImmediate(rb);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    Steps(5);
    EXPECT_EQ(Physics2D::OverlapPoint(Pos(crate)), box);
    Vector2 at = Pos(crate);
    Steps(5);
    // Compared exactly: with no body left, not even a tiny drift is allowed.
    EXPECT_EQ(Pos(crate), at);

    rb = crate->AddComponent<Rigidbody2D>();
    Steps(5);
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    EXPECT_LT(Pos(crate).y, at.y) << "a new body takes the collider along";

    // Saved first, because the crate can no longer be asked once it is destroyed.
    Vector2 last = Pos(crate);
    Destroy(crate);
    // Destroy takes effect during the frame, unlike DestroyImmediate above, so a frame has to pass
    // before the query.
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint(last), nullptr);
    Steps(2);
}

TEST_F(Rigidbody2DTest, NotSimulatedStandsStillAndIsNotHit) {
    SceneObject* crate = DynamicBox("Crate", {0, 0});
    auto* rb = crate->GetComponent<Rigidbody2D>();
    // The object stays active and its components enabled; this field alone takes the body out of
    // both the stepping and the queries.
    rb->simulated = false;
    Steps(10);
    EXPECT_FLOAT_EQ(Pos(crate).y, 0.0f);
    // Straight down through the crate at the origin, so only the switched-off body can explain the
    // miss.
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}));
    rb->simulated = true;
    Steps(10);
    EXPECT_LT(Pos(crate).y, 0.0f);
}

TEST_F(Rigidbody2DTest, TeleportBySetPosition) {
    Rigidbody2D* rb = DynamicBox("Crate", {0, 0})->GetComponent<Rigidbody2D>();
    rb->SetPosition({3, 4});
    rb->SetRotation(45);
    EXPECT_NEAR(rb->GetTransform()->Position().x, 3.0f, 1e-5f) << "the transform moves at once";
    EXPECT_NEAR(rb->GetTransform()->EulerAngles().z, 45.0f, 1e-3f);
    // Unturned, the box would end at x = 3.5, so finding it at 3.6 shows that the rotation reached
    // the shape without a step.
    EXPECT_EQ(Physics2D::OverlapPoint({3.6f, 4}), rb->GetComponent<BoxCollider2D>()) << "a turned box reaches 0.707";
    // bad numbers are refused rather than poisoning the world
    rb->SetPosition({std::nanf(""), 0});
    rb->SetVelocity({INFINITY, 0});
    rb->AddForce({std::nanf(""), 1});
    // The steps would spread a bad number into the pose. x must still be 3; y is only checked for
    // being finite, since gravity is pulling on the box.
    Steps(2);
    EXPECT_NEAR(rb->Position().x, 3.0f, 1e-4f);
    EXPECT_TRUE(std::isfinite(rb->Velocity().y));
}

} // namespace
