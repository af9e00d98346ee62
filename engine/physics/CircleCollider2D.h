#pragma once
// A circle collider: `radius` in the object's local units around `offset`.
// The world radius uses the larger of the object's |scale.x| and |scale.y|.

#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    Shape2D BuildShape(const Matrix4x4& localToWorld, Vector3 lossyScale) const override;
    Vector4 ShapeKey() const override;
};

} // namespace eng
