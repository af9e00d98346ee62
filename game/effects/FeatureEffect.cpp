/*
 * Zooms a camera by blending its orthographic size, and can put its first size and position back.
 * The operations that change or report the camera's state go through RecordOriginalData first, so
 * the stored originals are taken before this class alters anything.
 */
#include "game/effects/FeatureEffect.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

eng::Camera* FeatureEffect::CurMainCam() const {
    // The found camera is cached, and the lookup is repeated while the reference is empty.
    if (!camera && GetObject()) camera = GetObject()->GetComponent<eng::Camera>();
    return camera.Get();
}

void FeatureEffect::RecordOriginalData() {
    if (once) return;
    eng::Camera* cam = CurMainCam();
    if (!cam) return;  // recorded on the first use that has a camera
    once = true;
    initCamSize = cam->orthographicSize;
    initCamPos = cam->GetTransform()->Position();
}

void FeatureEffect::SetCamFeature(float inter, float startCamSize, eng::Vector3 /*startCamPos*/) {
    RecordOriginalData();
    eng::Camera* cam = CurMainCam();
    if (!cam) return;
    // With startCamSize 5, targetCamSize 3 and inter 0.25 the size is 5 + 0.25 * (3 - 5) = 4.5.
    // Clamping keeps it between the two sizes when inter leaves 0..1.
    cam->orthographicSize = startCamSize + eng::Mathf::Clamp01(inter) * (targetCamSize - startCamSize);
}

void FeatureEffect::SetTargetCamPos(eng::Vector2 pos) {
    RecordOriginalData();
    eng::Camera* cam = CurMainCam();
    targetPos = {pos.x, pos.y, cam ? cam->GetTransform()->Position().z : 0.0f};
}

void FeatureEffect::InitEffcet() {
    RecordOriginalData();
    eng::Camera* cam = CurMainCam();
    // Until something is recorded the stored values are zeros, and restoring them would give the
    // camera a size of 0.
    if (!cam || !once) return;
    cam->orthographicSize = initCamSize;
    cam->GetTransform()->SetPosition(initCamPos);
}

float FeatureEffect::GetInitCamSize() {
    // Gives 0 while no camera has been found to record from.
    RecordOriginalData();
    return initCamSize;
}

eng::Vector3 FeatureEffect::GetInitCamPos() {
    RecordOriginalData();
    return initCamPos;
}

ENG_REGISTER(FeatureEffect) {
    eng::Reg<FeatureEffect, eng::Behaviour>("FeatureEffect")
        .Field("targetCamSize", &FeatureEffect::targetCamSize)
        .Method("SetTargetCamSize", &FeatureEffect::SetTargetCamSize)
        .Method("InitEffcet", &FeatureEffect::InitEffcet);
}
