#pragma once
// FollowTarget: after all per-frame calls, while enabled and the target
// exists, moves its object towards the target's world position + offset by a
// lerp of moveSpeed x frame time (clamped to 0..1) on each followed axis.

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class FollowTarget : public BaseObject {
public:
    eng::Ref<eng::SceneObject> target;  // set from outside
    float moveSpeed = 10;
    eng::Vector3 offset{0, 0, 0};
    bool followX = true, followY = true, followZ = true;

    void SetOffset(eng::Vector3 value) { offset = value; }
    // offset := own world position - target's world position (no jump when following starts).
    void SetOffesetToCurOffset();
    // offset := own local position.
    void SetStartToCurrentValue();
    void SetOffsetZero() { offset = {0, 0, 0}; }

    void LateUpdate() override;
};
