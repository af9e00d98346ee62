/*
 * Turns calls on the component into calls on its Box2D body. State and force methods first go
 * through Live(), which has the system apply pending changes, so they act on an up-to-date body.
 * Without a body, velocities use stored fields, position and rotation use the transform, and
 * forces are dropped. MovePosition and MoveRotation only leave a target for the next step. Angles
 * are degrees here and radians in Box2D, and input that is not finite is ignored.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Physics2DSystem.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
// False for NaN and infinity; one such value given to the solver would spread to whatever the body
// touches.
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

Rigidbody2D::~Rigidbody2D() {
    // A component destroyed while registered must leave the system first, or the system could keep
    // a dangling pointer.
    if (system) system->Unregister(this);
}

void Rigidbody2D::OnEnable() {
    if (Physics2DSystem* s = Physics2DSystem::Of(GetObject())) s->Register(this);
}

void Rigidbody2D::OnDisable() {
    if (system) system->Unregister(this);
}

// The gate to the body: null means unregistered or no body yet, and callers then take their
// fallback. The pointer should be fetched anew for each call rather than kept.
b2Body* Rigidbody2D::Live() const {
    if (!system) return nullptr;
    // Const getters come through here too, so the cast lets them trigger the sync; a plain read
    // can therefore change the Box2D body.
    system->SyncBody(const_cast<Rigidbody2D*>(this));
    return body;
}

Vector2 Rigidbody2D::Velocity() const {
    b2Body* b = Live();
    return b ? FromB2(b->GetLinearVelocity()) : storedVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!Finite(v)) return;
    // Box2D ignores a velocity set on a static body, and wakes a sleeping one when the velocity is
    // not zero.
    if (b2Body* b = Live()) b->SetLinearVelocity(ToB2(v));
    else storedVelocity = v;
}

float Rigidbody2D::AngularVelocity() const {
    b2Body* b = Live();
    return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float w) {
    if (!std::isfinite(w)) return;
    // The body takes radians while the stored value stays in degrees: 180 is passed on as about
    // 3.1416 but stored as 180.
    if (b2Body* b = Live()) b->SetAngularVelocity(w * Mathf::Deg2Rad);
    else storedAngularVelocity = w;
}

Vector2 Rigidbody2D::Position() const {
    if (b2Body* b = Live()) return FromB2(b->GetPosition());
    Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3(0);
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!Finite(p)) return;
    // A non-null Live() means both system and body are set, so they can be used directly. The
    // current angle is passed along so that only the position changes.
    if (Live()) system->TeleportBody(this, p, body->GetAngle());
    else if (Transform* t = GetTransform()) t->SetPosition({p.x, p.y, t->Position().z});
}

float Rigidbody2D::Rotation() const {
    if (b2Body* b = Live()) return b->GetAngle() * Mathf::Rad2Deg;
    // Without a body the turn is the direction of the transform's right axis in the xy plane:
    // right = (0, 1) gives atan2(1, 0) = 90. This lies within -180..180, whereas a body's angle
    // keeps full turns, such as 450.
    Vector3 r = GetTransform() ? GetTransform()->Right() : Vector3(1, 0, 0);
    return std::atan2(r.y, r.x) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    // Keeps the position and replaces the angle. Without a body, the transform's whole rotation
    // becomes a turn about z, which drops any tilt.
    if (Live()) system->TeleportBody(this, FromB2(body->GetPosition()), degrees * Mathf::Deg2Rad);
    else if (Transform* t = GetTransform()) t->SetRotation(VecMath::AngleAxis(degrees, {0, 0, 1}));
}

float Rigidbody2D::CurrentMass() const {
    b2Body* b = Live();
    return b ? b->GetMass() : 0.0f;
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (b2Body* b = Live()) return FromB2(b->GetWorldCenter());
    // With no body there are no mass data, so the object's position stands in for the centre.
    return Position();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = Live();
    if (!b || !Finite(force)) return;
    // The true argument wakes a sleeping body; with false Box2D would discard the push.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode) {
    b2Body* b = Live();
    if (!b || !Finite(force) || !Finite(point)) return;
    // The lever arm is measured from the centre of mass to the point, so a push straight through
    // the centre adds no turn.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
    else b->ApplyForce(ToB2(force), ToB2(point), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Live();
    if (!b || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (!Finite(p)) return;
    // Only recorded, even without a body; a second call before the step replaces the first target.
    hasMoveTarget = true;
    moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    hasMoveRotation = true;
    moveRotation = degrees;
}

bool Rigidbody2D::IsAwake() const {
    b2Body* b = Live();
    return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Live()) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (b2Body* b = Live()) b->SetAwake(false);
}

bool Rigidbody2D::IsSimulating() const {
    b2Body* b = Live();
    // Needs both a body and its enabled flag, which follows the simulated field; a sleeping body
    // still counts.
    return b && b->IsEnabled();
}

} // namespace eng

ENG_REGISTER(Rigidbody2D) {
    using eng::Rigidbody2D;
    // These numbers must equal the enumerators' values in the header.
    eng::RegisterEnum<eng::RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    eng::RegisterEnum<eng::ForceMode2D>("ForceMode2D", {{"Force", 0}, {"Impulse", 1}});
    eng::Reg<Rigidbody2D, eng::Component>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("simulated", &Rigidbody2D::simulated)
        .Field("useAutoMass", &Rigidbody2D::useAutoMass)
        .Field("mass", &Rigidbody2D::mass)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("fixedRotation", &Rigidbody2D::fixedRotation)
        .Method("SetVelocity", &Rigidbody2D::SetVelocity)
        .Method("SetAngularVelocity", &Rigidbody2D::SetAngularVelocity)
        .Method("MovePosition", &Rigidbody2D::MovePosition)
        .Method("MoveRotation", &Rigidbody2D::MoveRotation)
        .Method("WakeUp", &Rigidbody2D::WakeUp)
        .Method("Sleep", &Rigidbody2D::Sleep);
}
