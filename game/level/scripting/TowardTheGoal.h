#pragma once
// TowardTheGoal: every frame while both targets exist, turns the object's local
// z angle so that its downward axis points at the midpoint of the two (world
// x, y): 180 - atan2(dx, dy) in degrees; a goal straight above gives 180.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

class TowardTheGoal : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> target;
    eng::Ref<eng::SceneObject> target2;
    eng::Vector2 targetVector{0};  // state: the last goal point
    eng::Vector2 veskVector{0};    // state: own position

    void Update() override;
};
