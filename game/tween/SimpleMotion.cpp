/*
 * Hands each tween the motion's curve, duration and delay, and registers those three fields with
 * reflection.
 */
#include "game/tween/SimpleMotion.h"

#include "engine/reflect/Reg.h"

void SimpleMotion::OnAddEffectHandle(VeskTweener* tweener) {
    // The base goes first, so the three values below stand whatever it sets.
    BaseTweenMotion::OnAddEffectHandle(tweener);
    tweener->animationCurve = animationCurve;
    tweener->duration = duration;
    tweener->delay = delay;
}

ENG_REGISTER(SimpleMotion) {
    eng::Reg<SimpleMotion, BaseTweenMotion>("SimpleMotion")
        .Field("animationCurve", &SimpleMotion::animationCurve)
        .Field("duration", &SimpleMotion::duration)
        .Field("delay", &SimpleMotion::delay);
}
