#pragma once
// DistortionEffect: the screen ripple. OpenEffect sweeps the ripple value from
// -0.5 upwards by duration x frame time per frame until it passes 1, then puts
// it back to -0.5 (about 1.5 s at duration 1). At rest the value is -0.5.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

class DistortionEffect : public eng::Behaviour {
public:
    float duration = 1;       // sweep speed, ripple units per second
    float shaderValue = -0.5f;  // the ripple's material value "_R"

    void OpenEffect();

private:
    eng::Routine LerpToTarget();
};
