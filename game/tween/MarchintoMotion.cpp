/*
 * Slides the target between its resting place and a point one screen size away from the origin.
 * OffScreenPoint is static, and PullMotion uses it too.
 */
#include "game/tween/MarchintoMotion.h"

#include "game/tween/TweenPosition.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

using namespace eng;

Vector3 MarchintoMotion::OffScreenPoint(VeskDirection dir, Vector3 home) {
    const float w = (float)Screen::Width(), h = (float)Screen::Height();
    switch (dir) {
    // Only the axis of travel is replaced: on a screen 1080 wide, home (100, 50) gives (-1080, 50,
    // 0).
    case VeskDirection::left: return {-w, home.y, 0};
    case VeskDirection::right: return {w, home.y, 0};
    case VeskDirection::up: return {home.x, h, 0};
    case VeskDirection::down: return {home.x, -h, 0};
    case VeskDirection::none: break;
    }
    // With no direction both ends are equal, so the target stays at home for the whole tween.
    return {home.x, home.y, 0};
}

void MarchintoMotion::OnInitEffectHandle() {
    SimpleMotion::OnInitEffectHandle();
    SceneObject* target = tweenTarget.Get();
    if (!target) return;
    // The local position is read here, unlike in PullMotion, which starts from the world position.
    const Vector3 local = target->GetTransform()->LocalPosition();
    const Vector3 home(local.x, local.y, 0), away = OffScreenPoint(fromDirection, home);
    if (TweenPosition* p = AddEffect<TweenPosition>()) {
        const bool in = motionType == MotionType::MoveIn;
        p->from = in ? away : home;
        p->to = in ? home : away;
    }
}

ENG_REGISTER(MarchintoMotion) {
    eng::Reg<MarchintoMotion, SimpleMotion>("MarchintoMotion")
        .Field("motionType", &MarchintoMotion::motionType)
        .Field("fromDirection", &MarchintoMotion::fromDirection);
}
