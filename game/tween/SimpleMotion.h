#pragma once
// SimpleMotion: a tween motion whose tweens all share one curve, duration and
// delay, copied into each tween as it is created (the curve is shared, not copied).

#include "game/tween/BaseTweenMotion.h"
#include "game/tween/TweenCurve.h"

class SimpleMotion : public BaseTweenMotion {
public:
    TweenCurve animationCurve = IdentityTweenCurve();
    float duration = 1;
    float delay = 0;

protected:
    void OnAddEffectHandle(VeskTweener* tweener) override;
};
