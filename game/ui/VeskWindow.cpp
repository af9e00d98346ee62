/*
 * Turns the base screen's phase hooks into trigger activations and static events keyed by
 * screenName, and maps window depth onto sibling order. Each hook runs the VeskScreen version
 * first, so triggers and listeners act after the base class has done its part of the phase.
 */
#include "game/ui/VeskWindow.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

void TurnOn(const Ref<TriggerObject>& trigger) {
    if (TriggerObject* t = trigger.Get()) t->TurnOn();
}

} // namespace

int VeskWindow::Depth() const {
    // The cast gives null for a plain transform. The 0 returned then is also the index of a first
    // child, so it does not tell the two apart.
    if (!dynamic_cast<RectTransform*>(GetTransform())) return 0;
    return GetObject()->GetSiblingIndex();
}

void VeskWindow::SetDepth(int depth) {
    if (!dynamic_cast<RectTransform*>(GetTransform())) return;
    GetObject()->SetSiblingIndex(depth);
}

void VeskWindow::OnBackScreenHandle() {
    VeskScreen::OnBackScreenHandle();
    CloseScreen();
}

void VeskWindow::OnShowIng(const Args& arg) {
    VeskScreen::OnShowIng(arg);
    TurnOn(onShowingTrigger);
    On_WindowShowingHandle.Raise(screenName);
}

void VeskWindow::OnShowed() {
    VeskScreen::OnShowed();
    // Raised before the trigger, so whatever the trigger starts runs after listeners have heard
    // that the window is shown.
    On_WindowStateHandle.Raise(screenName, true);
    TurnOn(onShowedTrigger);
}

void VeskWindow::OnClosing() {
    VeskScreen::OnClosing();
    TurnOn(onClosingTrigger);
    On_WindowClosingHandle.Raise(screenName);
}

void VeskWindow::OnClosed() {
    VeskScreen::OnClosed();
    TurnOn(onClosedTrigger);
    On_WindowStateHandle.Raise(screenName, false);
}

ENG_REGISTER(VeskWindow) {
    eng::Reg<VeskWindow, VeskScreen>("VeskWindow")
        .Field("child", &VeskWindow::child)
        .Field("modal", &VeskWindow::modal)
        .Field("onShowingTrigger", &VeskWindow::onShowingTrigger)
        .Field("onShowedTrigger", &VeskWindow::onShowedTrigger)
        .Field("onClosingTrigger", &VeskWindow::onClosingTrigger)
        .Field("onClosedTrigger", &VeskWindow::onClosedTrigger)
        // read-only by name: a settable one would be copied into clones and move them
        .Property("Depth", &VeskWindow::Depth);
}
