#pragma once
// What a collision notice tells the receiving side about one touching pair.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

struct ContactPoint2D {
    Vector2 point{0};     // world position of the contact
    Vector2 normal{0};    // unit normal pointing from the other collider towards the receiving one
    float separation = 0; // negative while the shapes overlap
};

struct Collision2D {
    Ref<Collider2D> collider;      // the other collider
    Ref<Collider2D> selfCollider;  // the receiving side's collider
    Ref<Rigidbody2D> rigidbody;    // the other collider's body (empty: none)
    Ref<Rigidbody2D> selfRigidbody;
    Vector2 relativeVelocity{0};   // the other body's velocity minus the receiving one's (enter: as the contact began)
    std::vector<ContactPoint2D> contacts;  // empty in exit notices

    // The other collider's object and transform, or nullptr once it is gone.
    SceneObject* GetObject() const;
    Transform* GetTransform() const;
};

} // namespace eng
