#pragma once
// Makes the Box2D fixture of a collider from its shape in the body's frame.
// Internal to engine/physics.

#include "engine/physics/Shape2D.h"

class b2Body;
class b2Fixture;

namespace eng {

class Collider2D;

namespace detail {

struct Collider2DRecord;

// The fixture on `body` for a solid shape, with the collider's material and trigger
// flag; its user data points at the record.
b2Fixture* CreateFixture(b2Body* body, const Shape2D& local, const Collider2D& c, Collider2DRecord* record);

} // namespace detail
} // namespace eng
