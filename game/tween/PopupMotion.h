#pragma once
// PopupMotion: the target grows from nothing to (1, 1, 0) while its alpha rises
// from 0 to 1 (MoveIn), or shrinks and fades out (MoveOut). The alpha tween has
// its own duration and curve.

#include "game/tween/SimpleMotion.h"

class PopupMotion : public SimpleMotion {
public:
    MotionType motionType = MotionType::MoveIn;
    TweenCurve alphaAnimationCurve = IdentityTweenCurve();
    float alphaDuration = 0.4f;

protected:
    void OnInitEffectHandle() override;
};
