/*
 * Turns the target about z one step per call. RotateUntilMax reads the current angles, refuses
 * while the last step is short of targetAngle, settles the sign of the step, then begins the tween
 * and the sound. Start records the angles that the arrival check and the swing compare against, so
 * it has to run before the first step.
 */
#include "game/level/scripting/RotateAngle.h"

#include "game/level/scripting/LevelLog.h"
#include "game/tween/TweenRotation.h"

#include "engine/reflect/Reg.h"

#include <cmath>

namespace {
constexpr float kArrived = 0.01f;
} // namespace

void RotateAngle::Start() {
    if (eng::Transform* t = target.Get()) initAngle = targetAngle = t->EulerAngles();
}

void RotateAngle::RotateUntilMax() {
    eng::Transform* t = target.Get();
    if (!t) {
        level::WarnOnce(warned, this, "RotateAngle", "no target; nothing turns");
        return;
    }
    const eng::Vector3 cur = t->EulerAngles();
    const eng::Vector3 d = cur - targetAngle;
    // If a goal of 370 is read back as 10, dist is 360; the upper bound below lets that count as
    // arrived, since it is the same orientation.
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The previous step still runs. Angles read back from the rotation drift by a
    // few millionths of a degree, so "arrived" allows 0.01 degrees.
    if (dist > kArrived && dist < 360 - kArrived) return;
    if (!loop) {
        if (std::fabs(cur.z - maxAngle) <= 1) return;
    } else if (!isReverse) {
        // rotateAngle itself changes sign at a turn, so sizes are compared by absolute value, and
        // isReverse tells which end is being approached.
        if (std::fabs(maxAngle - cur.z) <= std::fabs(rotateAngle)) {
            rotateAngle = -rotateAngle;
            isReverse = true;
        }
    } else if (std::fabs(initAngle.z - cur.z) <= std::fabs(rotateAngle)) {
        rotateAngle = -rotateAngle;
        isReverse = false;
    }
    // The goal is not wrapped: from 350 a step of 20 gives 370. The x and y angles are carried
    // over unchanged.
    targetAngle = cur + eng::Vector3(0, 0, rotateAngle);
    TweenRotation::Begin(t->GetObject(), druation, cur, targetAngle);
    if (PlayAudio* a = rotateAudio.Get()) a->AudioPlay();
}

ENG_REGISTER(RotateAngle) {
    eng::Reg<RotateAngle, eng::Behaviour>("RotateAngle")
        .Field("target", &RotateAngle::target)
        .Field("maxAngle", &RotateAngle::maxAngle)
        .Field("rotateAngle", &RotateAngle::rotateAngle)
        .Field("druation", &RotateAngle::druation)
        .Field("loop", &RotateAngle::loop)
        .Field("rotateAudio", &RotateAngle::rotateAudio)
        .Method("RotateUntilMax", &RotateAngle::RotateUntilMax);
}
