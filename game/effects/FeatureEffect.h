#pragma once
// FeatureEffect: the close-up zoom of the main camera. The first use of any of
// its operations records the camera's orthographic size and world position;
// SetCamFeature then sets the size to startCamSize + clamp01(inter) x
// (targetCamSize - startCamSize). Only the size moves: the target point is
// stored for callers but nothing moves the camera towards it.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
}

class FeatureEffect : public eng::Behaviour {
public:
    float targetCamSize = 0;
    eng::Vector3 targetPos{0, 0, 0};

    void SetCamFeature(float inter, float startCamSize, eng::Vector3 startCamPos);
    void SetTargetCamSize(float size) { targetCamSize = size; }
    // (x, y) of pos, the camera's current z.
    void SetTargetCamPos(eng::Vector2 pos);
    // Puts back the recorded size and position.
    void InitEffcet();
    float GetInitCamSize();
    eng::Vector3 GetInitCamPos();
    // The camera on its own object; nullptr when there is none.
    eng::Camera* CurMainCam() const;
    // Records the camera's size and position once (never again after).
    void RecordOriginalData();
    bool IsRecorded() const { return once; }

private:
    float initCamSize = 0;
    eng::Vector3 initCamPos{0, 0, 0};
    bool once = false;
    mutable eng::Ref<eng::Camera> camera;
};
