/*
 * Combines a scale tween and an alpha tween in one group; the target check is left to AddEffect,
 * which returns null without one.
 */
#include "game/tween/PopupMotion.h"

#include "game/tween/TweenAlpha.h"
#include "game/tween/TweenScale.h"

#include "engine/reflect/Reg.h"

using namespace eng;

void PopupMotion::OnInitEffectHandle() {
    SimpleMotion::OnInitEffectHandle();
    const bool in = motionType == MotionType::MoveIn;
    if (TweenScale* s = AddEffect<TweenScale>()) {
        // The full size is a fixed (1, 1, 0), not the target's own scale.
        s->from = in ? Vector3(0) : Vector3(1, 1, 0);
        s->to = in ? Vector3(1, 1, 0) : Vector3(0);
    }
    if (TweenAlpha* a = AddEffect<TweenAlpha>()) {
        a->from = in ? 0.0f : 1.0f;
        a->to = in ? 1.0f : 0.0f;
        // Only the alpha tween is overridden; the scale tween keeps what OnAddEffectHandle gave
        // it.
        a->duration = alphaDuration;
        a->animationCurve = alphaAnimationCurve;
    }
}

ENG_REGISTER(PopupMotion) {
    eng::Reg<PopupMotion, SimpleMotion>("PopupMotion")
        .Field("motionType", &PopupMotion::motionType)
        .Field("alphaAnimationCurve", &PopupMotion::alphaAnimationCurve)
        .Field("alphaDuration", &PopupMotion::alphaDuration);
}
