/*
 * Jitters the camera's viewport from Update while a shake is open. OpenEffect arms the timers,
 * Update advances them and picks a new offset whenever the jitter interval has passed, and
 * CloseEffect restores the full viewport and stops the work.
 */
#include "game/effects/ShakeEffect.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <limits>

eng::Camera* ShakeEffect::Cam() {
    if (!m_Camera && GetObject()) m_Camera = GetObject()->GetComponent<eng::Camera>();
    return m_Camera.Get();
}

void ShakeEffect::OpenEffect() {
    isShakeCamera = true;
    // Infinity minus a frame time stays infinite, so the countdown in Update does not close a
    // shake opened here.
    shakeTime = std::numeric_limits<float>::infinity();
    frameTime = 0.03f;  // so the first jitter comes on the first frame
    fps = shakeFps;
    shakeDelta = 0.005f;
}

void ShakeEffect::CloseEffect() {
    shakeTime = 0;
    if (eng::Camera* cam = Cam()) cam->rect = eng::Rect(0, 0, 1, 1);
    isShakeCamera = false;
}

void ShakeEffect::Update() {
    if (!isShakeCamera || !(shakeTime > 0)) return;
    const float dt = eng::Time::DeltaTime();
    shakeTime -= dt;
    if (shakeTime <= 0) {
        CloseEffect();
        return;
    }
    frameTime += dt;
    if (fps > 0 && 1.0f / fps < frameTime) {
        frameTime = 0;
        if (eng::Camera* cam = Cam()) {
            // With the defaults and a random value of 0.5 the offset is 0.005 x (3 x 0.5 - 1) =
            // 0.0025; the range is -0.005 to 0.01.
            const float x = shakeDelta * (shakeLevel * eng::Random::Value() - 1);
            const float y = shakeDelta * (shakeLevel * eng::Random::Value() - 1);
            cam->rect = eng::Rect(x, y, 1, 1);
        }
    }
}

ENG_REGISTER(ShakeEffect) {
    eng::Reg<ShakeEffect, BaseObject>("ShakeEffect")
        .Field("shakeLevel", &ShakeEffect::shakeLevel)
        .Field("shakeFps", &ShakeEffect::shakeFps)
        .Field("shakeDelta", &ShakeEffect::shakeDelta)
        .Method("OpenEffect", &ShakeEffect::OpenEffect)
        .Method("CloseEffect", &ShakeEffect::CloseEffect);
}
