/*
 * Asks for consent and lets the agree button work only while the toggle is ticked. Toggle changes
 * and new showings both end in UpdateBtnState, which derives the button and its label from the
 * toggle, so there is no separate flag to keep in step. Agreeing stores the answer that
 * CheckShowPrivacy and the registration request read later.
 */
#include "game/protection/AntiAddictionPrivacyWindow.h"

#include "game/protection/AntiPrivacyDetailWindow.h"
#include "game/protection/AntiSaveSystem.h"
#include "game/protection/AntiButtons.h"
#include "game/ui/GUIControl.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

void AntiAddictionPrivacyWindow::Open() { GUIControl::OpenWindow(WINDOW_NAME, false, {}); }

void AntiAddictionPrivacyWindow::OnAwake() {
    VeskWindow::OnAwake();
    Wire(true);
    UpdateBtnState();
}

void AntiAddictionPrivacyWindow::OnDestroy() {
    VeskWindow::OnDestroy();
    Wire(false);
}

// Adding and removing share one list, so OnDestroy takes off the same handlers that OnAwake put
// on. A new button belongs here, not in either caller.
void AntiAddictionPrivacyWindow::Wire(bool on) {
    HookClick(agreeBtn, ENG_BIND(OnClickAgree), on);
    HookClick(disagreeBtn, ENG_BIND(OnClickDisagree), on);
    HookClick(privacyBtn, ENG_BIND(ClickPrivacyBtn), on);
    if (eng::Toggle* t = agreeToggle.Get()) {
        auto h = ENG_BIND_ARGS(void(bool), OnAgreeToggle);
        if (on) t->onValueChanged.Add(h);
        else t->onValueChanged.Remove(h);
    }
}

void AntiAddictionPrivacyWindow::OnShowIng(const Args& arg) {
    VeskWindow::OnShowIng(arg);
    // A tick left from an earlier showing must not count as consent in this one.
    if (eng::Toggle* t = agreeToggle.Get()) t->SetIsOn(false);
    UpdateBtnState();  // also when the toggle was off already (no change notice)
}

void AntiAddictionPrivacyWindow::OnAgreeToggle(bool) { UpdateBtnState(); }

void AntiAddictionPrivacyWindow::UpdateBtnState() {
    const eng::Toggle* t = agreeToggle.Get();
    // A missing toggle reads as unticked, so without one the agree button stays disabled.
    const bool on = t && t->IsOn();
    if (eng::Button* b = agreeBtn.Get()) b->SetInteractable(on);
    // The label's flag is the inverse of the button's: unticked passes true, which greys it.
    if (ButtonLabel* label = agreeLabel.Get()) label->UpdateLabelState(!on);
}

void AntiAddictionPrivacyWindow::OnClickAgree() {
    const eng::Toggle* t = agreeToggle.Get();
    if (!t || !t->IsOn()) return;  // a press that slipped past a greyed button
    AntiSaveSystem::SetHasAgreePrivacy(true);
    GUIControl::CloseWindow(WINDOW_NAME);
}

void AntiAddictionPrivacyWindow::OnClickDisagree() {
    GUIControl::CloseWindow(WINDOW_NAME);
    eng::Application::Quit();
}

void AntiAddictionPrivacyWindow::ClickPrivacyBtn() { AntiPrivacyDetailWindow::Open(); }

ENG_REGISTER(AntiAddictionPrivacyWindow) {
    eng::Reg<AntiAddictionPrivacyWindow, VeskWindow>("AntiAddictionPrivacyWindow")
        .Field("agreeBtn", &AntiAddictionPrivacyWindow::agreeBtn)
        .Field("disagreeBtn", &AntiAddictionPrivacyWindow::disagreeBtn)
        .Field("agreeToggle", &AntiAddictionPrivacyWindow::agreeToggle)
        .Field("agreeLabel", &AntiAddictionPrivacyWindow::agreeLabel)
        .Field("privacyBtn", &AntiAddictionPrivacyWindow::privacyBtn);
}
