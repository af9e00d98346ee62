#include "engine/physics/Physics2DSystem.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;
using phystest::PhysicsTest;
using phystest::Recorder;
using Log_ = std::vector<std::string>;

namespace {

class ContactNoticeTest : public PhysicsTest {
protected:
    // A static trigger area at the origin, 2 wide.
    SceneObject* Zone(const std::string& name = "Zone") { return Box(name, {0, 0}, {2, 2}, nullptr, true); }
};

// A mover crosses a trigger zone from x = -5 to x = 5 in 50 steps.
struct MoverCase {
    const char* name;
    std::function<SceneObject*()> make;
    std::function<void(SceneObject*, float x)> moveTo;
};

TEST_F(ContactNoticeTest, OneEnterAndOneExitForEveryKindOfMover) {
    auto kinematic = [] { return KinematicBox("Mover", {-5, 0}, {1, 1}, false); };
    std::vector<MoverCase> cases = {
        {"kinematic MovePosition", kinematic,
         [](SceneObject* o, float x) { o->GetComponent<Rigidbody2D>()->MovePosition({x, 0}); }},
        {"kinematic moved by its transform (a tween)", kinematic,
         [](SceneObject* o, float x) { o->GetTransform()->SetPosition({x, 0, 0}); }},
        {"kinematic trigger", [] { return KinematicBox("Mover", {-5, 0}, {1, 1}, true); },
         [](SceneObject* o, float x) { o->GetComponent<Rigidbody2D>()->MovePosition({x, 0}); }},
        {"dragged collider-only object", [] { return Box("Mover", {-5, 0}, {1, 1}); },
         [](SceneObject* o, float x) { o->GetTransform()->SetPosition({x, 0, 0}); }},
        {"dynamic body", [] {
             SceneObject* o = DynamicBox("Mover", {-5, 0});
             o->GetComponent<Rigidbody2D>()->gravityScale = 0;
             return o;
         },
         [](SceneObject* o, float) { o->GetComponent<Rigidbody2D>()->SetVelocity({10, 0}); }},
    };
    for (const MoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWorld();
        SceneObject* zone = Zone();
        auto* zoneLog = zone->AddComponent<Recorder>();
        SceneObject* mover = c.make();
        auto* moverLog = mover->AddComponent<Recorder>();
        for (int i = 1; i <= 50; ++i) {
            c.moveTo(mover, -5.0f + 0.2f * i);
            Steps(1);
        }
        EXPECT_EQ(zoneLog->Changes(), (Log_{"TriggerEnter:Mover", "TriggerExit:Mover"}));
        EXPECT_EQ(moverLog->Changes(), (Log_{"TriggerEnter:Zone", "TriggerExit:Zone"}));
        EXPECT_GE(zoneLog->Count("TriggerStay:Mover"), 5);
    }
}

TEST_F(ContactNoticeTest, CollidersThatNeverMovedDoNotTriggerEachOther) {
    auto* zoneLog = Zone()->AddComponent<Recorder>();
    SceneObject* prop = Box("Prop", {0.5f, 0}, {1, 1});
    Steps(5);
    EXPECT_TRUE(zoneLog->log.empty()) << "scenery overlapping scenery stays quiet";
    // picked up and dragged a little: now it counts
    prop->GetTransform()->SetPosition({0.6f, 0, 0});
    Steps(2);
    EXPECT_EQ(zoneLog->Changes(), (Log_{"TriggerEnter:Prop"}));
}

TEST_F(ContactNoticeTest, CollisionEnterStayAndExit) {
    SceneObject* floor = Box("Floor", {0, 0}, {20, 1});
    auto* floorLog = floor->AddComponent<Recorder>();
    SceneObject* crate = DynamicBox("Crate", {0, 3});
    auto* crateLog = crate->AddComponent<Recorder>();
    Collision2D atEnter;
    crateLog->onCollisionEnter = [&](const Collision2D& c) { atEnter = c; };
    Steps(60);
    EXPECT_EQ(crateLog->Changes(), (Log_{"CollisionEnter:Floor"}));
    EXPECT_EQ(floorLog->Changes(), (Log_{"CollisionEnter:Crate"}));
    EXPECT_GE(crateLog->Count("CollisionStay:Floor"), 10);

    EXPECT_EQ(atEnter.GetObject(), floor);
    EXPECT_EQ(atEnter.selfCollider.Get(), crate->GetComponent<Collider2D>());
    EXPECT_EQ(atEnter.rigidbody.Get(), nullptr) << "the floor has no body of its own";
    EXPECT_EQ(atEnter.selfRigidbody.Get(), crate->GetComponent<Rigidbody2D>());
    ASSERT_FALSE(atEnter.contacts.empty());
    EXPECT_NEAR(atEnter.contacts[0].normal.y, 1.0f, 1e-4f) << "points from the floor at the crate";
    EXPECT_NEAR(atEnter.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_GT(atEnter.relativeVelocity.y, 5.0f) << "the floor rises at the falling crate, about 6.6 m/s";
    ASSERT_FALSE(floorLog->lastCollision.contacts.empty());
    EXPECT_NEAR(floorLog->lastCollision.contacts[0].normal.y, -1.0f, 1e-4f);

    crate->GetComponent<Rigidbody2D>()->SetPosition({0, 10});
    Steps(2);
    EXPECT_EQ(crateLog->Changes(), (Log_{"CollisionEnter:Floor", "CollisionExit:Floor"}));
    EXPECT_EQ(floorLog->Changes(), (Log_{"CollisionEnter:Crate", "CollisionExit:Crate"}));
}

TEST_F(ContactNoticeTest, ADraggedTriggerBrickDroppedOntoTheStack) {
    SceneObject* floor = Box("Floor", {0, 0}, {20, 1});
    floor->SetTag("Floor");
    SceneObject* base = DynamicBox("Base", {0, 1}, {2, 1});
    Steps(30);
    // the next brick floats as a trigger while it is dragged through the base...
    SceneObject* brick = DynamicBox("Brick", {-4, 1.2f}, {2, 1});
    auto* rb = brick->GetComponent<Rigidbody2D>();
    auto* box = brick->GetComponent<BoxCollider2D>();
    rb->gravityScale = 0;
    box->isTrigger = true;
    auto* brickLog = brick->AddComponent<Recorder>();
    for (int i = 1; i <= 40; ++i) {  // across the base, then up above it
        rb->MovePosition(i <= 20 ? Vector2(-4 + 0.2f * i, 1.2f) : Vector2(0, 1.2f + 0.14f * (i - 20)));
        Steps(1);
    }
    EXPECT_EQ(brickLog->Changes(), (Log_{"TriggerEnter:Base", "TriggerExit:Base"}));
    // ...and is let go above it: solid, under gravity
    rb->gravityScale = 1;
    box->isTrigger = false;
    Steps(60);
    EXPECT_EQ(brickLog->Changes(), (Log_{"TriggerEnter:Base", "TriggerExit:Base", "CollisionEnter:Base"}));
    EXPECT_NEAR(Pos(brick).y, 2.0f, 0.05f) << "resting on the base";
    EXPECT_EQ(brickLog->lastCollision.GetObject(), base);
}

TEST_F(ContactNoticeTest, NoticesReachTheBodysObjectAndOnlyListeningBehaviours) {
    Box("Floor", {0, 0}, {20, 1});
    SceneObject* body = Object("Body", {0, 2});
    body->AddComponent<Rigidbody2D>();
    auto* bodyLog = body->AddComponent<Recorder>();
    auto* sleepy = body->AddComponent<Recorder>();
    sleepy->SetEnabled(false);
    SceneObject* foot = Object("Foot", {0, 1.5f}, body);
    foot->AddComponent<BoxCollider2D>();
    auto* footLog = foot->AddComponent<Recorder>();
    Steps(40);
    EXPECT_EQ(bodyLog->Changes(), (Log_{"CollisionEnter:Floor"}));
    EXPECT_EQ(footLog->Changes(), (Log_{"CollisionEnter:Floor"}));
    EXPECT_TRUE(sleepy->log.empty());
    sleepy->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(sleepy->log, (Log_{"CollisionStay:Floor", "CollisionStay:Floor"})) << "enabled again: hears the rest";
}

TEST_F(ContactNoticeTest, ExitWhenAColliderIsDisabledOrDestroyed) {
    SceneObject* zone = Zone();
    auto* zoneLog = zone->AddComponent<Recorder>();
    SceneObject* a = KinematicBox("A", {0, 0}, {1, 1}, false);
    auto* aLog = a->AddComponent<Recorder>();
    SceneObject* b = KinematicBox("B", {0.2f, 0}, {1, 1}, false);
    Steps(2);
    EXPECT_EQ(zoneLog->Changes(), (Log_{"TriggerEnter:A", "TriggerEnter:B"}));

    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(aLog->Changes(), (Log_{"TriggerEnter:Zone", "TriggerExit:Zone"})) << "the disabled side hears it too";
    a->GetComponent<BoxCollider2D>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(aLog->Changes(), (Log_{"TriggerEnter:Zone", "TriggerExit:Zone", "TriggerEnter:Zone"}));

    Destroy(b);
    a->SetActive(false);
    Steps(2);
    EXPECT_EQ(zoneLog->Changes(),
              (Log_{"TriggerEnter:A", "TriggerEnter:B", "TriggerExit:A", "TriggerEnter:A", "TriggerExit:A", "TriggerExit:?"}))
        << "a destroyed collider's exit names nobody";
    EXPECT_EQ(Sys().TouchingPairCount(), 0u);
}

TEST_F(ContactNoticeTest, ReshapingATouchingColliderKeepsThePair) {
    auto* zoneLog = Zone()->AddComponent<Recorder>();
    SceneObject* mover = KinematicBox("Mover", {0, 0}, {1, 1}, false);
    Steps(2);
    mover->GetComponent<BoxCollider2D>()->size = {1.5f, 1.5f};
    mover->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
    mover->GetComponent<BoxCollider2D>()->isTrigger = false;  // still a trigger pair: the zone is one
    Steps(3);
    EXPECT_EQ(zoneLog->Changes(), (Log_{"TriggerEnter:Mover"}));
    EXPECT_EQ(zoneLog->Count("TriggerStay:Mover"), 4);
}

TEST_F(ContactNoticeTest, HandlersMayDestroyAnythingDuringEnter) {
    struct Case {
        const char* name;
        bool immediate;
        bool destroyZone;  // else the mover
    };
    for (Case c : {Case{"Destroy mover", false, false}, Case{"DestroyImmediate mover", true, false},
                   Case{"Destroy zone", false, true}, Case{"DestroyImmediate zone", true, true}}) {
        SCOPED_TRACE(c.name);
        MakeWorld();
        SceneObject* zone = Zone();
        auto* zoneLog = zone->AddComponent<Recorder>();
        SceneObject* other = KinematicBox("Other", {0.5f, 0}, {1, 1}, false);
        auto* otherLog = other->AddComponent<Recorder>();
        SceneObject* mover = KinematicBox("Mover", {-0.5f, 0}, {1, 1}, false);
        auto* moverLog = mover->AddComponent<Recorder>();
        Ref<SceneObject> victim = c.destroyZone ? zone : mover;
        bool done = false;
        zoneLog->onTriggerEnter = [&](Collider2D* o) {
            if (done || !o || o->GetObject() != mover) return;
            done = true;
            if (c.immediate) DestroyImmediate(victim.Get());
            else Destroy(victim.Get());
        };
        Steps(4);
        EXPECT_FALSE(victim.IsAlive());
        Steps(2);
        if (c.destroyZone) {
            // DestroyImmediate takes the zone away before the mover's side hears of it
            std::string enter = c.immediate ? "TriggerEnter:?" : "TriggerEnter:Zone";
            EXPECT_EQ(moverLog->Changes(), (Log_{enter, "TriggerExit:?"}));
            EXPECT_EQ(otherLog->Changes(), (Log_{"TriggerEnter:Zone", "TriggerExit:?"}));
        } else {
            EXPECT_EQ(otherLog->Changes(), (Log_{"TriggerEnter:Zone"}));
            ASSERT_TRUE(zone);
            // the zone heard the mover come and go, whatever the order of the other notices
            EXPECT_EQ(zoneLog->Count("TriggerEnter:Mover"), 1);
            EXPECT_EQ(zoneLog->Count("TriggerExit:?"), 1);
        }
        EXPECT_EQ(Physics2D::OverlapPointAll({-0.5f, 0}).size(), 1u) << "only the survivor is left there";
    }
}

} // namespace

namespace {

// While no handler listens the tracker keeps bare keys; touching queries and
// a handler that arrives later see the same pairs as with handlers all along.
TEST_F(ContactNoticeTest, PairsKeptWithoutListenersCarryOnWhenOneArrives) {
    SceneObject* floor = Box("Floor", {0, 0}, {20, 1});
    SceneObject* crate = DynamicBox("Crate", {0, 3});
    Steps(60);
    auto* floorCollider = floor->GetComponent<Collider2D>();
    auto* crateCollider = crate->GetComponent<Collider2D>();
    EXPECT_TRUE(crateCollider->IsTouching(floorCollider));
    EXPECT_TRUE(floorCollider->IsTouching(crateCollider));
    auto* log = crate->AddComponent<Recorder>();
    Steps(2);
    EXPECT_EQ(log->Changes(), Log_{}) << "already touching: stays, no enter";
    EXPECT_GE(log->Count("CollisionStay:Floor"), 1);
    DestroyImmediate(log);
    EXPECT_EQ(Physics2DSystem::Current()->TouchingPairCount(), 1u);
    DestroyImmediate(floor);
    Steps(1);
    EXPECT_EQ(Physics2DSystem::Current()->TouchingPairCount(), 0u);
}

} // namespace
