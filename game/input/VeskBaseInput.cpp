/*
 * Decides whether a finger gesture concerns this input. The mode check compares its own mode with
 * the global one; the pick check takes the objects under the finger and asks IsPick about each
 * until one is accepted. Waking settles the target, and enabling and disabling bracket the event
 * hooks that subclasses override.
 */
#include "game/input/VeskBaseInput.h"

#include "game/core/VeskTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"

bool VeskBaseInput::CheckInputMode() const {
    return inputMode == ::InputMode::Either || inputMode == GlobalInputMode::Get();
}

bool VeskBaseInput::CheckPick(eng::Vector2 fingerPos) {
    // A missing target is logged but does not end the check: the picks still go to IsPick, so an
    // override that needs no target can accept one. The base IsPick refuses them all, as a
    // non-null pick never equals a null target.
    if (!target) eng::Log::Error("[Error]:target cannot be null", this);
    for (eng::SceneObject* pick : GetPicksByFinger(fingerPos))
        if (IsPick(pick)) return true;
    return false;
}

bool VeskBaseInput::IsPick(eng::SceneObject* pick) { return pick && pick == target.Get(); }

std::vector<eng::SceneObject*> VeskBaseInput::GetPicksByFinger(eng::Vector2 fingerPos) const {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return {};
    // -1 has every bit set, so the mask admits all layers.
    return is2D ? VeskTool::PickObjects2D(fingerPos, cam, -1) : VeskTool::PickObjects(fingerPos, cam, -1);
}

eng::SceneObject* VeskBaseInput::GetPickByFinger(eng::Vector2 fingerPos) const {
    std::vector<eng::SceneObject*> picks = GetPicksByFinger(fingerPos);
    return picks.empty() ? nullptr : picks.front();
}

bool VeskBaseInput::FingerIsLayer(eng::Vector2 fingerPos, const eng::Camera* camera, std::string_view layerName) const {
    const int layer = eng::Layers::NameToLayer(layerName);
    if (layer < 0 || !camera) return false;
    // One bit per layer: layer 5 gives 32. Only objects on that layer can then be hit, so one
    // lying in front on another layer does not hide them.
    const int mask = (int)(1u << layer);
    eng::SceneObject* hit = is2D ? VeskTool::PickObject2D(fingerPos, camera, mask) : VeskTool::PickObject(fingerPos, camera, mask);
    return hit && hit->CompareTag("SceneDrag");
}

bool VeskBaseInput::FingerIsLayer(eng::Vector2 fingerPos, std::string_view layerName) const {
    return FingerIsLayer(fingerPos, eng::Camera::Main(), layerName);
}

eng::Vector3 VeskBaseInput::GetWorldPos(eng::Vector2 fingerPos) { return VeskTool::GetWorldPos(fingerPos); }

void VeskBaseInput::OnAwake() {
    BaseObject::OnAwake();
    // Only an empty target is filled in, so one set beforehand stays.
    if (!target) target = GetObject();
}

void VeskBaseInput::OnEnable() {
    BaseObject::OnEnable();
    InitEvents();
}

void VeskBaseInput::OnDisable() {
    BaseObject::OnDisable();
    CleanEvents();
}

ENG_REGISTER(VeskBaseInput) {
    eng::Reg<VeskBaseInput, BaseObject>("VeskBaseInput")
        .Field("is2D", &VeskBaseInput::is2D)
        .Field("target", &VeskBaseInput::target)
        .Field("inputMode", &VeskBaseInput::inputMode)
        .Method("CheckInputMode", &VeskBaseInput::CheckInputMode);
}
