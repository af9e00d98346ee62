/*
 * Joins a slide from a chosen side with a change of x scale. Both tweens take their ends from the
 * target as it stands at creation, and MoveOut swaps them.
 */
#include "game/tween/PullMotion.h"

#include "game/tween/MarchintoMotion.h"
#include "game/tween/TweenPosition.h"
#include "game/tween/TweenScale.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

using namespace eng;

void PullMotion::OnInitEffectHandle() {
    SimpleMotion::OnInitEffectHandle();
    SceneObject* target = tweenTarget.Get();
    if (!target) return;
    const bool in = motionType == MotionType::MoveIn;
    const Vector3 world = target->GetTransform()->Position();
    // OffScreenPoint keeps the other coordinate: from above on a screen 1920 high, home (200, 300)
    // gives (200, 1920, 0).
    const Vector3 home(world.x, world.y, 0), away = MarchintoMotion::OffScreenPoint(fromDirection, home);
    if (TweenPosition* p = AddEffect<TweenPosition>()) {
        p->from = in ? away : home;
        p->to = in ? home : away;
    }
    const float s = target->GetTransform()->LocalScale().y;
    if (TweenScale* t = AddEffect<TweenScale>()) {
        // The target's y scale is held at both ends, so only x changes during the tween.
        t->from = in ? Vector3(1.5f, s, 0) : Vector3(1, s, 0);
        t->to = in ? Vector3(1, s, 0) : Vector3(1.5f, s, 0);
    }
}

ENG_REGISTER(PullMotion) {
    eng::Reg<PullMotion, SimpleMotion>("PullMotion")
        .Field("motionType", &PullMotion::motionType)
        .Field("fromDirection", &PullMotion::fromDirection);
}
