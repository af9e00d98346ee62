#pragma once
// Holds a connected body at an offset from this object's body (or this body at
// its place in the world when nothing is connected), pulling with at most
// maxForce and maxTorque. Needs a Rigidbody2D on the same object.
//
// Fields are read at the next step: changing connectedBody or enableCollision
// rebuilds the joint, the other fields apply in place. With autoConfigureOffset
// the offsets are measured from the bodies' poses whenever the joint is built,
// unless linearOffset or angularOffset were written since the joint last read
// them, in which case the written values win.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

class b2Joint;

namespace eng {

class Rigidbody2D;
class Physics2DSystem;
namespace detail { struct Joint2DSync; }

class RelativeJoint2D : public Behaviour {
public:
    ~RelativeJoint2D() override;

    Ref<Rigidbody2D> connectedBody;  // empty: held relative to the world
    Vector2 linearOffset{0};         // where the connected body sits, in this body's frame (world units)
    float angularOffset = 0;         // connected body's turn minus this body's, degrees
    float maxForce = 10000;          // newtons
    float maxTorque = 10000;         // N*m
    float correctionFactor = 0.3f;   // 0..1: share of the remaining error removed per step
    bool autoConfigureOffset = true;
    bool enableCollision = false;    // whether the two bodies still collide with each other

    // The Rigidbody2D this joint belongs to (on the same object), or nullptr.
    Rigidbody2D* AttachedRigidbody() const;
    // True while the joint acts in the physics world.
    bool IsActing() const { return joint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DSystem;
    friend struct detail::Joint2DSync;
    b2Joint* joint = nullptr;  // owned by the physics system's world
    // what the joint was built with / last read
    const void* builtBodyA = nullptr;
    const void* builtBodyB = nullptr;
    bool builtCollision = false;
    bool haveRead = false;
    Vector2 readLinearOffset{0};
    float readAngularOffset = 0;
    bool warnedNoBody = false;
    Physics2DSystem* system = nullptr;  // while registered
};

} // namespace eng
