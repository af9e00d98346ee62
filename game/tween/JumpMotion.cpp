/*
 * Pairs a vertical drop with a horizontal squeeze, two tweens in one group, so the motion finishes
 * when both have. The ends are worked out once, at creation.
 */
#include "game/tween/JumpMotion.h"

#include "game/tween/TweenPosition.h"
#include "game/tween/TweenScale.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

using namespace eng;

void JumpMotion::OnInitEffectHandle() {
    SimpleMotion::OnInitEffectHandle();
    SceneObject* target = tweenTarget.Get();
    if (!target) return;
    const bool in = motionType == MotionType::MoveIn;
    const Vector3 world = target->GetTransform()->Position();
    const Vector3 home(world.x, world.y, 0), top(world.x, (float)Screen::Height(), 0);
    if (TweenPosition* p = AddEffect<TweenPosition>()) {
        p->from = in ? top : home;
        p->to = in ? home : top;
    }
    const float s = target->GetTransform()->LocalScale().y;
    if (TweenScale* t = AddEffect<TweenScale>()) {
        // A target with y scale 2 goes from (1.5, 2, 0) to (1, 2, 0) on MoveIn; x settles at 1
        // whatever the target's own x scale was.
        t->from = in ? Vector3(1.5f, s, 0) : Vector3(1, s, 0);
        t->to = in ? Vector3(1, s, 0) : Vector3(1.5f, s, 0);
    }
}

ENG_REGISTER(JumpMotion) { eng::Reg<JumpMotion, SimpleMotion>("JumpMotion").Field("motionType", &JumpMotion::motionType); }
