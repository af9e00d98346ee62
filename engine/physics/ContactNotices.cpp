#include "engine/physics/ContactNotices.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/IPhysics2DHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace eng {
namespace {

struct Receiver {
    Ref<Behaviour> behaviour;
    IPhysics2DHandler* handler;
};

// Handlers per object, gathered once per delivery.
class ReceiverCache {
public:
    const std::vector<Receiver>& Of(SceneObject* o) {
        auto [it, fresh] = byObject.try_emplace(o->InstanceId());
        if (fresh)
            for (const auto& c : o->Components())
                if (auto* h = dynamic_cast<IPhysics2DHandler*>(c.get()))
                    if (auto* b = dynamic_cast<Behaviour*>(c.get())) it->second.push_back({b, h});
        return it->second;
    }

private:
    std::unordered_map<uint64_t, std::vector<Receiver>> byObject;
};

bool Listening(const Receiver& r) {
    Behaviour* b = r.behaviour.Get();
    return b && b->IsActiveAndEnabled() && !b->IsDestroyRequested();
}

Collision2D MakeCollision(const TouchInfo& t, bool sideA, ContactTracker::Phase phase) {
    Collision2D c;
    c.collider = sideA ? t.b : t.a;
    c.selfCollider = sideA ? t.a : t.b;
    c.rigidbody = sideA ? t.rigidbodyB : t.rigidbodyA;
    c.selfRigidbody = sideA ? t.rigidbodyA : t.rigidbodyB;
    c.relativeVelocity = sideA ? t.relativeVelocity : -t.relativeVelocity;
    if (phase != ContactTracker::Phase::Exit)
        for (int i = 0; i < t.pointCount; ++i) {
            ContactPoint2D p = t.points[i];
            // stored normals point from a to b; the receiver wants them pointing at itself
            if (sideA) p.normal = -p.normal;
            c.contacts.push_back(p);
        }
    return c;
}

void Call(IPhysics2DHandler* h, const ContactTracker::Notice& n, bool sideA, const Collision2D* collision) {
    using Phase = ContactTracker::Phase;
    if (n.touch.trigger) {
        Collider2D* other = (sideA ? n.touch.b : n.touch.a).Get();
        switch (n.phase) {
            case Phase::Enter: h->OnTriggerEnter2D(other); break;
            case Phase::Stay: h->OnTriggerStay2D(other); break;
            case Phase::Exit: h->OnTriggerExit2D(other); break;
        }
    } else {
        switch (n.phase) {
            case Phase::Enter: h->OnCollisionEnter2D(*collision); break;
            case Phase::Stay: h->OnCollisionStay2D(*collision); break;
            case Phase::Exit: h->OnCollisionExit2D(*collision); break;
        }
    }
}

void DeliverSide(const ContactTracker::Notice& n, bool sideA, ReceiverCache& cache) {
    const TouchInfo& t = n.touch;
    SceneObject* objects[2] = {(sideA ? t.objectA : t.objectB).Get(), (sideA ? t.bodyObjectA : t.bodyObjectB).Get()};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    std::vector<Receiver> receivers;
    for (SceneObject* o : objects) {
        if (!o || !o->ActiveInHierarchy() || o->IsDestroyRequested()) continue;
        for (const Receiver& r : cache.Of(o))
            if (Listening(r)) receivers.push_back(r);
    }
    if (receivers.empty()) return;
    Collision2D collision;
    if (!t.trigger) collision = MakeCollision(t, sideA, n.phase);
    for (const Receiver& r : receivers)
        if (Listening(r)) Call(r.handler, n, sideA, &collision);
}

} // namespace

void DeliverContactNotices(const std::vector<ContactTracker::Notice>& notices) {
    if (IPhysics2DHandler::LiveCount() == 0) return;
    ReceiverCache cache;
    for (const auto& n : notices) {
        DeliverSide(n, true, cache);
        DeliverSide(n, false, cache);
    }
}

} // namespace eng
