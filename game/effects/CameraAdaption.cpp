/*
 * Computes an orthographic camera size from the design size and the screen, and writes it to the
 * camera. RefreshPos picks one of two fits; each fit passes its size to Apply, which stores it or
 * marks the fit as pending, and the change event is raised only when Apply accepted a size. Update
 * drives the retries and the refreshes asked for by flag.
 */
#include "game/effects/CameraAdaption.h"

#include "game/core/AppView.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/reflect/Reg.h"

#include <algorithm>
#include <cmath>

using namespace eng;

eng::Event<> CameraAdaption::OnCameraSizeChanged;

float CameraAdaption::PortraitSize(float devWidth, int screenWidth, int screenHeight) {
    const float longSide = (float)std::max(screenWidth, screenHeight);
    const float shortSide = (float)std::min(screenWidth, screenHeight);
    // Written as "not above 0" so that a NaN design width is turned away too.
    if (!(shortSide > 0) || !(devWidth > 0)) return 0;
    // The result is half the view height. For devWidth 1920 on a 1080 x 1920 screen: 1080 / 1920 *
    // 2 = 1.125, and 1920 / 1.125 * 0.01 is about 17.07. The view is then 34.13 units high and
    // 34.13 * 0.5625 = 19.2 wide, which is devWidth / 100.
    return devWidth / (shortSide / longSide * 2.0f) * 0.01f;
}

// Half the design height in world units: 1080 gives 5.4, a view 10.8 units high.
float CameraAdaption::LandscapeSize(float devHeight) { return devHeight > 0 ? devHeight * 0.5f * 0.01f : 0.0f; }

Camera* CameraAdaption::TheCamera() {
    // an empty field means the camera this component sits on; one that was set and
    // has been destroyed stays missing
    if (!thisCamera && !thisCamera.IsDangling() && GetObject()) thisCamera = GetObject()->GetComponent<Camera>();
    return thisCamera.Get();
}

void CameraAdaption::OnAwake() {
    BaseObject::OnAwake();
    TheCamera();
}

void CameraAdaption::OnStart() {
    BaseObject::OnStart();
    RefreshPos();
}

void CameraAdaption::Update() {
    if (refreshRightNow) {
        // Cleared before the refresh, so a listener of the size event that sets it again gets
        // another refresh on the next frame.
        refreshRightNow = false;
        RefreshPos();
    } else if (pending) {
        RefreshPos();
    }
}

void CameraAdaption::RefreshPos() {
    // With adaptByPortrait true, an ordinary screen gets the portrait fit and a full display the
    // landscape fit; with it false the two swap.
    if (adaptByPortrait != AppView::IsFullDisplay()) AdaptByPortrait();
    else AdaptByLandscape();
}

void CameraAdaption::AdaptByPortrait() {
    // Raised after Apply has stored the size, so listeners that read CameraSize see the new value.
    if (Apply(PortraitSize(devWidth, Screen::Width(), Screen::Height()))) OnCameraSizeChanged.Raise();
}

void CameraAdaption::AdaptByLandscape() {
    if (Apply(LandscapeSize(devHeight))) OnCameraSizeChanged.Raise();
}

void CameraAdaption::AutoRotationSetting() {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::autorotateToLandscapeLeft = false;
    Screen::autorotateToLandscapeRight = false;
    Screen::autorotateToPortrait = false;
    Screen::autorotateToPortraitUpsideDown = false;
    RefreshPos();
}

bool CameraAdaption::Apply(float size) {
    if (!(size > 0) || !std::isfinite(size)) {
        // a screen of no size yet: dividing by it would give the camera a size of
        // infinity or NaN, so wait for a real one
        pending = true;
        return false;
    }
    pending = false;
    Camera* camera = TheCamera();
    if (!camera) {
        // the layout still gets its size; only the picture stays unfitted
        if (!warnedNoCamera) Log::Warning("CameraAdaption: no camera to size; keeping the size for the layout", this);
        warnedNoCamera = true;
        cameraSize = size;
        return true;
    }
    camera->orthographicSize = size;
    // Read back from the camera, so the layout works with the value the camera holds.
    cameraSize = camera->orthographicSize;
    return true;
}

ENG_REGISTER(CameraAdaption) {
    eng::Reg<CameraAdaption, BaseObject>("CameraAdaption")
        .Field("devWidth", &CameraAdaption::devWidth)
        .Field("devHeight", &CameraAdaption::devHeight)
        .Field("refreshRightNow", &CameraAdaption::refreshRightNow)
        .Field("adaptByPortrait", &CameraAdaption::adaptByPortrait)
        .Field("thisCamera", &CameraAdaption::thisCamera)
        .Property("CameraSize", &CameraAdaption::CameraSize)
        .Property("IsInit", &CameraAdaption::IsInit)
        .Method("RefreshPos", &CameraAdaption::RefreshPos)
        .Method("AdaptByPortrait", &CameraAdaption::AdaptByPortrait)
        .Method("AdaptByLandscape", &CameraAdaption::AdaptByLandscape)
        .Method("AutoRotationSetting", &CameraAdaption::AutoRotationSetting);
}
