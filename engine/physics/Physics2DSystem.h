#pragma once
// The 2D physics of one World, over a Box2D world (1 world unit = 1 metre).
//
// Every fixed step, after the behaviours' FixedUpdate:
//   1. sync: new, changed and re-parented colliders get their shapes; settings of
//      bodies and joints apply; transforms written since the last step move their
//      bodies there (objects with colliders and no body have a static body that
//      follows the transform);
//   2. MovePosition / MoveRotation turn into velocities for this one step;
//   3. the solver steps by the fixed delta time;
//   4. poses of bodies that moved are written back into their transforms;
//   5. touching pairs are collected: Box2D's contacts, plus our own overlap pass for
//      trigger pairs in which no body is dynamic (Box2D reports none of those) as long
//      as one side has a Rigidbody2D or is a collider-only object that has moved;
//   6. enter / stay / exit notices go to the IPhysics2DHandler behaviours.
// Only colliders whose layers meet in the collision matrix touch (steps 3 and 5).
// Queries (Physics2D) run the sync first. Components register themselves; game
// code talks to them and to Physics2D, rarely to this class.

#include "engine/core/Math.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <memory>

class b2World;
class b2Fixture;

namespace eng {

class Collider2D;
class Rigidbody2D;
class RelativeJoint2D;
class SceneObject;
namespace detail { struct Collider2DRecord; }

class Physics2DSystem : public WorldSystem {
public:
    explicit Physics2DSystem(World& world);
    ~Physics2DSystem() override;

    // The system of the current world, or nullptr.
    static Physics2DSystem* Current();
    // The system of the object's world, or nullptr.
    static Physics2DSystem* Of(const SceneObject* object);

    void OnFixedStep() override;

    Vector2 Gravity() const;
    void SetGravity(Vector2 g);
    // Which layer pairs make contacts and trigger notices (read from the setting
    // when the system starts; see LayerCollisionMatrix).
    LayerCollisionMatrix& CollisionMatrix() { return matrix; }
    const LayerCollisionMatrix& CollisionMatrix() const { return matrix; }
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers = on; }

    // Step 1 above, on its own.
    void Sync();
    // One whole step of dt seconds (the fixed step calls it with the fixed delta time).
    void Simulate(float dt);
    int64_t StepCount() const { return steps; }
    // Number of pairs touching after the last step.
    size_t TouchingPairCount() const;

    // ---- for the components and queries of engine/physics ----
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(Rigidbody2D* rb);
    void Unregister(Rigidbody2D* rb);
    void Register(RelativeJoint2D* j);
    void Unregister(RelativeJoint2D* j);
    // Applies what is pending for this one body (its settings, its transform, new colliders).
    void SyncBody(Rigidbody2D* rb);
    // Moves the body (and its transform) to a world pose now.
    void TeleportBody(Rigidbody2D* rb, Vector2 position, float angleRadians);
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    b2World* B2World() const;
    // The collider a Box2D fixture belongs to, or nullptr (the joint anchor, foreign fixtures).
    static detail::Collider2DRecord* RecordOf(const b2Fixture* f);

private:
    struct Impl;
    LayerCollisionMatrix matrix;  // before impl, which refers to it
    std::unique_ptr<Impl> impl;
    bool queriesHitTriggers = true;
    int64_t steps = 0;
};

} // namespace eng
