/*
 * Turns a circle's offset and radius into a world outline and a key for noticing changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/reflect/Reg.h"

namespace eng {

Shape2D CircleCollider2D::BuildShape(const Matrix4x4& localToWorld, Vector3 lossyScale) const {
    return Shape2D::Circle(localToWorld, lossyScale, offset, radius);
}

// A circle has no fourth value, so the last slot stays 0.
Vector4 CircleCollider2D::ShapeKey() const { return {offset.x, offset.y, radius, 0.0f}; }

} // namespace eng

ENG_REGISTER(CircleCollider2D) {
    using eng::CircleCollider2D;
    eng::Reg<CircleCollider2D, eng::Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius);
}
