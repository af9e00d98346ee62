// The object motion controls: value-driven placement, spins, steps and tosses.

#include "StripFixture.h"

#include "game/level/scripting/RandomAddForce.h"
#include "game/level/scripting/RotateAngle.h"
#include "game/level/scripting/RotateFixAngle.h"
#include "game/level/scripting/RotateTransfrom.h"
#include "game/level/scripting/TowardTheGoal.h"
#include "game/level/scripting/TransfromControl.h"

#include "engine/physics/Rigidbody2D.h"

#include <cmath>

using namespace striptest;

namespace {
// The angle is the local one in degrees. It equals the world angle here, as the objects measured
// have no parent or an unrotated one.
float Z(eng::SceneObject* o) { return o->GetTransform()->LocalEulerAngles().z; }
} // namespace

TEST_F(StripTest, TransfromControlPlacesByTheClampedValue) {
    eng::SceneObject* parent = eng::SceneObject::Create("parent");
    // The parent's offset makes local and world positions differ, which is what tells the two
    // apart when the end value is recorded below.
    parent->GetTransform()->SetPosition({10, 0, 0});
    eng::SceneObject* kite = eng::SceneObject::Create("kite", parent);
    auto* c = parent->AddComponent<TransfromControl>();
    c->target = kite->GetTransform();
    c->worldSpace = true;  // the value still writes the local position
    c->moveFrom = {0, 0, 0};
    c->moveTo = {0, 4, 0};
    c->startAngle = 0;
    c->endAngle = 40;
    struct Case {
        float v, y, z;
    };
    for (const Case k : {Case{0.5f, 2, 20}, Case{1.5f, 4, 40}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(k.v);
        c->SetInterValue(k.v);
        EXPECT_NEAR(kite->GetTransform()->LocalPosition().y, k.y, 1e-5);
        EXPECT_NEAR(Z(kite), k.z, 1e-3);
    }
    // SetInterValue leaves the testValue field untouched.
    EXPECT_EQ(c->testValue, 0.0f);
    // Value 1 puts the kite at local (0, 4, 0). Under the parent at x 10 that is the world
    // position recorded as moveTo, so worldSpace matters for recording though not for placing.
    c->SetInterValue(1);
    c->SetEndToCurrentValue();  // world space: (10, 4, 0)
    EXPECT_EQ(c->moveTo, eng::Vector3(10, 4, 0));
    auto* lone = eng::SceneObject::Create("lone")->AddComponent<TransfromControl>();
    lone->SetInterValue(0.5f);
    // The second call meets the same absent target and must not log again.
    lone->SetInterValue(0.6f);
    EXPECT_EQ(log.CountContaining("TransfromControl on \"lone\": no target"), 1);
}

TEST_F(StripTest, SpinsAndFacing) {
    eng::SceneObject* wheel = eng::SceneObject::Create("wheel");
    auto* r = wheel->AddComponent<RotateTransfrom>();
    r->targets = {wheel->GetTransform()};
    r->rotateSpeed = 2;
    Step(5);
    // Five steps without StartRotate leave the wheel still.
    EXPECT_EQ(r->angle, 0.0f);
    r->StartRotate();
    Step(10);
    r->StopRotate();
    Step(5);
    // Ten running steps at speed 2 add 20 degrees, so rotateSpeed counts per step and not per
    // second. The steps after StopRotate add nothing.
    EXPECT_FLOAT_EQ(r->angle, 20.0f);
    EXPECT_NEAR(Z(wheel), 20.0f, 1e-3);

    eng::SceneObject* a = eng::SceneObject::Create("a");
    eng::SceneObject* b = eng::SceneObject::Create("b");
    auto* face = eng::SceneObject::Create("face")->AddComponent<TowardTheGoal>();
    face->target = a;
    face->target2 = b;
    struct Case {
        eng::Vector3 a, b;
        float z;
    };
    // The object at the origin turns its lower side to the midpoint of both targets. The first
    // pair's midpoint is (0, 4), straight up, hence 180; the second's is (3, 0), to the right,
    // hence 90.
    for (const Case c : {Case{{-1, 4, 0}, {1, 4, 0}, 180}, Case{{3, 1, 0}, {3, -1, 0}, 90}}) {
        a->GetTransform()->SetPosition(c.a);
        b->GetTransform()->SetPosition(c.b);
        Step(1);
        EXPECT_NEAR(Z(face->GetObject()), c.z, 1e-3);
    }
}

// The start angle 10.6 is cut to 10 before the 30 is added, giving 40; rounding would give 41.
TEST_F(StripTest, RotateFixAngleStepsFromWholeDegrees) {
    eng::SceneObject* knob = eng::SceneObject::Create("knob");
    knob->GetTransform()->SetLocalEulerAngles({0, 0, 10.6f});
    auto* r = knob->AddComponent<RotateFixAngle>();
    r->angle = 30;
    r->duration = 0.5f;
    r->needScale = true;
    int finished = 0;
    EventDelegate::Add(r->onFinishRotateHandles, EventDelegate::Callback([&] { ++finished; }));
    Step(1);
    r->Rotate();
    Step(6);
    // Six of the tween's 30 frames have passed. Had this call counted, the knob would not rest at
    // 40 with one finish notice.
    r->Rotate();  // the tween still runs: ignored
    Step(30);
    EXPECT_NEAR(Z(knob), 40.0f, 1e-3);
    EXPECT_EQ(finished, 1);
    // The scale effect switched on by needScale has to end at the normal size.
    EXPECT_NEAR(knob->GetTransform()->LocalScale().x, 1.0f, 1e-3);
    r->Rotate();
    // The next step builds on the angle reached: 40 + 30 = 70. 36 frames leave room beyond the 30
    // of the tween.
    Step(36);
    EXPECT_NEAR(Z(knob), 70.0f, 1e-3);
    EXPECT_EQ(finished, 2);
}

// Six calls ask for 60 degrees in total, but the third already reaches maxAngle 30 and the rest
// change nothing. A turn lasts 0.1 s, six frames, so it is over within the ten stepped.
TEST_F(StripTest, RotateAngleStopsAtItsLimitWithoutLoop) {
    eng::SceneObject* arm = eng::SceneObject::Create("arm");
    auto* r = arm->AddComponent<RotateAngle>();
    r->target = arm->GetTransform();
    r->maxAngle = 30;
    r->rotateAngle = 10;
    r->druation = 0.1f;
    r->loop = false;
    Step(1);
    for (int i = 0; i < 6; ++i) {
        r->RotateUntilMax();
        Step(10);
    }
    EXPECT_NEAR(Z(arm), 30.0f, 1e-2);

    // The arm stands at its limit, so with loop on the next turn runs backwards, from 30 to 20.
    r->loop = true;  // swings back towards its start
    r->RotateUntilMax();
    Step(10);
    EXPECT_NEAR(Z(arm), 20.0f, 1e-2);
    EXPECT_TRUE(r->isReverse);
}

TEST_F(StripTest, RandomAddForceKeepsTheBallInItsSpeedBand) {
    eng::SceneObject* ball = eng::SceneObject::Create("ball");
    auto* body = ball->AddComponent<eng::Rigidbody2D>();
    // Without gravity, the speed changes measured below come from the component itself.
    body->gravityScale = 0;
    auto* f = ball->AddComponent<RandomAddForce>();
    Step(1);
    // The body stays kinematic until launched, so physics does not move it before
    // InitRandomVelocity.
    EXPECT_TRUE(body->IsKinematic());
    f->InitRandomVelocity();
    EXPECT_FALSE(body->IsKinematic());
    const eng::Vector2 v = body->Velocity();
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 10.0f, 1e-3);
    EXPECT_GT(v.y, 0.0f);
    EXPECT_GE(v.y, std::fabs(v.x) - 1e-4f);  // at most 45 degrees off vertical
    // Speed 1 is under the band, and the component lifts it to 5 along the same direction.
    body->SetVelocity({0, 1});  // slowed by a collision
    Step(2);
    EXPECT_NEAR(body->Velocity().y, 5.0f, 1e-3);
    f->CancelVelocity();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->Velocity(), eng::Vector2(0, 0));
}
