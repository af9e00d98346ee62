#pragma once
// Reads Box2D's touching contacts after a step into the ContactTracker, with the
// details (contact points, relative velocity) only when a handler listens.
// Internal to engine/physics.

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"

#include <unordered_map>

class b2Contact;
class b2World;

namespace eng::detail {

struct Collider2DRecord;

class ContactCollector {
public:
    // One touching pair; without listening handlers only the serials are filled.
    static TouchInfo MakeTouch(const Collider2DRecord* a, const Collider2DRecord* b, bool trigger);
    // From the contact listener, during the step: the bodies' velocities as a contact begins.
    void Began(b2Contact* c);
    void Ended(b2Contact* c);
    // Every touching contact of the world into the tracker; forgets this step's beginnings.
    void Collect(b2World& world, ContactTracker& tracker);

private:
    std::unordered_map<const b2Contact*, Vector2> beganVelocity;  // b's velocity minus a's
};

} // namespace eng::detail
