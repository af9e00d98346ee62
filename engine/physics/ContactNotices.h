#pragma once
// Hands the enter / stay / exit notices of one physics step to the
// IPhysics2DHandler behaviours on both sides of each pair.

#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class Behaviour;
class IPhysics2DHandler;
class SceneObject;

class ContactNotices {
public:
    // For each notice, side a then side b: every active, enabled handler behaviour on the
    // collider's object and on its body's object. Safe against handlers that destroy,
    // disable or move anything, including the objects of later notices.
    void Deliver(const std::vector<ContactTracker::Notice>& notices);

private:
    struct Receiver {
        Ref<Behaviour> behaviour;
        IPhysics2DHandler* handler = nullptr;  // the same object, valid while behaviour is
    };
    // An object's handlers, kept while its list of components stays the same.
    struct Entry {
        std::vector<std::pair<uint32_t, uint32_t>> components;  // slot and generation of each
        std::vector<Receiver> receivers;
        int64_t lastUse = 0;
    };
    const std::vector<Receiver>& ReceiversOf(SceneObject* o);
    void Side(const ContactTracker::Notice& n, bool sideA);

    std::unordered_map<uint64_t, Entry> cache;  // by object instance id
    std::vector<Receiver> scratch;
    Collision2D collision;
    int64_t deliveries = 0;
};

} // namespace eng
