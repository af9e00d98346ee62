#pragma once
// BaseVeskButtonEffect: a small animation a button tells about press and hover
// (a plain behaviour). The kinds tween `tweenTarget` (their own transform when
// empty) between a rest value, read once on first use or before the first
// frame, the hover value and the pressed value, over `duration` with EaseInOut.
// Disabling an effect that has read its rest value puts the target back at rest
// and stops its tween.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

class BaseVeskButtonEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> tweenTarget;
    float duration = 0.2f;
    bool mStarted = false;

    // The handlers, only while the effect is enabled.
    void OnPress(bool isPressed, bool isHover);
    void OnHover(bool isOver);

    virtual void OnPressHandle(bool /*isPressed*/, bool /*isHover*/) {}
    virtual void OnHoverHandle(bool /*isOver*/) {}

    void Start() override { EnsureRest(); }
    void OnDisable() override;

protected:
    // Reads the rest value once (the target defaults to the own transform).
    void EnsureRest();
    virtual void ReadRest(eng::Transform& target) = 0;
    virtual void BackToRest(eng::Transform& target) = 0;
};
