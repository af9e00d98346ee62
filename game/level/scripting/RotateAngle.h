#pragma once
// RotateAngle: each RotateUntilMax makes one step of rotateAngle degrees about z
// (a rotation tween of druation), once the previous step has ended. Without
// loop it stops within 1 degree of maxAngle; with loop it swings between its
// start angle and maxAngle, turning the step's sign at each end.
// A step counts as ended within 0.01 degrees of its goal (read-back drift).

#include "game/audio/PlayAudio.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class RotateAngle : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;
    float maxAngle = 0;     // the z angle to reach
    float rotateAngle = 0;  // step in degrees; its sign flips when the swing turns
    float druation = 0.5f;  // seconds per step
    bool loop = true;
    eng::Ref<PlayAudio> rotateAudio;
    // state
    eng::Vector3 initAngle{0};
    bool isReverse = false;
    eng::Vector3 targetAngle{0};

    void Start() override;
    void RotateUntilMax();

private:
    bool warned = false;
};
