/*
 * Turns Box2D's contact list into touches for the tracker. During a step, Began stores the
 * relative velocity of each new contact under the contact's address, and Ended drops it again.
 * Collect, run after the step, walks the world's contacts, prefers that stored velocity over the
 * current one and then empties the map. With no live handler, Began stores nothing and Collect
 * passes on bare serial pairs with the trigger flag.
 */
#include "engine/physics/detail/ContactCollector.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/IPhysics2DHandler.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/detail/Physics2DRecords.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace eng::detail {
namespace {

Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

} // namespace

TouchInfo ContactCollector::MakeTouch(const Collider2DRecord* a, const Collider2DRecord* b, bool trigger) {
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
    // This is the velocity at the time of the call. When Collect calls after a step, the solver
    // may already have changed it, which is why Collect replaces it for contacts that have just
    // begun.
    t.relativeVelocity = FromB2(b->body->body->GetLinearVelocity() - a->body->body->GetLinearVelocity());
    return t;
}

void ContactCollector::Began(b2Contact* c) {
    if (IPhysics2DHandler::LiveCount() == 0) return;  // nobody will read it
    b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocity();
    b2Vec2 vb = c->GetFixtureB()->GetBody()->GetLinearVelocity();
    beganVelocity[c] = FromB2(vb - va);
}

// Box2D can reuse a contact's memory once the contact is gone, so an entry left here could be
// matched to an unrelated later contact. Erasing an absent key does nothing.
void ContactCollector::Ended(b2Contact* c) { beganVelocity.erase(c); }

void ContactCollector::Collect(b2World& world, ContactTracker& tracker) {
    bool detailed = IPhysics2DHandler::LiveCount() > 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists pairs whose bounding boxes overlap while the shapes do not touch.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2DRecord* ra = Physics2DSystem::RecordOf(c->GetFixtureA());
        Collider2DRecord* rb = Physics2DSystem::RecordOf(c->GetFixtureB());
        if (!ra || !rb || !ra->body || !rb->body) continue;
        bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        if (!detailed) {
            tracker.AddKey(ra->serial, rb->serial, trigger);
            continue;
        }
        TouchInfo t = MakeTouch(ra, rb, trigger);
        if (detailed) {
            auto began = beganVelocity.find(c);
            if (began != beganVelocity.end()) t.relativeVelocity = began->second;
            if (!trigger) {
                b2WorldManifold wm;
                c->GetWorldManifold(&wm);
                t.pointCount = std::min(c->GetManifold()->pointCount, 2);
                for (int i = 0; i < t.pointCount; ++i)
                    t.points[i] = {FromB2(wm.points[i]), FromB2(wm.normal), wm.separations[i]};
            }
        }
        tracker.Add(std::move(t));
    }
    beganVelocity.clear();
}

} // namespace eng::detail
