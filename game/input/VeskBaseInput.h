#pragma once
// VeskBaseInput: base of the behaviours that hear the engine's finger gestures
// (eng::Gestures) and react only when the global input mode admits them and the
// finger is over their `target`. Subclasses subscribe in InitEvents and
// unsubscribe in CleanEvents; the base calls them from the enable and disable
// notices, so an input hears the gestures exactly while it is enabled.
//
// Picks go along the main camera's ray through the finger (screen pixels), on
// 2D colliders (is2D) or 3D box colliders.

#include "game/core/BaseObject.h"
#include "game/input/InputMode.h"

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace eng {
class Camera;
}

class VeskBaseInput : public BaseObject {
public:
    bool is2D = true;                // pick 2D colliders; false: 3D
    eng::Ref<eng::SceneObject> target;  // must be under the finger; its own object when left empty
    ::InputMode inputMode = ::InputMode::Normal;

    // Own mode Either, or equal to the global mode (VeskManager::InputMode).
    bool CheckInputMode() const;
    // Whether target is under the finger: the first pick that IsPick accepts.
    // A missing target logs "[Error]:target cannot be null" and finds nothing.
    virtual bool CheckPick(eng::Vector2 fingerPos);
    // The base accepts target itself.
    virtual bool IsPick(eng::SceneObject* pick);
    // Every object under the screen point through the main camera, on all layers.
    std::vector<eng::SceneObject*> GetPicksByFinger(eng::Vector2 fingerPos) const;
    eng::SceneObject* GetPickByFinger(eng::Vector2 fingerPos) const;
    // The first object hit on the named layer alone carries the tag "SceneDrag"
    // (the strip's own surface). An unknown layer or a missing camera: false.
    bool FingerIsLayer(eng::Vector2 fingerPos, const eng::Camera* camera, std::string_view layerName) const;
    bool FingerIsLayer(eng::Vector2 fingerPos, std::string_view layerName) const;
    // Where the main camera's ray through the screen point meets z = 0.
    static eng::Vector3 GetWorldPos(eng::Vector2 fingerPos);

    virtual void InitEvents() {}
    virtual void CleanEvents() {}

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
};
