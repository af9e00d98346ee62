/*
 * Keeps one b2MotorJoint in line with a component's fields. Sync picks the two bodies, removes a
 * joint that no longer fits them, then creates one or updates the existing one in place. It ends
 * by remembering the offsets, so the next call can tell an outside change from its own values.
 */
#include "engine/physics/detail/Joint2DSync.h"

#include "engine/core/Log.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng::detail {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

} // namespace

void Joint2DSync::Destroy(b2World& world, RelativeJoint2D* j) {
    if (j->joint) world.DestroyJoint(j->joint);
    j->joint = nullptr;
    j->builtBodyA = j->builtBodyB = nullptr;
}

void Joint2DSync::DropIfOn(b2World& world, RelativeJoint2D* j, const b2Body* b) {
    if (j->joint && (j->builtBodyA == b || j->builtBodyB == b)) Destroy(world, j);
}

// Clears the fields without calling DestroyJoint, because Box2D is already destroying this joint
// and a second destroy would free it twice.
void Joint2DSync::Forget(b2Joint* joint) {
    if (auto* j = reinterpret_cast<RelativeJoint2D*>(joint->GetUserData().pointer)) {
        j->joint = nullptr;
        j->builtBodyA = j->builtBodyB = nullptr;
    }
}

void Joint2DSync::Sync(b2World& world, b2Body* ground, RelativeJoint2D* j) {
    Rigidbody2D* rbA = j->AttachedRigidbody();
    b2Body* a = rbA ? rbA->body : nullptr;
    b2Body* b = nullptr;
    // A live connected body supplies its own b2Body, an unset reference means the ground, and a
    // dangling one leaves b null, so the joint is removed below.
    if (Rigidbody2D* rbB = j->connectedBody.Get()) b = rbB->body;  // null while that object is inactive
    else if (!j->connectedBody.IsDangling()) b = ground;
    // a connected body that was destroyed leaves the joint idle rather than tying it to the world
    if (!a && !j->warnedNoBody) {
        Log::Warning("RelativeJoint2D needs a Rigidbody2D on the same object", j);
        j->warnedNoBody = true;
    }
    // Box2D does not allow a joint from a body to itself.
    if (!a || !b || a == b) {
        Destroy(world, j);
        return;
    }
    // Box2D fixes the bodies and the collision flag at creation, so a change in them needs a new
    // joint.
    if (j->joint && (j->builtBodyA != a || j->builtBodyB != b || j->builtCollision != j->enableCollision))
        Destroy(world, j);
    // On the first call haveRead is false, so the initial offsets do not count as written and
    // automatic configuration may replace them.
    bool written = j->haveRead && (j->linearOffset != j->readLinearOffset || j->angularOffset != j->readAngularOffset);
    float maxForce = NonNegative(j->maxForce), maxTorque = NonNegative(j->maxTorque);
    float correction = std::isfinite(j->correctionFactor) ? Mathf::Clamp01(j->correctionFactor) : 0.3f;
    if (!j->joint) {
        // Takes the current relative pose as the target. With a at (1, 0) unturned and b at (3, 1)
        // turned by 90 degrees, the offsets become (2, 1) and 90. Offsets written since the last
        // call are kept.
        if (j->autoConfigureOffset && !written) {
            j->linearOffset = FromB2(a->GetLocalPoint(b->GetPosition()));
            j->angularOffset = (b->GetAngle() - a->GetAngle()) * Mathf::Rad2Deg;
        }
        b2MotorJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.collideConnected = j->enableCollision;
        def.linearOffset = ToB2(j->linearOffset);
        def.angularOffset = j->angularOffset * Mathf::Deg2Rad;
        def.maxForce = maxForce;
        def.maxTorque = maxTorque;
        def.correctionFactor = correction;
        def.userData.pointer = reinterpret_cast<uintptr_t>(j);
        j->joint = world.CreateJoint(&def);
        j->builtBodyA = a;
        j->builtBodyB = b;
        j->builtCollision = j->enableCollision;
        // Sleeping bodies are not solved, so the new joint would not pull until something else
        // woke them.
        a->SetAwake(true);
        b->SetAwake(true);
    } else {
        auto* m = static_cast<b2MotorJoint*>(j->joint);
        if (written) {
            m->SetLinearOffset(ToB2(j->linearOffset));
            m->SetAngularOffset(j->angularOffset * Mathf::Deg2Rad);
        }
        if (m->GetMaxForce() != maxForce) m->SetMaxForce(maxForce);
        if (m->GetMaxTorque() != maxTorque) m->SetMaxTorque(maxTorque);
        if (m->GetCorrectionFactor() != correction) m->SetCorrectionFactor(correction);
    }
    j->haveRead = true;
    j->readLinearOffset = j->linearOffset;
    j->readAngularOffset = j->angularOffset;
}

} // namespace eng::detail
