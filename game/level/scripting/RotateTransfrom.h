#pragma once
// RotateTransfrom: between StartRotate and StopRotate, every frame each target
// turns about its own z axis by rotateSpeed degrees (per frame, so the spin
// follows the frame rate).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

#include <vector>

class RotateTransfrom : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> targets;
    float rotateSpeed = 0;  // degrees per frame
    bool canRotate = false;
    float angle = 0;  // state: accumulated turn

    void StartRotate() { canRotate = true; }
    void StopRotate() { canRotate = false; }
    void Rotate(float speed);
    void Update() override;
};
