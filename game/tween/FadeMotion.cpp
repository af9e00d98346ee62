/*
 * Adds a single alpha tween between the two registered values; without a target AddEffect returns
 * null and nothing is set.
 */
#include "game/tween/FadeMotion.h"

#include "game/tween/TweenAlpha.h"

#include "engine/reflect/Reg.h"

void FadeMotion::OnInitEffectHandle() {
    SimpleMotion::OnInitEffectHandle();
    if (TweenAlpha* t = AddEffect<TweenAlpha>()) {
        t->from = from;
        t->to = to;
    }
}

ENG_REGISTER(FadeMotion) {
    eng::Reg<FadeMotion, SimpleMotion>("FadeMotion").Field("from", &FadeMotion::from).Field("to", &FadeMotion::to);
}
