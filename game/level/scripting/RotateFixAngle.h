#pragma once
// RotateFixAngle: Rotate turns `target` by `angle` degrees about z from its
// whole-degree angle, by a rotation tween of `duration`, with an optional pop of
// scale (to 1.1 over half the time, then back), and plays rotateAudio. Further
// calls are ignored until the rotation tween on this component's own object
// finishes (RotateFinish), which runs onFinishRotateHandles. When target is
// another object, its tween does not re-arm the control.

#include "game/audio/AudioId.h"
#include "game/core/EventDelegate.h"
#include "game/tween/TweenRotation.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class RotateFixAngle : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;  // empty: its own transform
    float angle = 0;                   // degrees per step
    float duration = 0.5f;
    bool needScale = false;
    EventDelegate::List onFinishRotateHandles;
    AudioId rotateAudio = AudioId::None;
    // state
    float startAngle = 0;
    float scaleDuration = 0;
    bool canRotate = true;
    eng::Vector3 targetAngle{0};
    eng::Vector3 resetScale{1};
    eng::Ref<TweenRotation> tr;

    void Start() override;
    void Rotate();
    void RotateFinish();
    void ResetScale();
};
