#pragma once
// VeskScreen: base of every screen object (full screens, windows, the tip box).
// A screen passes Closed -> Showing -> Shown -> Closing -> Closed:
//   show:  target activated, OnShowIng(arg), On_ShowingHandle, the show motion
//          plays forward, then OnShowed and On_ShowedHandle (at once without one);
//   close: OnClosing, On_ClosingHandle, the close motion plays forward, then the
//          target is deactivated, OnClosed and On_ClosedHandle.
// A show asked for before the screen has started is held (the last arguments
// win) and performed when it starts; a screen whose own object is inactive is
// activated so that it can start. A close request in between does not cancel it.
// Hooks and events run synchronously inside ShowScreen, CloseScreen or the
// motion's finish, and may open or close other screens. Subclasses override the
// hooks and call the base hook first.

#include "game/core/BaseObject.h"
#include "game/tween/BaseMotion.h"
#include "game/ui/ScreenName.h"

#include "engine/reflect/Value.h"
#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <vector>

class VeskScreen : public BaseObject {
public:
    // Arguments of a show request, handed to OnShowIng (empty when none were given).
    using Args = std::vector<eng::Value>;
    using ScreenHandle = eng::Event<>;

    ScreenName screenName = ScreenName::None;
    // Activated on show, deactivated at the end of a close; the screen's own object
    // when left empty (taken on first use). One that was set and is destroyed stays missing.
    eng::Ref<eng::SceneObject> target;
    // A show request while the screen is open is ignored.
    bool isOpenOnce = true;
    ScreenHandle On_ShowingHandle, On_ShowedHandle, On_ClosingHandle, On_ClosedHandle;
    eng::Ref<BaseMotion> showEffect;   // may be absent
    eng::Ref<BaseMotion> closeEffect;  // may be absent

    // Request to show; see the header comment for held requests and isOpenOnce.
    void ShowScreen(Args arg);
    void OpenScreen() { ShowScreen({}); }
    // Request to close; ignored unless the screen is open (so also while it closes).
    void CloseScreen();
    // The back key: OnBackScreenHandle when the screen is open, else nothing.
    void BackScreen();

    // From an accepted show until the next accepted close.
    bool IsOpened() const { return isOpened; }
    // Fully closed (the close motion has ended); false from an accepted show on.
    bool IsClosed() const { return isClosed; }
    // An accepted close that has not ended yet; true already inside OnClosing.
    bool IsClosing() const { return mClosing; }
    // A show waits for the screen to start.
    bool IsReadyShowing() const { return isReadyShowing; }
    eng::SceneObject* Target();

    void OnStart() override;

    virtual void OnBackScreenHandle() {}
    virtual void OnShowIng(const Args& /*arg*/) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}

protected:
    bool isOpened = false;
    bool isClosed = true;
    bool isReadyShowing = false;
    Args cacheArg;

private:
    void SetShow(const Args& arg);
    void Showed();
    void SetClose();
    void CloseMe();
    void RemoveEffects();

    bool mClosing = false;
};
