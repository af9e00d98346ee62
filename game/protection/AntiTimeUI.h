#pragma once
// AntiTimeUI: the play-time label for guests and registered minors on the main
// menu: playTimeText with {0} = min(played, allowed) minutes, {1} = allowed.
// Follows the guard's OnPlayTimeChanged (text) and OnTimeUIStateChanged
// (visibility, with a 0.3 s fade) while enabled.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasTextBase;
class SceneObject;
class Transform;
}

class AntiTimeUI : public eng::Behaviour {
public:
    eng::Ref<eng::CanvasTextBase> contentText;
    eng::Ref<eng::SceneObject> child;
    bool _isShow = true;

    // The template "AntiTimeUI" under parent at (0, 0), scale 1; nullptr when missing.
    static AntiTimeUI* Create(eng::Transform* parent);

    void UpdateText();
    void ShowUI(bool isShow, bool useTween);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged();
    void Subscribe(bool on);
};
