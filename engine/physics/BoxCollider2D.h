#pragma once
// A rectangle collider: `size` in the object's local units around `offset`.
// Under a rotated, non-uniformly scaled parent it becomes the matching parallelogram.

#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    Shape2D BuildShape(const Matrix4x4& localToWorld, Vector3 lossyScale) const override;
    Vector4 ShapeKey() const override;
};

} // namespace eng
