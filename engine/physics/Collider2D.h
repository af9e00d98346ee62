#pragma once
// Base of the 2D colliders. A collider gives its object a shape in the physics
// world: on the nearest Rigidbody2D on its own object or a parent (the attached
// body), or, without one, on a static body of its own that follows the transform.
//
// Fields are read at the next physics step or query (no setter needed): change
// isTrigger, offset or a subtype's size and the shape is rebuilt. Transform scale
// applies to the shape. Disabling the collider, deactivating or destroying its
// object removes the shape; every pair it was touching then gets its exit notice
// at the next step. Units are world units (1 = 1 metre).

#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class Rigidbody2D;
class Physics2DSystem;
namespace detail { struct Collider2DRecord; }

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger = false;  // a sensor: reports overlaps, pushes nothing; still hit by queries
    Vector2 offset{0};       // centre of the shape in the object's local space
    float density = 1;       // kg per square unit, when the body computes its mass from its colliders
    float friction = 0.4f;
    float bounciness = 0;    // 0 = no bounce, 1 = full bounce

    // The Rigidbody2D this collider moves with (own object or nearest parent), or nullptr.
    Rigidbody2D* AttachedRigidbody() const;
    // World-space outline from the transform as it is now.
    Shape2D WorldShape() const;
    // World-space axis-aligned box around the shape (z: the object's world z, depth 0).
    Bounds GetBounds() const;
    // Whether the world point lies inside the shape (outline included). False while disabled.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Whether this collider and `other` touched (or overlapped) at the last physics step.
    bool IsTouching(const Collider2D* other) const;
    // True while the collider has a shape in the physics world (enabled, active, not degenerate).
    bool HasShape() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    // The outline in world space for the given local-to-world matrix and scale.
    virtual Shape2D BuildShape(const Matrix4x4& localToWorld, Vector3 lossyScale) const = 0;
    // The subtype's own shape fields (with the offset), so that a change is seen cheaply.
    virtual Vector4 ShapeKey() const = 0;

private:
    friend class Physics2DSystem;
    Physics2DSystem* system = nullptr;           // while registered
    detail::Collider2DRecord* record = nullptr;  // owned by the physics system while registered
};

} // namespace eng
