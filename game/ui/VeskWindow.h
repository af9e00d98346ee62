#pragma once
// VeskWindow: a pop-up shown over the current scene. It reports its phases
// through three static events carrying its screenName, which the screen manager
// follows to keep its list of shown windows:
//   OnShowIng: onShowingTrigger on, then On_WindowShowingHandle(name)
//   OnShowed:  On_WindowStateHandle(name, true), then onShowedTrigger on
//   OnClosing: onClosingTrigger on, then On_WindowClosingHandle(name)
//   OnClosed:  onClosedTrigger on, then On_WindowStateHandle(name, false)
// The back key closes the window. A modal window (the default) gets the dark
// overlay under it while it is the topmost open modal window.

#include "game/level/scripting/TriggerObject.h"
#include "game/ui/VeskScreen.h"

#include "engine/scene/Event.h"
#include "engine/core/Ref.h"

class VeskWindow : public VeskScreen {
public:
    using WindowStateHandle = eng::Event<ScreenName, bool>;  // (name, isShow)
    using WindowShowingHandle = eng::Event<ScreenName>;
    using WindowClosingHandle = eng::Event<ScreenName>;

    // Shared by all windows; raised on the main thread inside the window's hooks.
    static inline WindowStateHandle On_WindowStateHandle;
    static inline WindowShowingHandle On_WindowShowingHandle;
    static inline WindowClosingHandle On_WindowClosingHandle;

    eng::Ref<eng::SceneObject> child;  // for the window's own code; the framework does not read it
    bool modal = true;
    eng::Ref<TriggerObject> onShowingTrigger, onShowedTrigger, onClosingTrigger, onClosedTrigger;  // each may be absent

    // Index among the parent's children when the transform is a canvas rectangle,
    // else 0. Setting it moves the window to that index (canvas rectangles only).
    int Depth() const;
    void SetDepth(int depth);

    void OnBackScreenHandle() override;
    void OnShowIng(const Args& arg) override;
    void OnShowed() override;
    void OnClosing() override;
    void OnClosed() override;
};
