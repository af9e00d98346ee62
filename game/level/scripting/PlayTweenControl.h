#pragma once
// PlayTweenControl: the tween group on its own object plays forward when the
// value reaches triggerValue and backward when it falls below again, once per
// crossing (looked at every frame).

#include "game/core/BaseObjControl.h"
#include "game/tween/VeskPlayTween.h"

class PlayTweenControl : public BaseObjControl {
public:
    float triggerValue = 0;
    eng::Ref<VeskPlayTween> playTween;  // state
    float currentInterValue = 0;        // state
    bool isPlayTween = false;           // state

    void OnEnable() override;
    void OnStart() override;
    void SetInterValue(float value) override;
    void Update() override;
};
