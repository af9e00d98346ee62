/*
 * Runs the Box2D world of one World and keeps it in step with the scene's transforms, colliders,
 * bodies and joints. Registration creates records that link components to Box2D objects; Sync then
 * carries scene edits into the world, and Step solves, writes poses back, works out which pairs
 * touch and delivers the notices. Transform change counts tell outside writes from the system's
 * own, so each write-back must be followed by NoteWritten. Records are owned by the lists in Impl,
 * while components, fixtures and bodies hold plain pointers to them that are cleared on removal.
 */
#include "engine/physics/Physics2DSystem.h"

// Sections: helpers; Impl (world, lists, listeners); colliders and fixtures;
// bodies; joints; sync; the step (moves, solve, write-back, touching pairs,
// notices); the system's own calls; registration. Body settings, joints, poses,
// fixtures, Box2D's contacts and the trigger overlap pass live in detail/.

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactNotices.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/IPhysics2DHandler.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Body2DSettings.h"
#include "engine/physics/detail/ContactCollector.h"
#include "engine/physics/detail/Fixture2D.h"
#include "engine/physics/detail/Joint2DSync.h"
#include "engine/physics/detail/Physics2DRecords.h"
#include "engine/physics/detail/Pose2D.h"
#include "engine/physics/detail/TriggerOverlaps.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace eng {

using detail::Body2DRecord;
using detail::Body2DSettings;
using detail::Collider2DRecord;
using detail::CreateFixture;
using detail::FindTriggerOverlaps;
using detail::Joint2DSync;
using namespace detail::pose;

namespace {

// Body-frame shape changes below this keep the fixture (and its contacts).
constexpr float kShapeSlack = 1e-4f;
// Solver passes per step: higher counts make stacks and joints stiffer but cost time in every
// step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Wakes the bodies at the other end of b's contacts, or just those in contact with one fixture.
// Call it before destroying a fixture or body, because Box2D removes the contacts along with it.
void WakeTouching(b2Body* b, const b2Fixture* only = nullptr) {
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
        if (!only || e->contact->GetFixtureA() == only || e->contact->GetFixtureB() == only) e->other->SetAwake(true);
}

// A record of o's body with the pose its transform has now; no Box2D body yet.
std::unique_ptr<Body2DRecord> NewRecord(SceneObject* o) {
    auto rec = std::make_unique<Body2DRecord>();
    rec->object = o;
    rec->objectId = o->InstanceId();
    rec->transform = o->GetTransform();
    ReadPose(rec->transform, rec->position, rec->angle, &rec->z);
    // Noting the count here keeps the first sync from taking the starting pose for a new write.
    rec->seenChanges = rec->transform->ChangeCount();
    return rec;
}

} // namespace

// ---- Impl -------------------------------------------------------------------

struct Physics2DSystem::Impl : b2ContactListener, b2DestructionListener, b2ContactFilter {
    // Box2D keeps the address of this object as listener and filter, so an Impl must stay where it
    // was built. The matrix is held by reference and belongs to the system that owns this Impl.
    Impl(World& w, const LayerCollisionMatrix& m) : world(w), matrix(m), b2(b2Vec2(0.0f, -9.81f)) {
        b2.SetContactListener(this);
        b2.SetContactFilter(this);
        b2.SetDestructionListener(this);
        b2BodyDef def;
        def.type = b2_staticBody;
        ground = b2.CreateBody(&def);
    }

    World& world;
    const LayerCollisionMatrix& matrix;
    b2World b2;
    b2Body* ground = nullptr;  // anchor of joints held to the world
    // Owns the body records of rigidbodies and of collider-only objects alike. Each record stores
    // its own index here, and removal fills the gap with the last one, so the order is not stable.
    std::vector<std::unique_ptr<Body2DRecord>> bodies;
    std::vector<std::unique_ptr<Collider2DRecord>> colliders;
    std::vector<RelativeJoint2D*> joints;
    std::unordered_map<uint64_t, Body2DRecord*> staticBodies;  // by object instance id
    // Colliders waiting for a check; not owned. The queued flag of a record tells whether it is in
    // here, so Unregister must take it out before the record is freed.
    std::vector<Collider2DRecord*> pending;
    detail::ContactCollector contacts;
    ContactTracker tracker;
    ContactNotices delivery;
    std::vector<ContactTracker::Notice> notices;
    // Counts up with each registered collider. It orders query results and identifies colliders to
    // the contact tracker.
    uint32_t nextSerial = 1;

    // b2ContactFilter: Box2D's own groups and categories, then the layer matrix.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        const Collider2DRecord* ra = RecordOf(a);
        const Collider2DRecord* rb = RecordOf(b);
        return !ra || !rb || LayersMeet(ra, rb);
    }
    // Also used by OverlapPass, whose pairs do not come through ShouldCollide. A record without an
    // object does not block the pair.
    bool LayersMeet(const Collider2DRecord* a, const Collider2DRecord* b) const {
        const SceneObject* oa = a->collider ? a->collider->GetObject() : nullptr;
        const SceneObject* ob = b->collider ? b->collider->GetObject() : nullptr;
        return !oa || !ob || matrix.Collides(oa->GetLayer(), ob->GetLayer());
    }

    // b2ContactListener: only records; user code never runs inside the solver.
    void BeginContact(b2Contact* c) override { contacts.Began(c); }
    void EndContact(b2Contact* c) override { contacts.Ended(c); }

    // b2DestructionListener: a body destroyed with joints or fixtures still on it.
    void SayGoodbye(b2Joint* j) override { Joint2DSync::Forget(j); }
    // Box2D calls this when a body is destroyed with fixtures on it, but not for an explicit
    // DestroyFixture, so code that calls that clears the pointer itself.
    void SayGoodbye(b2Fixture* f) override {
        if (auto* r = RecordOf(f)) r->fixture = nullptr;
    }

    // Sets dirty even if the record is already queued, so the next check rebuilds its fixture,
    // while the queue holds it once.
    void MarkPending(Collider2DRecord* r) {
        r->dirty = true;
        if (r->queued) return;
        r->queued = true;
        pending.push_back(r);
    }

    // Bodies touching any fixture of b, or inside its bounds, wake up: b moved or changed.
    void WakeAround(b2Body* b) {
        // The contacts still name the neighbours from before a move; the bounds queries below find
        // dynamic bodies at the new place.
        WakeTouching(b);
        struct Query : b2QueryCallback {
            bool ReportFixture(b2Fixture* f) override {
                if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
                return true;
            }
        } q;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) b2.QueryAABB(&q, f->GetAABB(0));
    }

    // ---- colliders and fixtures ----

    Body2DRecord* StaticBodyFor(SceneObject* o) {
        // All colliders of one object without a rigidbody share a single static body, looked up by
        // instance id and made on first use.
        auto it = staticBodies.find(o->InstanceId());
        if (it != staticBodies.end()) return it->second;
        auto rec = NewRecord(o);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(rec->position);
        def.angle = rec->angle;
        // The record lives on the heap, so this address stays valid when its unique_ptr moves into
        // the list or changes slot.
        def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
        rec->body = b2.CreateBody(&def);
        rec->index = bodies.size();
        Body2DRecord* raw = rec.get();
        bodies.push_back(std::move(rec));
        staticBodies[raw->objectId] = raw;
        return raw;
    }

    // Fills the gap with the last record: removing index 1 of 4 moves record 3 into slot 1 and
    // sets its index to 1. This frees rec, so callers must be done with it.
    void RemoveBodyRecord(Body2DRecord* rec) {
        size_t i = rec->index;
        if (i != bodies.size() - 1) {
            bodies[i] = std::move(bodies.back());
            bodies[i]->index = i;
        }
        bodies.pop_back();
    }

    // The id is read from rec before RemoveBodyRecord frees it, and neighbours are woken while the
    // contacts still exist.
    void DestroyStaticBody(Body2DRecord* rec) {
        WakeTouching(rec->body);
        b2.DestroyBody(rec->body);
        staticBodies.erase(rec->objectId);
        RemoveBodyRecord(rec);
    }

    // The body a collider belongs on: the nearest registered Rigidbody2D up the
    // hierarchy, else its object's own static body.
    Body2DRecord* TargetFor(Collider2DRecord* r) {
        // A rigidbody without a record ends the walk, so the collider gets a static body for now;
        // registering that rigidbody queues it again and it moves over.
        SceneObject* o = r->collider->GetObject();
        for (SceneObject* p = o; p; p = p->GetParent())
            if (Rigidbody2D* rb = p->GetComponent<Rigidbody2D>()) {
                if (rb->record) return rb->record;
                break;  // not made yet: it claims its colliders when it is
            }
        return StaticBodyFor(o);
    }

    // Does nothing without a fixture. The mass is only flagged here, so a body that loses or gains
    // several fixtures in one sync has it applied once at the end.
    void DestroyFixture(Collider2DRecord* r) {
        if (!r->fixture) return;
        b2Body* b = r->fixture->GetBody();
        WakeTouching(b, r->fixture);
        b->DestroyFixture(r->fixture);
        r->fixture = nullptr;
        if (r->body) r->body->massDirty = true;
    }

    // Takes the collider off its body. A static body goes with its last collider, while a
    // rigidbody's body stays even when empty. After this call a pointer to the old static body may
    // be dangling.
    void Detach(Collider2DRecord* r) {
        DestroyFixture(r);
        Body2DRecord* b = r->body;
        if (!b) return;
        r->body = nullptr;
        b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), r), b->colliders.end());
        if (!b->rigidbody && b->colliders.empty()) DestroyStaticBody(b);
    }

    // Records the shape and material the fixture is built from, since CheckCollider compares
    // against these to notice edits. The shape is stored even when it is too thin for a fixture.
    void BuildFixture(Collider2DRecord* r, const Shape2D& local) {
        DestroyFixture(r);
        r->shape = local;
        Collider2D* c = r->collider;
        r->trigger = c->isTrigger;
        r->density = c->density;
        r->friction = c->friction;
        r->bounciness = c->bounciness;
        r->body->massDirty = true;
        if (!local.IsSolid()) return;  // too thin to simulate (a scale of 0, a size of 0)
        r->fixture = CreateFixture(r->body->body, local, *c, r);
        r->body->body->SetAwake(true);
    }

    // Looks at one collider: attachment, then shape and material against the fixture.
    void CheckCollider(Collider2DRecord* r) {
        // Runs for each collider at each sync, so it returns early when the change count, parent,
        // shape key and material all match the record.
        Collider2D* c = r->collider;
        SceneObject* o = c->GetObject();
        Transform* t = o->GetTransform();
        uint64_t cc = t->ChangeCount();
        bool moved = cc != r->seenChanges || o->GetParent() != r->seenParent;
        // an object with colliders only: its body follows the transform first
        if (moved && r->body && !r->body->rigidbody) PushTransform(r->body);
        Vector4 key = c->ShapeKey();
        bool edited = key != r->key || c->isTrigger != r->trigger || c->density != r->density ||
                      c->friction != r->friction || c->bounciness != r->bounciness;
        if (!r->dirty && !moved && !edited) return;
        // The old flag is kept because dirty is cleared below, yet a queued collider must still
        // look for its body and rebuild.
        bool wasDirty = r->dirty;
        r->seenChanges = cc;
        r->seenParent = o->GetParent();
        r->key = key;
        r->dirty = false;
        if (wasDirty || moved) {
            Body2DRecord* target = TargetFor(r);
            // A change of body forces a rebuild, because a fixture belongs to one body and its
            // shape is stored in that body's frame.
            if (target != r->body) {
                Detach(r);
                r->body = target;
                target->colliders.push_back(r);
                wasDirty = true;
            }
        }
        Body2DRecord* b = r->body;
        // The shape is built in world space and then moved into the body's frame. When object and
        // body move together the local shape stays nearly the same and the fixture, with its
        // contacts, survives; a change of scale shows up as a difference.
        Shape2D world = c->BuildShape(t->LocalToWorldMatrix(), t->LossyScale());
        Shape2D local = world.ToFrame(FromB2(b->body->GetPosition()), b->body->GetAngle());
        bool rebuild = wasDirty || edited || local.Difference(r->shape) > kShapeSlack ||
                       (!r->fixture && local.IsSolid());
        if (!rebuild) return;
        BuildFixture(r, local);
        // A transform change that altered the shape marks a collider-only body as moved, as
        // PushTransform does for a change of pose.
        if (moved && !edited && !b->rigidbody) b->moved = true;
    }

    void ProcessPending() {
        if (pending.empty()) return;
        std::vector<Collider2DRecord*> list;
        // Swapping first means that a record queued during the checks waits in the fresh list
        // instead of changing the one being walked.
        list.swap(pending);
        for (Collider2DRecord* r : list) r->queued = false;
        for (Collider2DRecord* r : list) CheckCollider(r);
    }

    // ---- bodies ----

    // A transform written since the last sync moves its body there.
    void PushTransform(Body2DRecord* rec) {
        // The count is a cheap first test: an unchanged one means nothing was written since the
        // last sync, so the pose need not be read.
        uint64_t cc = rec->transform->ChangeCount();
        if (cc == rec->seenChanges) return;
        rec->seenChanges = cc;
        Vector2 p;
        float a;
        ReadPose(rec->transform, p, a, &rec->z);
        // The shortest turn from the recorded angle. With 6.4 rad recorded and 0.2 read, the raw
        // difference of -6.2 wraps to about 0.083 and the body goes to about 6.483 instead of
        // unwinding a whole turn.
        float da = WrapPi(a - rec->angle);
        // Tiny differences, such as rounding in the transform, leave the body alone. The recorded
        // pose is not updated either, so a series of tiny writes adds up against it until it
        // passes the slack.
        if (std::abs(p.x - rec->position.x) <= kPositionSlack && std::abs(p.y - rec->position.y) <= kPositionSlack &&
            std::abs(da) <= kAngleSlack)
            return;
        rec->position = p;
        rec->angle += da;  // keeps the body's turn count
        rec->body->SetTransform(ToB2(p), rec->angle);
        rec->body->SetAwake(true);
        if (!rec->rigidbody) rec->moved = true;
        WakeAround(rec->body);
    }

    // The body's pose into its transform. While nobody touched the transform since the
    // last sync its pose is the one recorded, so nothing needs reading back.
    void WriteBody(Body2DRecord* rec) {
        Transform* t = rec->transform;
        b2Vec2 p = rec->body->GetPosition();
        float a = rec->body->GetAngle();
        if (t->ChangeCount() != rec->seenChanges) {
            WritePose(t, FromB2(p), a);
        } else {
            // Keeps the recorded z, which Box2D knows nothing of, and turns the present rotation
            // about the z axis by the change alone, so any tilt stays. From 0.5 to 0.6 rad this is
            // a turn of about 5.73 degrees.
            t->SetPosition({p.x, p.y, rec->z});
            float d = a - rec->angle;
            if (d != 0.0f) t->SetRotation(VecMath::AngleAxis(d * Mathf::Rad2Deg, {0, 0, 1}) * t->Rotation());
        }
        NoteWritten(rec);
    }

    // After the body's pose was written into its transform.
    void NoteWritten(Body2DRecord* rec) {
        // Takes over the change counts the write has just caused, for the body and for colliders
        // on child objects. Without this the next sync would treat the system's own write as one
        // from outside.
        rec->position = FromB2(rec->body->GetPosition());
        rec->angle = rec->body->GetAngle();
        rec->seenChanges = rec->transform->ChangeCount();
        for (Collider2DRecord* r : rec->colliders) {
            Transform* t = r->collider->GetTransform();
            r->seenChanges = t == rec->transform ? rec->seenChanges : t->ChangeCount();
        }
    }

    // ---- joints ----

    void DropJointsOn(const b2Body* b) {
        for (RelativeJoint2D* j : joints) Joint2DSync::DropIfOn(b2, j, b);
    }

    // ---- sync ----

    void Sync() {
        // The order matters: queued colliders find their bodies first, rigidbodies then take their
        // new poses and settings, and colliders are measured against those poses. Joints follow
        // once the bodies are in place, and mass comes last, when the fixtures are final.
        ProcessPending();
        for (auto& rec : bodies)
            if (rec->rigidbody) {
                PushTransform(rec.get());
                Body2DSettings::Apply(rec.get());
            }
        // the static bodies of collider-only objects are pushed from their colliders' checks
        for (size_t i = 0; i < colliders.size(); ++i) CheckCollider(colliders[i].get());
        for (RelativeJoint2D* j : joints) Joint2DSync::Sync(b2, ground, j);
        for (auto& rec : bodies)
            if (rec->massDirty) Body2DSettings::ApplyMass(rec.get());
    }

    // ---- the step ----

    void PrepareMoves(float dt) {
        // Turns a requested move into the velocity that would cover it in one step, so the body
        // meets others on the way. A target 1 unit away with a dt of 0.02 gives 50 units per
        // second.
        for (auto& up : bodies) {
            Body2DRecord* rec = up.get();
            Rigidbody2D* rb = rec->rigidbody;
            if (!rb || (!rb->hasMoveTarget && !rb->hasMoveRotation)) continue;
            b2Body* b = rec->body;
            b2Vec2 target = rb->hasMoveTarget ? ToB2(rb->moveTarget) : b->GetPosition();
            float targetAngle = rb->hasMoveRotation ? rb->moveRotation * Mathf::Deg2Rad : b->GetAngle();
            // A body that is not simulated drops its request, so it does not jump when enabled
            // later.
            if (!b->IsEnabled()) {
                rb->hasMoveTarget = rb->hasMoveRotation = false;
                continue;
            }
            if (b->GetType() == b2_staticBody) {  // nothing moves it during the step: jump now
                b->SetTransform(target, targetAngle);
                WakeAround(b);
                WriteBody(rec);
                rb->hasMoveTarget = rb->hasMoveRotation = false;
                continue;
            }
            rec->moving = true;
            // The velocity from before the move, put back by FinishMoves so that the borrowed
            // speed does not carry on into later steps.
            rec->restoreVelocity = FromB2(b->GetLinearVelocity());
            rec->restoreAngularVelocity = b->GetAngularVelocity();
            if (rb->hasMoveTarget) b->SetLinearVelocity((1.0f / dt) * (target - b->GetPosition()));
            if (rb->hasMoveRotation) b->SetAngularVelocity((targetAngle - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
    }

    // Ends the moves begun by PrepareMoves. A dynamic body stays where the solver left it, which
    // may be short of the target if something was in the way.
    void FinishMoves() {
        for (auto& up : bodies) {
            Body2DRecord* rec = up.get();
            if (!rec->moving) continue;
            rec->moving = false;
            Rigidbody2D* rb = rec->rigidbody;
            b2Body* b = rec->body;
            if (b->GetType() == b2_kinematicBody)  // nothing stops a kinematic body: land exactly
                b->SetTransform(rb->hasMoveTarget ? ToB2(rb->moveTarget) : b->GetPosition(),
                                rb->hasMoveRotation ? rb->moveRotation * Mathf::Deg2Rad : b->GetAngle());
            // Restores just the part that was driven: after a move without a rotation, the spin
            // the solver produced is kept. The request flags choose this, so they are cleared
            // last.
            if (rb->hasMoveTarget) b->SetLinearVelocity(ToB2(rec->restoreVelocity));
            if (rb->hasMoveRotation) b->SetAngularVelocity(rec->restoreAngularVelocity);
            rb->hasMoveTarget = rb->hasMoveRotation = false;
        }
    }

    // Copies solved poses into the transforms. The exact comparison skips bodies that did not
    // move, such as sleeping ones, and leaves their change counts alone.
    void WriteBack() {
        bool any = false;  // a written body has children, which may hold bodies of their own
        for (auto& up : bodies) {
            Body2DRecord* rec = up.get();
            b2Body* b = rec->body;
            if (!rec->rigidbody || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
            b2Vec2 p = b->GetPosition();
            if (p.x == rec->position.x && p.y == rec->position.y && b->GetAngle() == rec->angle) continue;
            WriteBody(rec);
            any = any || rec->transform->ChildCount() > 0;
        }
        // A body below another body in the hierarchy was carried along by its parent's
        // write: put it back where its own body is.
        for (int pass = 0; any && pass < 8; ++pass) {
            // Each correction can carry deeper bodies along again, so passes repeat until one
            // changes nothing, with a limit of 8.
            any = false;
            for (auto& up : bodies) {
                Body2DRecord* rec = up.get();
                if (!rec->rigidbody || rec->body->GetType() == b2_staticBody || !rec->body->IsEnabled()) continue;
                // A count that differs from the recorded one means that another body's write moved
                // this transform after its own.
                if (rec->transform->ChangeCount() == rec->seenChanges) continue;
                WritePose(rec->transform, FromB2(rec->body->GetPosition()), rec->body->GetAngle());
                NoteWritten(rec);
                any = true;
            }
        }
    }

    void OverlapPass() {
        // Adds trigger pairs to the same tracker that Collect has just filled, so it must run
        // before Finish. Layers are checked here because Box2D's filter is not asked about these
        // pairs.
        FindTriggerOverlaps(colliders, [this](const Collider2DRecord* sensor, const Collider2DRecord* other) {
            if (!LayersMeet(sensor, other)) return;
            tracker.Add(detail::ContactCollector::MakeTouch(sensor, other, true));
        });
    }

    // Moves are finished before the write-back so that transforms receive the final poses. Notices
    // go out last, when Box2D is no longer solving and the transforms are up to date, so handlers
    // may change the scene.
    void Step(float dt) {
        Sync();
        PrepareMoves(dt);
        b2.Step(dt, kVelocityIterations, kPositionIterations);
        FinishMoves();
        WriteBack();
        contacts.Collect(b2, tracker);
        OverlapPass();
        notices.clear();
        tracker.Finish(notices, IPhysics2DHandler::LiveCount() > 0);
        // a collider that handlers disable or destroy files its exits with the tracker, for the next step
        delivery.Deliver(notices);
    }
};

// ---- system -----------------------------------------------------------------

Physics2DSystem::Physics2DSystem(World& world) {
    // The matrix is loaded before Impl is made, as Impl takes a reference to it and uses it for
    // filtering.
    matrix.Load();
    impl = std::make_unique<Impl>(world, matrix);
}

Physics2DSystem::~Physics2DSystem() {
    // Components are normally gone first; make sure none keeps a pointer into Box2D.
    for (auto& r : impl->colliders) {
        r->collider->record = nullptr;
        r->collider->system = nullptr;
    }
    for (auto& b : impl->bodies)
        if (Rigidbody2D* rb = b->rigidbody) {
            rb->body = nullptr;
            rb->record = nullptr;
            rb->system = nullptr;
        }
    for (RelativeJoint2D* j : impl->joints) {
        j->joint = nullptr;
        j->system = nullptr;
    }
}

// Null when there is no current World, so callers must check the result.
Physics2DSystem* Physics2DSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<Physics2DSystem>() : nullptr;
}

Physics2DSystem* Physics2DSystem::Of(const SceneObject* o) {
    World* w = o ? o->GetWorld() : nullptr;
    return w ? w->GetSystem<Physics2DSystem>() : nullptr;
}

void Physics2DSystem::OnFixedStep() { Simulate(impl->world.TimeNow().fixedDeltaTime); }

Vector2 Physics2DSystem::Gravity() const { return FromB2(impl->b2.GetGravity()); }

// A non-finite value is refused with a warning and the old gravity stays. All bodies are woken
// because Box2D does not apply gravity to sleeping ones.
void Physics2DSystem::SetGravity(Vector2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::Warning("Physics2D: gravity must be finite; kept " + std::to_string(Gravity().x) + ", " +
                     std::to_string(Gravity().y));
        return;
    }
    impl->b2.SetGravity(ToB2(g));
    for (b2Body* b = impl->b2.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics2DSystem::Sync() { impl->Sync(); }

void Physics2DSystem::Simulate(float dt) {
    // Zero, negative, NaN and infinite steps are ignored and not counted; PrepareMoves divides by
    // dt.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    impl->Step(dt);
    steps++;
}

size_t Physics2DSystem::TouchingPairCount() const { return impl->tracker.PairCount(); }

b2World* Physics2DSystem::B2World() const { return &impl->b2; }

// The fixture's user data holds the record's address; null comes back for a null fixture or one
// without user data.
detail::Collider2DRecord* Physics2DSystem::RecordOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2DRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// ---- registration -----------------------------------------------------------

void Physics2DSystem::Register(Collider2D* c) {
    // A second call changes nothing. No fixture is made here: the record is queued, and the next
    // sync finds its body and builds the shape.
    if (c->record) return;
    auto rec = std::make_unique<Collider2DRecord>();
    rec->collider = c;
    rec->serial = impl->nextSerial++;
    rec->index = impl->colliders.size();
    c->record = rec.get();
    c->system = this;
    impl->MarkPending(rec.get());
    impl->colliders.push_back(std::move(rec));
}

void Physics2DSystem::Unregister(Collider2D* c) {
    Collider2DRecord* rec = c->record;
    if (!rec) return;
    // Everything that refers to the record is undone before it is freed: its fixture and body
    // link, its pairs in the tracker, then its place in the queue.
    impl->Detach(rec);
    impl->tracker.Forget(rec->serial);
    auto& p = impl->pending;
    p.erase(std::remove(p.begin(), p.end(), rec), p.end());
    auto& list = impl->colliders;
    size_t i = rec->index;
    c->record = nullptr;
    c->system = nullptr;
    // Filling the slot from the end frees the removed record and keeps the list compact; the moved
    // record needs its new index for its own removal.
    if (i != list.size() - 1) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

void Physics2DSystem::Register(Rigidbody2D* rb) {
    // Unlike a collider, a rigidbody gets its Box2D body at once, so velocity and pose can be used
    // before the next sync.
    if (rb->record) return;
    SceneObject* o = rb->GetObject();
    auto rec = NewRecord(o);
    rec->rigidbody = rb;
    b2BodyDef def;
    Body2DSettings::Describe(*rb, rec->position, rec->angle, def);
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    rec->body = impl->b2.CreateBody(&def);
    rec->applied = Body2DSettings::Read(*rb);
    rec->index = impl->bodies.size();
    rb->body = rec->body;
    rb->record = rec.get();
    rb->system = this;
    impl->bodies.push_back(std::move(rec));
    // colliders here and below move over to the new body at the next sync
    for (Collider2D* c : o->GetComponentsInChildren<Collider2D>(true))
        if (c->record) impl->MarkPending(c->record);
}

void Physics2DSystem::Unregister(Rigidbody2D* rb) {
    Body2DRecord* rec = rb->record;
    if (!rec) return;
    b2Body* b = rec->body;
    // Velocities are saved on the component because the body holding them is about to go; the
    // angular one is converted from radians to degrees.
    rb->storedVelocity = FromB2(b->GetLinearVelocity());
    rb->storedAngularVelocity = b->GetAngularVelocity() * Mathf::Rad2Deg;
    rb->hasMoveTarget = rb->hasMoveRotation = false;
    impl->DropJointsOn(b);
    WakeTouching(b);
    // Fixtures are destroyed one by one and both links cleared, so that no collider record points
    // into the body once it is gone.
    for (Collider2DRecord* r : rec->colliders) {
        if (r->fixture) b->DestroyFixture(r->fixture);
        r->fixture = nullptr;
        r->body = nullptr;
        impl->MarkPending(r);  // onto another body at the next sync, unless it goes too
    }
    rec->colliders.clear();
    impl->b2.DestroyBody(b);
    impl->RemoveBodyRecord(rec);
    rb->body = nullptr;
    rb->record = nullptr;
    rb->system = nullptr;
}

void Physics2DSystem::Register(RelativeJoint2D* j) {
    // Just lists the joint; the Box2D joint is left to the next Sync, when the bodies have been
    // brought up to date.
    if (j->system) return;
    impl->joints.push_back(j);
    j->system = this;
}

void Physics2DSystem::Unregister(RelativeJoint2D* j) {
    if (j->system != this) return;
    Joint2DSync::Destroy(impl->b2, j);
    auto& js = impl->joints;
    js.erase(std::remove(js.begin(), js.end(), j), js.end());
    j->system = nullptr;
}

// Brings one rigidbody and its colliders up to date without checking the whole world. Queued
// colliders go first, since some may be about to join this body.
void Physics2DSystem::SyncBody(Rigidbody2D* rb) {
    impl->ProcessPending();
    Body2DRecord* rec = rb->record;
    if (!rec) return;
    impl->PushTransform(rec);
    Body2DSettings::Apply(rec);
    std::vector<Collider2DRecord*> own = rec->colliders;  // a check may move one elsewhere
    for (Collider2DRecord* r : own) impl->CheckCollider(r);
    // The record is compared again before use, in case the checks replaced it.
    if (rb->record == rec && rec->massDirty) Body2DSettings::ApplyMass(rec);
}

void Physics2DSystem::TeleportBody(Rigidbody2D* rb, Vector2 position, float angle) {
    // Syncing first uses up earlier transform writes, so that a later sync cannot apply them over
    // the teleport. The angle is in radians, as Box2D takes it.
    SyncBody(rb);
    Body2DRecord* rec = rb->record;
    if (!rec) return;
    rec->body->SetTransform(ToB2(position), angle);
    rec->body->SetAwake(true);
    impl->WakeAround(rec->body);
    WritePose(rec->transform, FromB2(rec->body->GetPosition()), angle);
    impl->NoteWritten(rec);
}

// Answers from the pairs the tracker holds, not from present positions, so a move made since the
// last step does not show yet. Colliders that are not registered touch nothing.
bool Physics2DSystem::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || !a->record || !b->record) return false;
    return impl->tracker.IsTouching(a->record->serial, b->record->serial);
}

} // namespace eng

namespace {
// Initialising this constant at program start registers the factory, which gives a World its own
// Physics2DSystem.
[[maybe_unused]] const bool registered = [] {
    eng::World::RegisterSystem(100, [](eng::World& w) { return std::make_unique<eng::Physics2DSystem>(w); });
    return true;
}();
} // namespace
