/*
 * Adds one scale tween between two registered vectors, used exactly as given; the target's current
 * scale is not read.
 */
#include "game/tween/ScaleMotion.h"

#include "game/tween/TweenScale.h"

#include "engine/reflect/Reg.h"

void ScaleMotion::OnInitEffectHandle() {
    SimpleMotion::OnInitEffectHandle();
    if (TweenScale* t = AddEffect<TweenScale>()) {
        t->from = fromScale;
        t->to = toScale;
    }
}

ENG_REGISTER(ScaleMotion) {
    eng::Reg<ScaleMotion, SimpleMotion>("ScaleMotion").Field("fromScale", &ScaleMotion::fromScale).Field("toScale", &ScaleMotion::toScale);
}
