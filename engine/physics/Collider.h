#pragma once
// Base of the 3D colliders, used for picking with rays (Physics::Raycast). They
// take no part in the 2D simulation. A collider is hit while it is enabled and
// its object is active.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <limits>

namespace eng {

class SceneObject;
class Transform;
class Collider;

struct RaycastHit {
    Ref<Collider> collider;  // empty: no hit
    Vector3 point{0};        // world point where the ray enters the shape
    Vector3 normal{0};       // outward unit normal of the face hit, world space
    float distance = 0;      // from the ray's origin, world units

    explicit operator bool() const { return collider.IsAlive(); }
    SceneObject* GetObject() const;
    Transform* GetTransform() const;
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger = false;  // kept for scene data; queries hit triggers too

    // The ray against this collider alone (layers ignored). A ray that starts inside
    // does not hit it. Direction need not be unit length; distances are world units.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity()) const;
    // World-space axis-aligned box around the shape.
    virtual Bounds GetBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // The ray in the object's local space, as origin + t * direction with unit world
    // direction; returns the entry t and the local normal. False for no hit.
    virtual bool RaycastLocal(Vector3 origin, Vector3 direction, float& tEnter, Vector3& normal) const = 0;

private:
    bool registered = false;
};

} // namespace eng
