#pragma once
// The outline of a 2D collider in one plane: a convex quad for a box (a
// parallelogram under non-uniform scale of a rotated parent) or a circle.
// Built from a transform's matrix, so position, rotation and scale all apply;
// z is dropped. Used for bounds, point tests and the physics shapes.

#include "engine/core/Math.h"

namespace eng {

struct Shape2D {
    enum class Kind { Polygon, Circle };

    // Sides shorter than this, or a radius below it, make a shape too thin to simulate.
    static constexpr float MinExtent = 0.005f;

    Kind kind = Kind::Polygon;
    Vector2 points[4]{};  // polygon corners, counter-clockwise
    Vector2 center{0};    // circle centre (polygon: centre of the corners)
    float radius = 0;     // circle radius

    // A box of `size` centred on `offset` in the local space of `localToWorld`.
    static Shape2D Box(const Matrix4x4& localToWorld, Vector2 offset, Vector2 size);
    // A circle of `radius` at `offset`; the radius grows with the larger of |scale.x|, |scale.y|.
    static Shape2D Circle(const Matrix4x4& localToWorld, Vector3 lossyScale, Vector2 offset, float radius);

    // True when the shape is big enough in every direction to take part in the simulation.
    bool IsSolid() const;
    // Inclusive of the outline; a thin shape contains nothing.
    bool Contains(Vector2 p) const;
    // Smallest axis-aligned rectangle around the shape.
    Rect Aabb() const;
    // The same shape seen from a frame at `origin` turned by `angleRadians` (world -> frame).
    Shape2D ToFrame(Vector2 origin, float angleRadians) const;
    // Largest difference of any coordinate or the radius; shapes of different kinds differ by infinity.
    float Difference(const Shape2D& o) const;
};

} // namespace eng
