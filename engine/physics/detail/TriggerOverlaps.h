#pragma once
// Box2D makes no contacts between two bodies that are not dynamic; triggers
// among those (kinematic movers, dragged collider-only objects) are found here.
// Internal to engine/physics.

#include "engine/physics/detail/Physics2DRecords.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng::detail {

// Calls `found(sensor, other)` once for every overlapping pair in which a trigger and
// the other shape both sit on non-dynamic bodies and at least one of the two bodies
// has a Rigidbody2D or is a collider-only body that has moved.
void FindTriggerOverlaps(const std::vector<std::unique_ptr<Collider2DRecord>>& colliders,
                         const std::function<void(const Collider2DRecord*, const Collider2DRecord*)>& found);

} // namespace eng::detail
