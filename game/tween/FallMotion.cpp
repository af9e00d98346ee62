/*
 * Reads the target's place and the screen height once, at creation, and builds a position tween
 * and an alpha tween from them. MoveOut uses the same ends swapped.
 */
#include "game/tween/FallMotion.h"

#include "game/tween/TweenAlpha.h"
#include "game/tween/TweenPosition.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

#include <cstdio>

using namespace eng;

void FallMotion::OnInitEffectHandle() {
    SimpleMotion::OnInitEffectHandle();
    SceneObject* target = tweenTarget.Get();
    if (!target) return;
    const bool in = motionType == MotionType::MoveIn;
    const Vector3 world = target->GetTransform()->Position();
    char at[64];
    std::snprintf(at, sizeof at, "(%.2f, %.2f)", world.x, world.y);
    Log::Info(at, this);
    // For a target at (200, 300) on a screen 1920 high, MoveIn runs from (200, 1920, 0) to (200,
    // 300, 0).
    const Vector3 home(world.x, world.y, 0), top(world.x, (float)Screen::Height(), 0);
    if (TweenPosition* p = AddEffect<TweenPosition>()) {
        p->from = in ? top : home;
        p->to = in ? home : top;
    }
    if (TweenAlpha* a = AddEffect<TweenAlpha>()) {
        a->from = in ? 0.0f : 1.0f;
        a->to = in ? 1.0f : 0.0f;
        // Set after AddEffect has run OnAddEffectHandle, so these values replace whatever duration
        // and curve that gave the alpha tween.
        a->duration = alphaDuration;
        a->animationCurve = alphaAnimationCurve;
    }
}

ENG_REGISTER(FallMotion) {
    eng::Reg<FallMotion, SimpleMotion>("FallMotion")
        .Field("motionType", &FallMotion::motionType)
        .Field("alphaAnimationCurve", &FallMotion::alphaAnimationCurve)
        .Field("alphaDuration", &FallMotion::alphaDuration);
}
