#include "game/ui/AdaptByScreen.h"

#include "game/core/VeskManager.h"
#include "game/effects/CameraAdaption.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

#include <cmath>

using namespace eng;

void AdaptByScreen::Start() { TryAdapt(); }

void AdaptByScreen::Update() {
    if (!adapted) TryAdapt();
}

bool AdaptByScreen::TryAdapt() {
    VeskManager* manager = VeskManager::Current();
    CameraAdaption* adaption = manager ? manager->cameraAdaption.Get() : nullptr;
    if (!adaption) return false;
    const float c = adaption->CameraSize();
    if (!(c > 0) || !std::isfinite(c)) return false;
    adapted = true;
    Transform* t = GetTransform();
    t->SetLocalScale(Vector3(c / LayoutCameraSize));
    t->SetPosition(t->Position() + t->Up() * (LayoutCameraSize - c));
    return true;
}

ENG_REGISTER(AdaptByScreen) {
    eng::Reg<AdaptByScreen, BaseObject>("AdaptByScreen");
}
