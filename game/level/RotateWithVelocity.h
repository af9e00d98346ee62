#pragma once
// RotateWithVelocity: tilts its object with the classic strip's speed: every
// frame the goal is a z turn of the drag's inertia speed (its finger travel
// while that is 0), clamped to +-maxRotateAngle (negated for Right), blended in
// by frame time x rotateSpeed. A speed of startScaleMinVelocity or more plays
// scaleEffect once, again only after FinishEffect. Without sceneDragInput it
// logs once and stays still.

#include "game/core/BaseObject.h"
#include "game/level/SceneDragInput.h"
#include "game/tween/VeskPlayTween.h"

class RotateWithVelocity : public BaseObject {
public:
    enum class Direction { Left = 0, Right = 1 };

    float rotateSpeed = 5;
    float maxRotateAngle = 2;
    float startScaleMinVelocity = 25;
    Direction rotateDirection = Direction::Left;
    eng::Ref<VeskPlayTween> scaleEffect;
    eng::Ref<SceneDragInput> sceneDragInput;
    float rotateAngle = 0;  // state
    bool canScale = true;   // state

    void Update() override;
    void FinishEffect() { canScale = true; }

private:
    bool warned = false;
};
