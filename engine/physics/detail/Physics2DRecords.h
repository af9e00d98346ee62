#pragma once
// Book-keeping the 2D physics system keeps per body and per collider. Internal
// to engine/physics; the Box2D types are only named here, never included.

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class Collider2D;
class SceneObject;
class Transform;

namespace detail {

struct Collider2DRecord;

// The settings of a Rigidbody2D as last given to its body.
struct AppliedBody2D {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    bool simulated = true;
    bool useAutoMass = false;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0;
    float gravityScale = 1;
    bool fixedRotation = false;
};

struct Body2DRecord {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // nullptr: the static body of an object with colliders only
    Ref<SceneObject> object;
    uint64_t objectId = 0;
    Transform* transform = nullptr;    // the object's, alive while the record is
    uint64_t seenChanges = ~0ull;      // transform change count when the pose was last synced
    Vector2 position{0};               // pose last synced with the transform
    float angle = 0;                   // radians
    float z = 0;                       // the transform's world z at that time
    bool moved = false;                // a collider-only body that has followed its transform
    bool massDirty = true;
    AppliedBody2D applied;
    std::vector<Collider2DRecord*> colliders;
    // a MovePosition / MoveRotation in progress: the velocities to restore after the step
    bool moving = false;
    Vector2 restoreVelocity{0};
    float restoreAngularVelocity = 0;
    size_t index = 0;                  // position in the system's list
};

struct Collider2DRecord {
    Collider2D* collider = nullptr;    // alive while registered
    uint32_t serial = 0;               // order of registration in this world
    b2Fixture* fixture = nullptr;
    Body2DRecord* body = nullptr;
    uint64_t seenChanges = ~0ull;      // transform change count when the shape was last checked
    const SceneObject* seenParent = nullptr;
    bool dirty = true;                 // attachment or shape must be looked at again
    bool queued = false;               // in the system's pending list
    // what the fixture was built with (shape in the body's frame)
    Shape2D shape;
    Vector4 key{0};
    bool trigger = false;
    float density = 0, friction = 0, bounciness = 0;
    size_t index = 0;
};

} // namespace detail
} // namespace eng
