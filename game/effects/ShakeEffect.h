#pragma once
// ShakeEffect: shakes the camera it sits on until closed, by moving the
// camera's viewport rectangle (never its position or size): every 1/shakeFps
// seconds the viewport becomes (shakeDelta x (shakeLevel x r1 - 1),
// shakeDelta x (shakeLevel x r2 - 1), 1, 1), r1 and r2 random in 0..1.
// Closing puts the viewport back to (0, 0, 1, 1).

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

namespace eng {
class Camera;
}

class ShakeEffect : public BaseObject {
public:
    float shakeLevel = 3;
    float shakeFps = 45;
    float shakeDelta = 0.005f;

    void OpenEffect();
    void CloseEffect();
    bool IsShaking() const { return isShakeCamera; }

    void Update() override;

private:
    eng::Camera* Cam();

    bool isShakeCamera = false;
    float fps = 45;
    float shakeTime = 0;
    float frameTime = 0;
    eng::Ref<eng::Camera> m_Camera;
};
