#pragma once
// DarkModal: the dark overlay laid under the topmost open modal window. The
// application manager creates it once under the window layer and drives it from
// the screen manager's window events: OnWindowShowing and OnWindowClosing below
// are those handlers.
//
// The overlay follows the windows that are open (shown and not closing), not
// merely listed: a window whose close motion still plays no longer holds it.
// Darkening turns the camera blur and the input mask on; lightening turns them
// off at once and hides the overlay when the reverse play ends.

#include "game/core/BaseObject.h"
#include "game/tween/VeskPlayTween.h"

#include "engine/core/Ref.h"

#include <functional>

class VeskWindow;

namespace eng {
class Image;
}

class DarkModal : public BaseObject {
public:
    // Played forward to darken, in reverse to lighten.
    eng::Ref<VeskPlayTween> darkEffect;

    // Turns the camera blur on or off with the overlay. The application manager
    // installs its blur; while none is installed nothing is blurred. The input
    // mask is opened and closed by the overlay itself either way.
    static void SetCamBlurHandler(std::function<void(bool on)> handler);

    // The image of darkEffect's tween target, taken on first use; nullptr when none.
    eng::Image* imageComponent();

    // Activates the overlay, moves it just below `parent` (under parent's parent
    // when that differs; skipped for nullptr), cancels a pending hide, darkens,
    // and turns the blur and the input mask on.
    void ShowWithEffect(VeskWindow* parent);
    // With another open modal window listed, moves just below the topmost one and
    // stays dark. Otherwise lightens: blur and mask off at once, the overlay hides
    // when the reverse play ends (at once when the group has no tween to play).
    void CloseWithEffect();
    // Does nothing: the overlay is shown only through ShowWithEffect.
    void Show(VeskWindow* parent);
    // Hides the overlay at once, without the tween; blur and mask are left alone.
    void Close();
    void ActiveDark();
    void DisActiveDark();
    // Puts the overlay just below the window among its siblings (index 0 for a
    // window at index 0 or one that is not a canvas rectangle). Same parent only.
    void UpdateSiblingIndex(VeskWindow* curWinow);
    // Darkened and not lightening since.
    bool IsDark() const { return mDark; }

    // The rule the application manager applies on the screen manager's events:
    // a window began showing: darken under the current window when it is modal
    // (a non-modal window over a modal one leaves the overlay where it is);
    // a window began closing: while dark, CloseWithEffect.
    void OnWindowShowing();
    void OnWindowClosing();

    // The topmost window of the shown list that is modal and open (not closing); nullptr when none.
    static VeskWindow* TopOpenModalWindow();

private:
    void PlaceUnder(VeskWindow* window);
    bool GroupHasTweens() const;
    static void CamBlur(bool on);

    eng::Ref<eng::Image> _imageComponent;
    bool mDark = false;
    static inline std::function<void(bool)> camBlurHandler;
};
