#pragma once
// A 2D rigid body: makes its object (and the colliders on it and on children
// without a body of their own) move under the physics step. Before each step a
// transform write (a tween, a drag) moves the body there; after the step the
// body's pose is written back into the transform (world x, y and the turn about
// z; world z and any tilt about x or y are kept).
//
// The settings below are plain fields read at the next step or at the next call
// of any method here. Units: world units (metres), seconds, kilograms, degrees
// for angles and degrees per second for spin. A body exists while the component
// is on an active object; before that the methods store or return defaults.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace eng {

class Physics2DSystem;
namespace detail {
struct Body2DRecord;
struct Body2DSettings;
struct Joint2DSync;
} // namespace detail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;     // false: no motion, no contacts, not hit by queries
    bool useAutoMass = false;  // true: mass from the colliders' density and area
    float mass = 1;            // kg, when not automatic (dynamic bodies only)
    float linearDrag = 0;      // velocity damping, per second
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool fixedRotation = false;  // the body never turns under contacts or forces

    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool on) { bodyType = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

    // ---- state (world space) ----
    Vector2 Velocity() const;
    void SetVelocity(Vector2 v);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    // The body's world position and turn; setting them moves the body and its transform now.
    Vector2 Position() const;
    void SetPosition(Vector2 p);
    float Rotation() const;  // degrees, not wrapped
    void SetRotation(float degrees);
    // Mass in use (the field, or the automatic mass); 0 for kinematic and static bodies.
    float CurrentMass() const;
    Vector2 WorldCenterOfMass() const;

    // ---- forces (dynamic bodies; others ignore them) ----
    // Force mode: newtons, applied over the next step. Impulse mode: N*s, applied now.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // At a world point, so that an off-centre push also turns the body.
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // N*m (impulse mode: N*m*s), counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // ---- moves through the next step ----
    // The body travels to the world position during the next step, pushing what is in
    // its way (meant for kinematic bodies; a kinematic body ends exactly there).
    void MovePosition(Vector2 worldPosition);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();
    // True while the body takes part in the simulation (active object, simulated).
    bool IsSimulating() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DSystem;
    friend struct detail::Body2DSettings;
    friend struct detail::Joint2DSync;
    b2Body* Live() const;  // the body after pending changes are applied, or nullptr

    Physics2DSystem* system = nullptr;  // while registered
    b2Body* body = nullptr;             // owned by the physics system's world
    detail::Body2DRecord* record = nullptr;
    // kept while there is no body, and given to the body when it is made
    Vector2 storedVelocity{0};
    float storedAngularVelocity = 0;
    // pending moves for the next step
    bool hasMoveTarget = false;
    Vector2 moveTarget{0};
    bool hasMoveRotation = false;
    float moveRotation = 0;
};

} // namespace eng
