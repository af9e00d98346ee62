#pragma once
// SelfIntoLeft: slides `target` sideways by the width of weightReference's
// bounds (Enter, the on-action: to local (initX + w, 0, 0) for left, (initX - w,
// 0, 0) for right) and back to where it stood at start (Exit, the off-action),
// by position tweens of `duration`; duration seconds after Exit the delayed call
// "OnCompleteExitHandle" runs OnExitCompleteHandles. A missing target or
// reference is logged once and nothing slides.

#include "game/core/EventDelegate.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/physics/BoxCollider2D.h"

class SelfIntoLeft : public TriggerObject {
public:
    enum class Direction { left = 0, right = 1 };

    eng::Ref<eng::SceneObject> target;
    eng::Ref<eng::BoxCollider2D> weightReference;
    float duration = 0;
    Direction direction = Direction::left;
    EventDelegate::List OnExitCompleteHandles;
    eng::Vector3 targerPos{0};  // state
    eng::Vector3 initPos{0};    // state
    float initX = 0;            // state

    void OnStart() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void Enter();
    void Exit();
    void OnCompleteExitHandle();

private:
    bool warned = false;
};
