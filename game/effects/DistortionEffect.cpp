/*
 * Animates the ripple value in a coroutine that adds a step scaled by frame time, waits, and
 * resets the value once it has passed 1.
 */
#include "game/effects/DistortionEffect.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void DistortionEffect::OpenEffect() {
    if (!GetObject() || !GetObject()->ActiveInHierarchy()) return;
    StartCoroutine(LerpToTarget());
}

eng::Routine DistortionEffect::LerpToTarget() {
    shaderValue = -0.5f;
    eng::Log::Info("屏幕波动");
    while (shaderValue <= 1) {
        // A larger duration makes a shorter sweep: at 2 with frames of 0.02 s each step adds 0.04,
        // about 0.75 s in all.
        shaderValue += duration * eng::Time::DeltaTime();
        co_await nullptr;
    }
    shaderValue = -0.5f;
}

ENG_REGISTER(DistortionEffect) {
    eng::Reg<DistortionEffect, eng::Behaviour>("DistortionEffect")
        .Field("duration", &DistortionEffect::duration)
        .Method("OpenEffect", &DistortionEffect::OpenEffect);
}
