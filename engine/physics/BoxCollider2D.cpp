/*
 * Supplies the rectangle's shape to Collider2D, built from the offset and size in local units and
 * the object's matrix.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/reflect/Reg.h"

namespace eng {

Shape2D BoxCollider2D::BuildShape(const Matrix4x4& localToWorld, Vector3) const {
    return Shape2D::Box(localToWorld, offset, size);
}

// Holds the same fields BuildShape reads besides the matrix.
Vector4 BoxCollider2D::ShapeKey() const { return {offset.x, offset.y, size.x, size.y}; }

} // namespace eng

ENG_REGISTER(BoxCollider2D) {
    using eng::BoxCollider2D;
    eng::Reg<BoxCollider2D, eng::Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
}
