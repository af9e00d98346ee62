#pragma once
// Mix into a Behaviour to hear about 2D contacts:
//
//   class Ball : public eng::Behaviour, public eng::IPhysics2DHandler {
//       void OnTriggerEnter2D(eng::Collider2D* other) override { ... }
//   };
//
// Notices go to every active, enabled behaviour on the collider's object and on
// its body's object (when the body sits on a parent), once per pair and step,
// after the step (never from inside the solver), so handlers may create, move,
// disable and destroy anything. Per pair: one Enter, a Stay on every later step
// while touching, one Exit when the pair parts or a collider goes away. Triggers
// (sensors) get the Trigger notices, other pairs the Collision ones.
// `other` (and Collision2D::collider) is nullptr once the other collider is
// destroyed: always in the exit that follows a destroy, and in any notice still
// due after a handler used DestroyImmediate on it.

namespace eng {

class Collider2D;
struct Collision2D;

class IPhysics2DHandler {
public:
    IPhysics2DHandler() { ++liveCount; }
    IPhysics2DHandler(const IPhysics2DHandler&) { ++liveCount; }
    IPhysics2DHandler& operator=(const IPhysics2DHandler&) = default;
    virtual ~IPhysics2DHandler() { --liveCount; }

    // How many handlers exist (main thread only); with none, notices are not even looked at.
    static int LiveCount() { return liveCount; }

    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    static inline int liveCount = 0;
};

} // namespace eng
