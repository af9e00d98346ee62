/*
 * Delivers a step's contact notices to the handler behaviours. Deliver takes each notice once per
 * side; Side gathers the listening receivers of the collider's object and its body's object, and
 * Call picks the handler method by trigger flag and phase. Receivers come from a per-object cache
 * that is rebuilt when the component list changes. The scratch list and the collision are members
 * reused from side to side, so one delivery must not start inside another.
 */
#include "engine/physics/ContactNotices.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/IPhysics2DHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {

using Phase = ContactTracker::Phase;

bool Listening(Behaviour* b) { return b && b->IsActiveAndEnabled() && !b->IsDestroyRequested(); }

void FillCollision(Collision2D& c, const TouchInfo& t, bool sideA, Phase phase) {
    // The same c serves one side after another, so this must come before the return for exits, or
    // an exit would show an earlier pair's contacts.
    c.contacts.clear();
    c.collider = sideA ? t.b : t.a;
    c.selfCollider = sideA ? t.a : t.b;
    c.rigidbody = sideA ? t.rigidbodyB : t.rigidbodyA;
    c.selfRigidbody = sideA ? t.rigidbodyA : t.rigidbodyB;
    // Stored as b minus a, which is already other minus self for side a; side b needs the opposite
    // sign.
    c.relativeVelocity = sideA ? t.relativeVelocity : -t.relativeVelocity;
    if (phase == Phase::Exit) return;
    for (int i = 0; i < t.pointCount; ++i) {
        ContactPoint2D p = t.points[i];
        // stored normals point from a to b; the receiver wants them pointing at itself
        if (sideA) p.normal = -p.normal;
        c.contacts.push_back(p);
    }
}

void Call(IPhysics2DHandler* h, const ContactTracker::Notice& n, bool sideA, const Collision2D& collision) {
    if (n.touch.trigger) {
        // Looked up for each call, since a handler called earlier may have destroyed the other
        // collider.
        Collider2D* other = (sideA ? n.touch.b : n.touch.a).Get();
        switch (n.phase) {
            case Phase::Enter: h->OnTriggerEnter2D(other); break;
            case Phase::Stay: h->OnTriggerStay2D(other); break;
            case Phase::Exit: h->OnTriggerExit2D(other); break;
        }
    } else {
        switch (n.phase) {
            case Phase::Enter: h->OnCollisionEnter2D(collision); break;
            case Phase::Stay: h->OnCollisionStay2D(collision); break;
            case Phase::Exit: h->OnCollisionExit2D(collision); break;
        }
    }
}

} // namespace

const std::vector<ContactNotices::Receiver>& ContactNotices::ReceiversOf(SceneObject* o) {
    Entry& e = cache[o->InstanceId()];
    e.lastUse = deliveries;
    const auto& comps = o->Components();
    // Slot and generation are compared together, so a new component in a reused slot still counts
    // as a change.
    bool same = e.components.size() == comps.size();
    for (size_t i = 0; same && i < comps.size(); ++i)
        same = e.components[i].first == comps[i]->SlotIndex() && e.components[i].second == comps[i]->SlotGeneration();
    if (same) return e.receivers;
    e.components.clear();
    e.receivers.clear();
    for (const auto& c : comps) {
        e.components.push_back({c->SlotIndex(), c->SlotGeneration()});
        if (auto* h = dynamic_cast<IPhysics2DHandler*>(c.get()))
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) e.receivers.push_back({b, h});
    }
    return e.receivers;
}

void ContactNotices::Side(const ContactTracker::Notice& n, bool sideA) {
    const TouchInfo& t = n.touch;
    SceneObject* objects[2] = {(sideA ? t.objectA : t.objectB).Get(), (sideA ? t.bodyObjectA : t.bodyObjectB).Get()};
    // When the body sits on the collider's own object, its handlers would otherwise be called
    // twice.
    if (objects[1] == objects[0]) objects[1] = nullptr;
    scratch.clear();
    for (SceneObject* o : objects) {
        if (!o || !o->ActiveInHierarchy() || o->IsDestroyRequested()) continue;
        // Receivers are copied out before any handler runs. Listening is asked again before each
        // call, so a behaviour disabled by an earlier handler is passed over.
        for (const Receiver& r : ReceiversOf(o))
            if (Listening(r.behaviour.Get())) scratch.push_back(r);
    }
    if (scratch.empty()) return;
    if (!t.trigger) FillCollision(collision, t, sideA, n.phase);
    // handlers cannot start another delivery, so the list stays put while they run
    for (const Receiver& r : scratch)
        if (Listening(r.behaviour.Get())) Call(r.handler, n, sideA, collision);
}

void ContactNotices::Deliver(const std::vector<ContactTracker::Notice>& notices) {
    // Counts even when nobody listens, as it is the clock of the cache. At delivery 512 an entry
    // last used at 255 is dropped (257 ago), while one used at 256 stays.
    deliveries++;
    if (IPhysics2DHandler::LiveCount() > 0)
        for (const auto& n : notices) {
            Side(n, true);
            Side(n, false);
        }
    // forget objects not heard of for a while (most of them are gone)
    if (deliveries % 256 == 0)
        for (auto it = cache.begin(); it != cache.end();)
            it = deliveries - it->second.lastUse > 256 ? cache.erase(it) : std::next(it);
}

} // namespace eng
