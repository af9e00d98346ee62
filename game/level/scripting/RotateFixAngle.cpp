/*
 * Turns the target by a fixed step and ignores further requests until that step is over. Rotate
 * clears canRotate and starts the tweens and the sound; RotateFinish sets it again and runs the
 * handlers. Start must come first, because it subscribes RotateFinish to the tween and records the
 * scale to return to.
 */
#include "game/level/scripting/RotateFixAngle.h"

#include "game/audio/AudioSystem.h"
#include "game/tween/TweenScale.h"

#include "engine/reflect/Reg.h"

#include <cmath>

void RotateFixAngle::Start() {
    if (!target) target = GetTransform();
    startAngle = target->EulerAngles().z;
    TweenRotation* own = GetObject()->GetComponent<TweenRotation>();
    if (!own) {
        own = GetObject()->AddComponent<TweenRotation>();
        // The tween is created early only to have something to subscribe to; disabled, it does not
        // run before Rotate begins it.
        own->SetEnabled(false);
    }
    tr = own;
    own->AddOnFinished(ENG_BIND(RotateFinish));
    scaleDuration = duration * 0.5f;
    // Taken once at start, so that a later pop cannot record an already enlarged scale as the one
    // to restore.
    resetScale = target->LocalScale();
}

void RotateFixAngle::Rotate() {
    if (!canRotate) return;
    eng::Transform* t = target.Get();
    if (!t) t = GetTransform();
    canRotate = false;
    // Truncation cuts toward zero: 45.7 with an angle of 90 gives a goal of 135, while the tween
    // still begins at 45.7.
    const float a = std::trunc(t->EulerAngles().z);
    startAngle = a;
    // x and y are 0 in the goal, so a tilt about those axes is tweened away too.
    targetAngle = {0, 0, a + angle};
    TweenRotation::Begin(t->GetObject(), duration, t->EulerAngles(), targetAngle);
    if (needScale) {
        TweenScale::Begin(t->GetObject(), scaleDuration, eng::Vector3(1.1f));
        CancelInvoke("ResetScale");
        Invoke("ResetScale", scaleDuration);
    }
    AudioSystem::PlayAudioWith(rotateAudio, 0);
}

void RotateFixAngle::ResetScale() {
    // Uses the time left after the growing half: 0.25 s of a 0.5 s duration.
    if (eng::Transform* t = target.Get()) TweenScale::Begin(t->GetObject(), duration - scaleDuration, resetScale);
}

void RotateFixAngle::RotateFinish() {
    // Re-armed before the handlers run, so that a handler can call Rotate again at once.
    canRotate = true;
    if (!onFinishRotateHandles.empty()) EventDelegate::Execute(onFinishRotateHandles);
}

ENG_REGISTER(RotateFixAngle) {
    eng::Reg<RotateFixAngle, eng::Behaviour>("RotateFixAngle")
        .Field("target", &RotateFixAngle::target)
        .Field("angle", &RotateFixAngle::angle)
        .Field("duration", &RotateFixAngle::duration)
        .Field("needScale", &RotateFixAngle::needScale)
        .Field("onFinishRotateHandles", &RotateFixAngle::onFinishRotateHandles)
        .Field("rotateAudio", &RotateFixAngle::rotateAudio)
        .Method("Rotate", &RotateFixAngle::Rotate)
        .Method("RotateFinish", &RotateFixAngle::RotateFinish)
        .Method("ResetScale", &RotateFixAngle::ResetScale);
}
