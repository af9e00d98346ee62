#include "engine/physics/Physics2DSystem.h"

// Sections: helpers; Impl (world, lists, listeners); registration; colliders and
// fixtures; bodies and their settings; joints; sync; the step (moves, solve,
// write-back, touching pairs, notices).

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactNotices.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/IPhysics2DHandler.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Physics2DRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace eng {

using detail::Body2DRecord;
using detail::Collider2DRecord;

namespace {

// Pose changes below these are float noise from reading a transform back.
constexpr float kPositionSlack = 1e-4f;
constexpr float kAngleSlack = 1e-5f;
// Body-frame shape changes below this keep the fixture (and its contacts).
constexpr float kShapeSlack = 1e-4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

float WrapPi(float a) {
    a = std::remainder(a, 2.0f * Mathf::PI);
    return a;
}

float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

// World x, y and the turn about z of a transform (the angle of its right axis).
void ReadPose(const Transform* t, Vector2& p, float& angle, float* z = nullptr) {
    Vector3 wp = t->Position();
    p = {wp.x, wp.y};
    if (z) *z = wp.z;
    Vector3 r = t->Right();
    angle = (r.x == 0.0f && r.y == 0.0f) ? 0.0f : std::atan2(r.y, r.x);
}

// Puts the transform at the body's x, y and turn, keeping world z and any tilt.
void WritePose(Transform* t, b2Vec2 p, float angle) {
    Vector3 wp = t->Position();
    if (wp.x != p.x || wp.y != p.y) t->SetPosition({p.x, p.y, wp.z});
    Vector2 cur;
    float curAngle;
    ReadPose(t, cur, curAngle);
    float d = WrapPi(angle - curAngle);
    if (std::abs(d) > 1e-7f) t->SetRotation(VecMath::AngleAxis(d * Mathf::Rad2Deg, {0, 0, 1}) * t->Rotation());
}

void WakeTouching(b2Body* b, const b2Fixture* only = nullptr) {
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
        if (!only || e->contact->GetFixtureA() == only || e->contact->GetFixtureB() == only) e->other->SetAwake(true);
}

} // namespace

// ---- Impl -------------------------------------------------------------------

struct Physics2DSystem::Impl : b2ContactListener, b2DestructionListener {
    explicit Impl(World& w) : world(w), b2(b2Vec2(0.0f, -9.81f)) {
        b2.SetContactListener(this);
        b2.SetDestructionListener(this);
        b2BodyDef def;
        def.type = b2_staticBody;
        ground = b2.CreateBody(&def);
    }

    World& world;
    b2World b2;
    b2Body* ground = nullptr;  // anchor of joints held to the world
    std::vector<std::unique_ptr<Body2DRecord>> bodies;
    std::vector<std::unique_ptr<Collider2DRecord>> colliders;
    std::vector<RelativeJoint2D*> joints;
    std::unordered_map<uint64_t, Body2DRecord*> staticBodies;  // by object instance id
    std::vector<Collider2DRecord*> pending;
    std::unordered_map<const b2Contact*, b2Vec2> beganVelocity;  // contacts begun in this step
    ContactTracker tracker;
    ContactNotices delivery;
    std::vector<ContactTracker::Notice> notices;
    uint32_t nextSerial = 1;

    // b2ContactListener: only records; user code never runs inside the solver.
    void BeginContact(b2Contact* c) override {
        if (IPhysics2DHandler::LiveCount() == 0) return;  // nobody will read it
        b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocity();
        b2Vec2 vb = c->GetFixtureB()->GetBody()->GetLinearVelocity();
        beganVelocity[c] = vb - va;
    }
    void EndContact(b2Contact* c) override { beganVelocity.erase(c); }

    // b2DestructionListener: a body destroyed with joints or fixtures still on it.
    void SayGoodbye(b2Joint* j) override {
        if (auto* rj = reinterpret_cast<RelativeJoint2D*>(j->GetUserData().pointer)) {
            rj->joint = nullptr;
            rj->builtBodyA = rj->builtBodyB = nullptr;
        }
    }
    void SayGoodbye(b2Fixture* f) override {
        if (auto* r = RecordOf(f)) r->fixture = nullptr;
    }

    void MarkPending(Collider2DRecord* r) {
        r->dirty = true;
        if (r->queued) return;
        r->queued = true;
        pending.push_back(r);
    }

    // Bodies touching any fixture of b, or inside its bounds, wake up: b moved or changed.
    void WakeAround(b2Body* b) {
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
        auto it = staticBodies.find(o->InstanceId());
        if (it != staticBodies.end()) return it->second;
        auto rec = std::make_unique<Body2DRecord>();
        rec->object = o;
        rec->objectId = o->InstanceId();
        rec->transform = o->GetTransform();
        ReadPose(rec->transform, rec->position, rec->angle, &rec->z);
        rec->seenChanges = rec->transform->ChangeCount();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(rec->position);
        def.angle = rec->angle;
        def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
        rec->body = b2.CreateBody(&def);
        rec->index = bodies.size();
        Body2DRecord* raw = rec.get();
        bodies.push_back(std::move(rec));
        staticBodies[raw->objectId] = raw;
        return raw;
    }

    void RemoveBodyRecord(Body2DRecord* rec) {
        size_t i = rec->index;
        if (i != bodies.size() - 1) {
            bodies[i] = std::move(bodies.back());
            bodies[i]->index = i;
        }
        bodies.pop_back();
    }

    void DestroyStaticBody(Body2DRecord* rec) {
        WakeTouching(rec->body);
        b2.DestroyBody(rec->body);
        staticBodies.erase(rec->objectId);
        RemoveBodyRecord(rec);
    }

    // The body a collider belongs on: the nearest registered Rigidbody2D up the
    // hierarchy, else its object's own static body.
    Body2DRecord* TargetFor(Collider2DRecord* r) {
        SceneObject* o = r->collider->GetObject();
        for (SceneObject* p = o; p; p = p->GetParent())
            if (Rigidbody2D* rb = p->GetComponent<Rigidbody2D>()) {
                if (rb->record) return rb->record;
                break;  // not made yet: it claims its colliders when it is
            }
        return StaticBodyFor(o);
    }

    void DestroyFixture(Collider2DRecord* r) {
        if (!r->fixture) return;
        b2Body* b = r->fixture->GetBody();
        WakeTouching(b, r->fixture);
        b->DestroyFixture(r->fixture);
        r->fixture = nullptr;
        if (r->body) r->body->massDirty = true;
    }

    void Detach(Collider2DRecord* r) {
        DestroyFixture(r);
        Body2DRecord* b = r->body;
        if (!b) return;
        r->body = nullptr;
        b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), r), b->colliders.end());
        if (!b->rigidbody && b->colliders.empty()) DestroyStaticBody(b);
    }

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
        b2FixtureDef fd;
        b2PolygonShape poly;
        b2CircleShape circle;
        if (local.kind == Shape2D::Kind::Circle) {
            circle.m_p = ToB2(local.center);
            circle.m_radius = local.radius;
            fd.shape = &circle;
        } else {
            b2Vec2 v[4];
            for (int i = 0; i < 4; ++i) v[i] = ToB2(local.points[i]);
            poly.Set(v, 4);
            fd.shape = &poly;
        }
        fd.density = NonNegative(c->density);
        fd.friction = NonNegative(c->friction);
        fd.restitution = NonNegative(c->bounciness);
        fd.isSensor = c->isTrigger;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(r);
        r->fixture = r->body->body->CreateFixture(&fd);
        r->body->body->SetAwake(true);
    }

    // Looks at one collider: attachment, then shape and material against the fixture.
    void CheckCollider(Collider2DRecord* r) {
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
        bool wasDirty = r->dirty;
        r->seenChanges = cc;
        r->seenParent = o->GetParent();
        r->key = key;
        r->dirty = false;
        if (wasDirty || moved) {
            Body2DRecord* target = TargetFor(r);
            if (target != r->body) {
                Detach(r);
                r->body = target;
                target->colliders.push_back(r);
                wasDirty = true;
            }
        }
        Body2DRecord* b = r->body;
        Shape2D world = c->BuildShape(t->LocalToWorldMatrix(), t->LossyScale());
        Shape2D local = world.ToFrame(FromB2(b->body->GetPosition()), b->body->GetAngle());
        bool rebuild = wasDirty || edited || local.Difference(r->shape) > kShapeSlack ||
                       (!r->fixture && local.IsSolid());
        if (!rebuild) return;
        BuildFixture(r, local);
        if (moved && !edited && !b->rigidbody) b->moved = true;
    }

    void ProcessPending() {
        if (pending.empty()) return;
        std::vector<Collider2DRecord*> list;
        list.swap(pending);
        for (Collider2DRecord* r : list) r->queued = false;
        for (Collider2DRecord* r : list) CheckCollider(r);
    }

    // ---- bodies ----

    void ApplyMass(Body2DRecord* rec) {
        rec->massDirty = false;
        b2Body* b = rec->body;
        b->ResetMassData();
        Rigidbody2D* rb = rec->rigidbody;
        if (!rb || b->GetType() != b2_dynamicBody || rb->useAutoMass) return;
        float m = std::isfinite(rb->mass) ? std::max(rb->mass, 0.0001f) : 1.0f;
        b2MassData md;
        b->GetMassData(&md);
        if (md.mass > 0) {
            md.I *= m / md.mass;
        } else {
            md.center.SetZero();
            md.I = 0;
        }
        md.mass = m;
        b->SetMassData(&md);
    }

    void ApplyFields(Body2DRecord* rec) {
        Rigidbody2D* rb = rec->rigidbody;
        b2Body* b = rec->body;
        detail::AppliedBody2D& a = rec->applied;
        if (rb->bodyType != a.type) {
            a.type = rb->bodyType;
            b->SetType(ToB2(a.type));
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
            b->SetGravityScale(std::isfinite(a.gravityScale) ? a.gravityScale : 1.0f);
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
        if (rec->massDirty) ApplyMass(rec);
    }

    // A transform written since the last sync moves its body there.
    void PushTransform(Body2DRecord* rec) {
        uint64_t cc = rec->transform->ChangeCount();
        if (cc == rec->seenChanges) return;
        rec->seenChanges = cc;
        Vector2 p;
        float a;
        ReadPose(rec->transform, p, a, &rec->z);
        float da = WrapPi(a - rec->angle);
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
            WritePose(t, p, a);
        } else {
            t->SetPosition({p.x, p.y, rec->z});
            float d = a - rec->angle;
            if (d != 0.0f) t->SetRotation(VecMath::AngleAxis(d * Mathf::Rad2Deg, {0, 0, 1}) * t->Rotation());
        }
        NoteWritten(rec);
    }

    // After the body's pose was written into its transform.
    void NoteWritten(Body2DRecord* rec) {
        rec->position = FromB2(rec->body->GetPosition());
        rec->angle = rec->body->GetAngle();
        rec->seenChanges = rec->transform->ChangeCount();
        for (Collider2DRecord* r : rec->colliders) {
            Transform* t = r->collider->GetTransform();
            r->seenChanges = t == rec->transform ? rec->seenChanges : t->ChangeCount();
        }
    }

    // ---- joints ----

    void DestroyJoint(RelativeJoint2D* j) {
        if (j->joint) b2.DestroyJoint(j->joint);
        j->joint = nullptr;
        j->builtBodyA = j->builtBodyB = nullptr;
    }

    void DropJointsOn(const b2Body* b) {
        for (RelativeJoint2D* j : joints)
            if (j->joint && (j->builtBodyA == b || j->builtBodyB == b)) DestroyJoint(j);
    }

    void CheckJoint(RelativeJoint2D* j) {
        Rigidbody2D* rbA = j->AttachedRigidbody();
        b2Body* a = rbA ? rbA->body : nullptr;
        b2Body* b = nullptr;
        if (Rigidbody2D* rbB = j->connectedBody.Get()) b = rbB->body;  // null while that object is inactive
        else if (!j->connectedBody.IsDangling()) b = ground;
        // a connected body that was destroyed leaves the joint idle rather than tying it to the world
        if (!a && !j->warnedNoBody) {
            Log::Warning("RelativeJoint2D needs a Rigidbody2D on the same object", j);
            j->warnedNoBody = true;
        }
        if (!a || !b || a == b) {
            DestroyJoint(j);
            return;
        }
        if (j->joint && (j->builtBodyA != a || j->builtBodyB != b || j->builtCollision != j->enableCollision))
            DestroyJoint(j);
        bool written = j->haveRead && (j->linearOffset != j->readLinearOffset || j->angularOffset != j->readAngularOffset);
        float maxForce = NonNegative(j->maxForce), maxTorque = NonNegative(j->maxTorque);
        float correction = std::isfinite(j->correctionFactor) ? Mathf::Clamp01(j->correctionFactor) : 0.3f;
        if (!j->joint) {
            if (j->autoConfigureOffset && !written) {
                j->linearOffset = FromB2(a->GetLocalPoint(b->GetPosition()));
                j->angularOffset = (b->GetAngle() - a->GetAngle()) * Mathf::Rad2Deg;
            }
            b2MotorJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.collideConnected = j->enableCollision;
            def.linearOffset = ToB2(j->linearOffset);
            def.angularOffset = j->angularOffset * Mathf::Deg2Rad;
            def.maxForce = maxForce;
            def.maxTorque = maxTorque;
            def.correctionFactor = correction;
            def.userData.pointer = reinterpret_cast<uintptr_t>(j);
            j->joint = b2.CreateJoint(&def);
            j->builtBodyA = a;
            j->builtBodyB = b;
            j->builtCollision = j->enableCollision;
            a->SetAwake(true);
            b->SetAwake(true);
        } else {
            auto* m = static_cast<b2MotorJoint*>(j->joint);
            if (written) {
                m->SetLinearOffset(ToB2(j->linearOffset));
                m->SetAngularOffset(j->angularOffset * Mathf::Deg2Rad);
            }
            if (m->GetMaxForce() != maxForce) m->SetMaxForce(maxForce);
            if (m->GetMaxTorque() != maxTorque) m->SetMaxTorque(maxTorque);
            if (m->GetCorrectionFactor() != correction) m->SetCorrectionFactor(correction);
        }
        j->haveRead = true;
        j->readLinearOffset = j->linearOffset;
        j->readAngularOffset = j->angularOffset;
    }

    // ---- sync ----

    void Sync() {
        ProcessPending();
        for (auto& rec : bodies)
            if (rec->rigidbody) {
                PushTransform(rec.get());
                ApplyFields(rec.get());
            }
        // the static bodies of collider-only objects are pushed from their colliders' checks
        for (size_t i = 0; i < colliders.size(); ++i) CheckCollider(colliders[i].get());
        for (RelativeJoint2D* j : joints) CheckJoint(j);
        for (auto& rec : bodies)
            if (rec->massDirty) ApplyMass(rec.get());
    }

    // ---- the step ----

    void PrepareMoves(float dt) {
        for (auto& up : bodies) {
            Body2DRecord* rec = up.get();
            Rigidbody2D* rb = rec->rigidbody;
            if (!rb || (!rb->hasMoveTarget && !rb->hasMoveRotation)) continue;
            b2Body* b = rec->body;
            b2Vec2 target = rb->hasMoveTarget ? ToB2(rb->moveTarget) : b->GetPosition();
            float targetAngle = rb->hasMoveRotation ? rb->moveRotation * Mathf::Deg2Rad : b->GetAngle();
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
            rec->restoreVelocity = FromB2(b->GetLinearVelocity());
            rec->restoreAngularVelocity = b->GetAngularVelocity();
            if (rb->hasMoveTarget) b->SetLinearVelocity((1.0f / dt) * (target - b->GetPosition()));
            if (rb->hasMoveRotation) b->SetAngularVelocity((targetAngle - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
    }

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
            if (rb->hasMoveTarget) b->SetLinearVelocity(ToB2(rec->restoreVelocity));
            if (rb->hasMoveRotation) b->SetAngularVelocity(rec->restoreAngularVelocity);
            rb->hasMoveTarget = rb->hasMoveRotation = false;
        }
    }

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
            any = false;
            for (auto& up : bodies) {
                Body2DRecord* rec = up.get();
                if (!rec->rigidbody || rec->body->GetType() == b2_staticBody || !rec->body->IsEnabled()) continue;
                if (rec->transform->ChangeCount() == rec->seenChanges) continue;
                WritePose(rec->transform, rec->body->GetPosition(), rec->body->GetAngle());
                NoteWritten(rec);
                any = true;
            }
        }
    }

    TouchInfo MakeTouch(const Collider2DRecord* a, const Collider2DRecord* b, bool trigger) {
        TouchInfo t;
        t.serialA = a->serial;
        t.serialB = b->serial;
        t.trigger = trigger;
        if (IPhysics2DHandler::LiveCount() == 0) return t;  // the serials are all the book-keeping needs
        t.a = a->collider;
        t.b = b->collider;
        t.objectA = a->collider->GetObject();
        t.objectB = b->collider->GetObject();
        t.bodyObjectA = a->body->object;
        t.bodyObjectB = b->body->object;
        t.rigidbodyA = a->body->rigidbody;
        t.rigidbodyB = b->body->rigidbody;
        t.relativeVelocity = FromB2(b->body->body->GetLinearVelocity() - a->body->body->GetLinearVelocity());
        return t;
    }

    void CollectContacts() {
        bool detailed = IPhysics2DHandler::LiveCount() > 0;  // only handlers read the details
        for (b2Contact* c = b2.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            Collider2DRecord* ra = RecordOf(c->GetFixtureA());
            Collider2DRecord* rb = RecordOf(c->GetFixtureB());
            if (!ra || !rb || !ra->body || !rb->body) continue;
            bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
            TouchInfo t = MakeTouch(ra, rb, trigger);
            if (!detailed) {
                tracker.Add(std::move(t));
                continue;
            }
            auto began = beganVelocity.find(c);
            if (began != beganVelocity.end()) t.relativeVelocity = FromB2(began->second);
            if (!trigger) {
                b2WorldManifold wm;
                c->GetWorldManifold(&wm);
                t.pointCount = std::min(c->GetManifold()->pointCount, 2);
                for (int i = 0; i < t.pointCount; ++i)
                    t.points[i] = {FromB2(wm.points[i]), FromB2(wm.normal), wm.separations[i]};
            }
            tracker.Add(std::move(t));
        }
    }

    static bool Qualifies(const Body2DRecord* b) { return b->rigidbody != nullptr || b->moved; }

    // Box2D makes no contacts between two bodies that are not dynamic; triggers among
    // those (kinematic movers, dragged collider-only objects) are found here.
    void OverlapPass() {
        struct Query : b2QueryCallback {
            Impl* self = nullptr;
            Collider2DRecord* sensor = nullptr;
            bool ReportFixture(b2Fixture* f) override {
                b2Fixture* sf = sensor->fixture;
                if (f == sf || f->GetBody() == sf->GetBody() || f->GetBody()->GetType() == b2_dynamicBody) return true;
                Collider2DRecord* other = RecordOf(f);
                if (!other || !other->body) return true;
                if (other->trigger && other->serial < sensor->serial) return true;  // the lower serial asks
                if (!Qualifies(sensor->body) && !Qualifies(other->body)) return true;
                if (!b2TestOverlap(sf->GetShape(), 0, f->GetShape(), 0, sf->GetBody()->GetTransform(),
                                   f->GetBody()->GetTransform()))
                    return true;
                self->tracker.Add(self->MakeTouch(sensor, other, true));
                return true;
            }
        } q;
        q.self = this;
        for (auto& up : colliders) {
            Collider2DRecord* r = up.get();
            if (!r->fixture || !r->trigger || !r->body) continue;
            b2Body* b = r->fixture->GetBody();
            if (b->GetType() == b2_dynamicBody || !b->IsEnabled()) continue;
            q.sensor = r;
            b2.QueryAABB(&q, r->fixture->GetAABB(0));
        }
    }

    void Step(float dt) {
        Sync();
        PrepareMoves(dt);
        b2.Step(dt, kVelocityIterations, kPositionIterations);
        FinishMoves();
        WriteBack();
        CollectContacts();
        OverlapPass();
        beganVelocity.clear();
        notices.clear();
        tracker.Finish(notices, IPhysics2DHandler::LiveCount() > 0);
        // handlers may disable colliders, which files exits for the next step meanwhile
        std::vector<ContactTracker::Notice> batch;
        batch.swap(notices);
        delivery.Deliver(batch);
        batch.clear();
        if (notices.empty()) notices.swap(batch);  // keep the buffer
    }
};

// ---- system -----------------------------------------------------------------

Physics2DSystem::Physics2DSystem(World& world) : impl(std::make_unique<Impl>(world)) {}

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
    if (!(dt > 0) || !std::isfinite(dt)) return;
    impl->Step(dt);
    steps++;
}

size_t Physics2DSystem::TouchingPairCount() const { return impl->tracker.PairCount(); }

b2World* Physics2DSystem::B2World() const { return &impl->b2; }

detail::Collider2DRecord* Physics2DSystem::RecordOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2DRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// ---- registration -----------------------------------------------------------

void Physics2DSystem::Register(Collider2D* c) {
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
    impl->Detach(rec);
    impl->tracker.Forget(rec->serial);
    auto& p = impl->pending;
    p.erase(std::remove(p.begin(), p.end(), rec), p.end());
    auto& list = impl->colliders;
    size_t i = rec->index;
    c->record = nullptr;
    c->system = nullptr;
    if (i != list.size() - 1) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

void Physics2DSystem::Register(Rigidbody2D* rb) {
    if (rb->record) return;
    SceneObject* o = rb->GetObject();
    auto rec = std::make_unique<Body2DRecord>();
    rec->rigidbody = rb;
    rec->object = o;
    rec->objectId = o->InstanceId();
    rec->transform = o->GetTransform();
    ReadPose(rec->transform, rec->position, rec->angle, &rec->z);
    rec->seenChanges = rec->transform->ChangeCount();
    b2BodyDef def;
    def.type = ToB2(rb->bodyType);
    def.position = ToB2(rec->position);
    def.angle = rec->angle;
    def.linearVelocity = ToB2(rb->storedVelocity);
    def.angularVelocity = rb->storedAngularVelocity * Mathf::Deg2Rad;
    def.linearDamping = NonNegative(rb->linearDrag);
    def.angularDamping = NonNegative(rb->angularDrag);
    def.gravityScale = std::isfinite(rb->gravityScale) ? rb->gravityScale : 1.0f;
    def.fixedRotation = rb->fixedRotation;
    def.enabled = rb->simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    rec->body = impl->b2.CreateBody(&def);
    rec->applied = {rb->bodyType, rb->simulated, rb->useAutoMass, rb->mass,
                    rb->linearDrag, rb->angularDrag, rb->gravityScale, rb->fixedRotation};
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
    rb->storedVelocity = FromB2(b->GetLinearVelocity());
    rb->storedAngularVelocity = b->GetAngularVelocity() * Mathf::Rad2Deg;
    rb->hasMoveTarget = rb->hasMoveRotation = false;
    impl->DropJointsOn(b);
    WakeTouching(b);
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
    if (j->system) return;
    impl->joints.push_back(j);
    j->system = this;
}

void Physics2DSystem::Unregister(RelativeJoint2D* j) {
    if (j->system != this) return;
    impl->DestroyJoint(j);
    auto& js = impl->joints;
    js.erase(std::remove(js.begin(), js.end(), j), js.end());
    j->system = nullptr;
}

void Physics2DSystem::SyncBody(Rigidbody2D* rb) {
    impl->ProcessPending();
    Body2DRecord* rec = rb->record;
    if (!rec) return;
    impl->PushTransform(rec);
    impl->ApplyFields(rec);
    std::vector<Collider2DRecord*> own = rec->colliders;  // a check may move one elsewhere
    for (Collider2DRecord* r : own) impl->CheckCollider(r);
    if (rb->record == rec && rec->massDirty) impl->ApplyMass(rec);
}

void Physics2DSystem::TeleportBody(Rigidbody2D* rb, Vector2 position, float angle) {
    SyncBody(rb);
    Body2DRecord* rec = rb->record;
    if (!rec) return;
    rec->body->SetTransform(ToB2(position), angle);
    rec->body->SetAwake(true);
    impl->WakeAround(rec->body);
    WritePose(rec->transform, rec->body->GetPosition(), angle);
    impl->NoteWritten(rec);
}

bool Physics2DSystem::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || !a->record || !b->record) return false;
    return impl->tracker.IsTouching(a->record->serial, b->record->serial);
}

} // namespace eng

namespace {
[[maybe_unused]] const bool registered = [] {
    eng::World::RegisterSystem(100, [](eng::World& w) { return std::make_unique<eng::Physics2DSystem>(w); });
    return true;
}();
} // namespace
