/*
 * Fits the object's scale and position to the camera size once, retrying each frame until a usable
 * size exists.
 */
#include "game/ui/AdaptByScreen.h"

#include "game/core/AppView.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

#include <cmath>

using namespace eng;

void AdaptByScreen::Start() { TryAdapt(); }

void AdaptByScreen::Update() {
    if (!adapted) TryAdapt();
}

bool AdaptByScreen::TryAdapt() {
    const float c = AppView::CameraSize();  // 0 without a manager or its camera adaption
    // Written as !(c > 0) so that NaN is turned away along with 0 and negatives.
    if (!(c > 0) || !std::isfinite(c)) return false;
    adapted = true;
    Transform* t = GetTransform();
    // A size of 5.85 halves the scale and lifts the object by 5.85.
    t->SetLocalScale(Vector3(c / LayoutCameraSize));
    t->SetPosition(t->Position() + t->Up() * (LayoutCameraSize - c));
    return true;
}

ENG_REGISTER(AdaptByScreen) {
    eng::Reg<AdaptByScreen, BaseObject>("AdaptByScreen");
}
