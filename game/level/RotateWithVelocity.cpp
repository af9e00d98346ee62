/*
 * Reads the drag's speed or travel each frame and eases this object's rotation towards the
 * matching tilt. The same speed also triggers a one-shot effect, which canScale holds back until
 * FinishEffect rearms it.
 */
#include "game/level/RotateWithVelocity.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

void RotateWithVelocity::Update() {
    SceneDragInput* drag = sceneDragInput.Get();
    if (!drag) {
        level::WarnOnce(warned, this, "RotateWithVelocity", "no sceneDragInput; nothing tilts");
        return;
    }
    const float v = drag->MoveVelocity();
    rotateAngle = v != 0 ? v : drag->MoveDisY();
    // Tests the raw speed in either direction, before the clamp below: with the defaults a speed
    // of 30 passes 25 here, yet tilts by just 2 degrees.
    if (std::fabs(v) >= startScaleMinVelocity && canScale) {
        canScale = false;
        if (VeskPlayTween* s = scaleEffect.Get()) s->Play(true);
    }
    rotateAngle = std::clamp(rotateAngle, -maxRotateAngle, maxRotateAngle);
    const float z = rotateDirection == Direction::Right ? -rotateAngle : rotateAngle;
    const eng::Quaternion goal = eng::VecMath::Euler({0, 0, z});
    // Capped at 1 so a long frame lands on the goal instead of overshooting: at speed 5, 0.02 s
    // blends 0.1, and 0.2 s or more blends fully.
    const float k = std::min(eng::Time::DeltaTime() * rotateSpeed, 1.0f);
    const eng::Quaternion cur = GetTransform()->Rotation();
    GetTransform()->SetRotation(eng::VecMath::Lerp(cur, goal, k));
}

ENG_REGISTER(RotateWithVelocity) {
    eng::RegisterEnum<RotateWithVelocity::Direction>("RotateWithVelocity.Direction", {{"Left", 0}, {"Right", 1}});
    eng::Reg<RotateWithVelocity, BaseObject>("RotateWithVelocity")
        .Field("rotateSpeed", &RotateWithVelocity::rotateSpeed)
        .Field("maxRotateAngle", &RotateWithVelocity::maxRotateAngle)
        .Field("startScaleMinVelocity", &RotateWithVelocity::startScaleMinVelocity)
        .Field("rotateDirection", &RotateWithVelocity::rotateDirection)
        .Field("scaleEffect", &RotateWithVelocity::scaleEffect)
        .Field("sceneDragInput", &RotateWithVelocity::sceneDragInput)
        .Method("FinishEffect", &RotateWithVelocity::FinishEffect);
}
