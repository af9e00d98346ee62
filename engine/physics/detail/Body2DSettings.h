#pragma once
// Gives a Rigidbody2D's fields to its Box2D body: at creation, and whenever they
// differ from what the body was last given. Internal to engine/physics.

#include "engine/core/Math.h"
#include "engine/physics/detail/Physics2DRecords.h"

struct b2BodyDef;

namespace eng {

class Rigidbody2D;

namespace detail {

struct Body2DSettings {
    // A body definition at the given pose with the component's settings and kept motion.
    static void Describe(const Rigidbody2D& rb, Vector2 position, float angle, b2BodyDef& def);
    static AppliedBody2D Read(const Rigidbody2D& rb);
    // Applies the fields that changed (and the mass, when anything it depends on did).
    static void Apply(Body2DRecord* rec);
    // Mass from the colliders, then the explicit mass when the body is not automatic.
    static void ApplyMass(Body2DRecord* rec);
};

} // namespace detail
} // namespace eng
