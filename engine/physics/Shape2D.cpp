/*
 * Builds collider outlines in world space from a transform's matrix and answers geometric
 * questions about them. The polygon tests rely on counter-clockwise corners, which Box() ensures
 * and ToFrame() keeps, since it only moves and turns. IsSolid() decides whether a shape is thick
 * enough, and Contains() asks it first.
 */
#include "engine/physics/Shape2D.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

// Positive when b lies counter-clockwise of a; its size is the area of the parallelogram they
// span.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The w of 1 makes the matrix's translation apply to the point.
Vector2 Apply(const Matrix4x4& m, Vector2 p) {
    Vector4 w = m * Vector4(p.x, p.y, 0.0f, 1.0f);
    return {w.x, w.y};
}

} // namespace

Shape2D Shape2D::Box(const Matrix4x4& m, Vector2 offset, Vector2 size) {
    Shape2D s;
    s.kind = Kind::Polygon;
    Vector2 h = size * 0.5f;
    // Corners run counter-clockwise in local space. A 2 by 2 box with x scale -1 gives (1,-1),
    // (-1,-1), (-1,1), (1,1); the cross product below is -4, so corners 1 and 3 trade places.
    s.points[0] = Apply(m, offset + Vector2(-h.x, -h.y));
    s.points[1] = Apply(m, offset + Vector2(h.x, -h.y));
    s.points[2] = Apply(m, offset + Vector2(h.x, h.y));
    s.points[3] = Apply(m, offset + Vector2(-h.x, h.y));
    // a mirroring scale turns the corners clockwise
    if (Cross(s.points[1] - s.points[0], s.points[3] - s.points[0]) < 0) std::swap(s.points[1], s.points[3]);
    // Corners 0 and 2 are never swapped, so they are still the ends of a diagonal.
    s.center = (s.points[0] + s.points[2]) * 0.5f;
    return s;
}

Shape2D Shape2D::Circle(const Matrix4x4& m, Vector3 lossyScale, Vector2 offset, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = Apply(m, offset);
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, -3) becomes 1.5.
    s.radius = std::abs(radius) * std::max(std::abs(lossyScale.x), std::abs(lossyScale.y));
    return s;
}

bool Shape2D::IsSolid() const {
    if (kind == Kind::Circle) return std::isfinite(radius) && radius >= MinExtent;
    Vector2 e1 = points[1] - points[0], e2 = points[3] - points[0];
    float l1 = glm::length(e1), l2 = glm::length(e2);
    if (!std::isfinite(l1) || !std::isfinite(l2) || l1 < MinExtent || l2 < MinExtent) return false;
    // the height over each side must be solid too (a flattened parallelogram is not)
    float area = std::abs(Cross(e1, e2));
    // Area divided by a side is the height over it. Sides (1, 0) and (1, 0.001) are both long
    // enough, but 0.001 / 1 is below MinExtent, so the shape is not solid.
    return area / l1 >= MinExtent && area / l2 >= MinExtent;
}

bool Shape2D::Contains(Vector2 p) const {
    if (!IsSolid()) return false;
    if (kind == Kind::Circle) {
        Vector2 d = p - center;
        return glm::dot(d, d) <= radius * radius;
    }
    for (int i = 0; i < 4; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % 4];
        // Inside means left of or on every edge; a point to the right of one edge is outside.
        if (Cross(b - a, p - a) < 0) return false;
    }
    return true;
}

Rect Shape2D::Aabb() const {
    if (kind == Kind::Circle) return Rect(center.x - radius, center.y - radius, radius * 2, radius * 2);
    Vector2 mn = points[0], mx = points[0];
    for (int i = 1; i < 4; ++i) {
        mn = glm::min(mn, points[i]);
        mx = glm::max(mx, points[i]);
    }
    return Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

Shape2D Shape2D::ToFrame(Vector2 origin, float angle) const {
    float c = std::cos(angle), s = std::sin(angle);
    auto to = [&](Vector2 p) {
        Vector2 d = p - origin;
        // Turns by minus the angle: with the origin at zero and a frame turned 90 degrees, world
        // (0, 1) becomes (1, 0).
        return Vector2(c * d.x + s * d.y, -s * d.x + c * d.y);
    };
    Shape2D r = *this;
    r.center = to(center);
    for (auto& p : r.points) p = to(p);
    return r;
}

float Shape2D::Difference(const Shape2D& o) const {
    if (kind != o.kind) return std::numeric_limits<float>::infinity();
    auto d = [](Vector2 a, Vector2 b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); };
    float m = std::max(d(center, o.center), std::abs(radius - o.radius));
    // Corners are compared index by index, so the same quad starting at another corner counts as
    // different.
    if (kind == Kind::Polygon)
        for (int i = 0; i < 4; ++i) m = std::max(m, d(points[i], o.points[i]));
    return m;
}

} // namespace eng
