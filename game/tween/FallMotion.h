#pragma once
// FallMotion: the target drops from the top of the screen (its world x, y = H,
// the screen height in pixels) to its own world (x, y) while its alpha rises
// (MoveIn), or rises back and fades out (MoveOut). The position tween writes the
// local position; the alpha tween has its own duration and curve.

#include "game/tween/SimpleMotion.h"

class FallMotion : public SimpleMotion {
public:
    MotionType motionType = MotionType::MoveIn;
    TweenCurve alphaAnimationCurve = IdentityTweenCurve();
    float alphaDuration = 0.4f;

protected:
    void OnInitEffectHandle() override;
};
