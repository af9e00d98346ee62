/*
 * Maps a button state to one object, hides the other assigned ones and then shows it.
 */
#include "game/ui/VeskUIAdvanceButton.h"

#include "engine/reflect/Reg.h"

void VeskUIAdvanceButton::OnSetStateHandle(State state, bool) {
    eng::SceneObject* pick = nullptr;
    switch (state) {
    case State::Normal: pick = normalObject.Get(); break;
    case State::Hover: pick = hoverObject ? hoverObject.Get() : normalObject.Get(); break;
    // No fallback here: a missing pressed object leaves the previous state's object showing.
    case State::Pressed: pick = pressObject.Get(); break;
    case State::Disabled: pick = disableObject ? disableObject.Get() : normalObject.Get(); break;
    }
    if (!pick) return;
    // Comparing with pick lets one object fill several slots, as with the fallbacks, without being
    // switched off and on again.
    for (eng::SceneObject* o : {normalObject.Get(), hoverObject.Get(), pressObject.Get(), disableObject.Get()})
        if (o && o != pick) o->SetActive(false);
    pick->SetActive(true);
}

ENG_REGISTER(VeskUIAdvanceButton) {
    eng::Reg<VeskUIAdvanceButton, BaseVeskUIButton>("VeskUIAdvanceButton")
        .Field("normalObject", &VeskUIAdvanceButton::normalObject)
        .Field("hoverObject", &VeskUIAdvanceButton::hoverObject)
        .Field("pressObject", &VeskUIAdvanceButton::pressObject)
        .Field("disableObject", &VeskUIAdvanceButton::disableObject);
}
