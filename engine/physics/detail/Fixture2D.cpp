/*
 * Builds a Box2D fixture from a circle or a four-cornered shape and gives it the collider's
 * material, trigger flag and record.
 */
#include "engine/physics/detail/Fixture2D.h"

#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng::detail {
namespace {

// Negative, NaN and infinite settings all become 0.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

} // namespace

b2Fixture* CreateFixture(b2Body* body, const Shape2D& local, const Collider2D& c, Collider2DRecord* record) {
    b2FixtureDef fd;
    b2PolygonShape poly;
    // Both shapes are declared outside the branches because fd.shape only points at one of them,
    // and it must live until CreateFixture clones it.
    b2CircleShape circle;
    if (local.kind == Shape2D::Kind::Circle) {
        circle.m_p.Set(local.center.x, local.center.y);
        circle.m_radius = local.radius;
        fd.shape = &circle;
    } else {
        b2Vec2 v[4];
        for (int i = 0; i < 4; ++i) v[i].Set(local.points[i].x, local.points[i].y);
        poly.Set(v, 4);  // a solid quad: Set never sees a degenerate hull
        fd.shape = &poly;
    }
    fd.density = NonNegative(c.density);
    fd.friction = NonNegative(c.friction);
    fd.restitution = NonNegative(c.bounciness);
    fd.isSensor = c.isTrigger;
    // Only the address is stored, so the record must not move or die while the fixture can still
    // lead to it.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(record);
    return body->CreateFixture(&fd);
}

} // namespace eng::detail
