#pragma once
// AddressableTarget: on the camera, keeps bindColl the size of the camera's
// visible rectangle (2 x orthographic size x width / height by 2 x orthographic
// size, world units), again after every camera fit. Only this box meets the
// layer "AddressableAsset" (the collision matrix of settings/physics2d.json). A
// screen of height 0 keeps the box as it is, with one warning.

#include "game/core/BaseObject.h"

class CameraAdaption;
namespace eng {
class BoxCollider2D;
}

class AddressableTarget : public BaseObject {
public:
    eng::Ref<CameraAdaption> bindCamera;
    eng::Ref<eng::BoxCollider2D> bindColl;

    // The box for a camera of orthographic size `ortho` on a width x height screen;
    // false when the height is not above 0.
    static bool BoxSize(float ortho, int width, int height, eng::Vector2& size);
    void Resize();

    void OnAwake() override;
    void OnDestroy() override;

private:
    bool warnedHeight = false;
};
