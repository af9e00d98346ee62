/*
 * Translates component settings into Box2D terms and keeps a live body in step with them.
 * Describe() fills the definition for a new body, and Read() takes a snapshot of the raw fields.
 * Apply() compares the fields with the record's snapshot, updates both body and snapshot where
 * they differ, and leaves mass to the end. Bad numbers are replaced on the way to Box2D, while the
 * snapshot keeps them as written.
 */
#include "engine/physics/detail/Body2DSettings.h"

#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// NaN, infinity and negative values become 0, meaning no damping.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
float FiniteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

void Body2DSettings::Describe(const Rigidbody2D& rb, Vector2 position, float angle, b2BodyDef& def) {
    def.type = ToB2(rb.bodyType);
    def.position.Set(position.x, position.y);
    def.angle = angle;
    def.linearVelocity.Set(rb.storedVelocity.x, rb.storedVelocity.y);
    def.angularVelocity = rb.storedAngularVelocity * Mathf::Deg2Rad;
    def.linearDamping = NonNegative(rb.linearDrag);
    def.angularDamping = NonNegative(rb.angularDrag);
    def.gravityScale = FiniteOr(rb.gravityScale, 1.0f);
    def.fixedRotation = rb.fixedRotation;
    def.enabled = rb.simulated;
}

AppliedBody2D Body2DSettings::Read(const Rigidbody2D& rb) {
    // Filled by position, so this order must match the members of AppliedBody2D.
    return {rb.bodyType,   rb.simulated,   rb.useAutoMass,  rb.mass,
            rb.linearDrag, rb.angularDrag, rb.gravityScale, rb.fixedRotation};
}

void Body2DSettings::ApplyMass(Body2DRecord* rec) {
    rec->massDirty = false;
    b2Body* b = rec->body;
    // Recomputes mass, centre and inertia from the fixtures, so the scaling below starts from the
    // current colliders rather than an earlier explicit mass.
    b->ResetMassData();
    Rigidbody2D* rb = rec->rigidbody;
    if (!rb || b->GetType() != b2_dynamicBody || rb->useAutoMass) return;
    // The floor keeps a dynamic body's mass above zero; a mass that is not finite counts as 1.
    float m = std::isfinite(rb->mass) ? std::max(rb->mass, 0.0001f) : 1.0f;
    b2MassData md;
    b->GetMassData(&md);
    if (md.mass > 0) {
        // If the colliders give mass 2 and inertia 3 and the field asks for 4, the factor is 2 and
        // the inertia becomes 6.
        md.I *= m / md.mass;  // same shape of inertia, scaled to the mass asked for
    } else {
        // Without collider mass there is nothing to scale; zero inertia means torques do not turn
        // the body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = m;
    b->SetMassData(&md);
}

void Body2DSettings::Apply(Body2DRecord* rec) {
    Rigidbody2D* rb = rec->rigidbody;
    b2Body* b = rec->body;
    AppliedBody2D& a = rec->applied;
    if (rb->bodyType != a.type) {
        a.type = rb->bodyType;
        b->SetType(ToB2(a.type));
        // SetType and SetFixedRotation make Box2D recompute the mass from the fixtures, so an
        // explicit mass must be put back afterwards.
        rec->massDirty = true;
    }
    if (rb->fixedRotation != a.fixedRotation) {
        a.fixedRotation = rb->fixedRotation;
        b->SetFixedRotation(a.fixedRotation);
        rec->massDirty = true;
    }
    if (rb->mass != a.mass || rb->useAutoMass != a.useAutoMass) {
        a.mass = rb->mass;
        a.useAutoMass = rb->useAutoMass;
        rec->massDirty = true;
    }
    if (rb->gravityScale != a.gravityScale) {
        a.gravityScale = rb->gravityScale;
        b->SetGravityScale(FiniteOr(a.gravityScale, 1.0f));
        // Box2D applies no gravity to a sleeping body, so without waking it the new scale would go
        // unnoticed.
        b->SetAwake(true);
    }
    if (rb->linearDrag != a.linearDrag) {
        a.linearDrag = rb->linearDrag;
        b->SetLinearDamping(NonNegative(a.linearDrag));
    }
    if (rb->angularDrag != a.angularDrag) {
        a.angularDrag = rb->angularDrag;
        b->SetAngularDamping(NonNegative(a.angularDrag));
    }
    if (rb->simulated != a.simulated) {
        a.simulated = rb->simulated;
        b->SetEnabled(a.simulated);
    }
    // Comes last, after the calls that reset the mass; the flag may also have been set before this
    // call.
    if (rec->massDirty) ApplyMass(rec);
}

} // namespace eng::detail
