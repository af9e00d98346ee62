#pragma once
// Hands the enter / stay / exit notices of one physics step to the
// IPhysics2DHandler behaviours on both sides of each pair.

#include "engine/physics/ContactTracker.h"

#include <vector>

namespace eng {

// For each notice, side a then side b: every active, enabled handler behaviour on the
// collider's object and on its body's object. Safe against handlers that destroy,
// disable or move anything, including the objects of later notices.
void DeliverContactNotices(const std::vector<ContactTracker::Notice>& notices);

} // namespace eng
