#pragma once
// CameraAdaption: fits the orthographic game camera to the phone's screen (100
// pixels per world unit). The portrait fit keeps the view devWidth / 100 units
// wide whatever the aspect; the landscape fit keeps it devHeight / 100 units
// high. Which one applies: the portrait fit when adaptByPortrait differs from
// VeskManager::IsFullDisplay() (wider than 1.86:1), else the landscape fit.
//
// The size is computed before the first frame, on the frame after
// refreshRightNow is set, and by AutoRotationSetting. While the screen (or the
// design size) is still 0 nothing is set; the fit is tried again every frame
// until a size above 0 comes out, and IsInit stays false until then.

#include "game/core/BaseObject.h"

#include "engine/scene/Event.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
}

class CameraAdaption : public BaseObject {
public:
    float devWidth = 1920;   // design size, pixels
    float devHeight = 1080;
    bool refreshRightNow = false;
    bool adaptByPortrait = true;
    // The camera it sizes; the camera on its own object when left empty.
    eng::Ref<eng::Camera> thisCamera;

    // Raised every time the camera size has been set.
    static eng::Event<> OnCameraSizeChanged;

    // The orthographic half height (world units) set last; 0 before the first fit.
    float CameraSize() const { return cameraSize; }
    bool IsInit() const { return cameraSize > 0; }

    // Chooses the fit (see above), sets the size and raises OnCameraSizeChanged.
    void RefreshPos();
    void AdaptByPortrait();
    void AdaptByLandscape();
    // Portrait orientation with every automatic rotation off, then RefreshPos.
    void AutoRotationSetting();

    // The sizes the two fits give; 0 when the screen or design size is not above 0.
    static float PortraitSize(float devWidth, int screenWidth, int screenHeight);
    static float LandscapeSize(float devHeight);

    void OnAwake() override;
    void OnStart() override;
    void Update() override;

private:
    // Sets the camera's size; false when there is nothing to set yet.
    bool Apply(float size);
    eng::Camera* TheCamera();

    float cameraSize = 0;
    bool pending = false;  // a fit was skipped for want of a size; retried each frame
    bool warnedNoCamera = false;
};
