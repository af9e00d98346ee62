#pragma once
// A 3D box for ray picks: `size` around `center`, in the object's local space,
// so the transform's position, rotation and scale orient and stretch it. A size
// of 0 along an axis makes a flat box that rays still hit.

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 center{0};
    Vector3 size{1, 1, 1};

    Bounds GetBounds() const override;

protected:
    bool RaycastLocal(Vector3 origin, Vector3 direction, float& tEnter, Vector3& normal) const override;
};

} // namespace eng
