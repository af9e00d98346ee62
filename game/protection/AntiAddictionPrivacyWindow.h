#pragma once
// AntiAddictionPrivacyWindow: consent to the privacy policy (screen 32, modal).
// Every showing starts with the toggle off; the agree button is usable only
// while it is ticked, and its label is greyed while it is not. Agree stores the
// consent (AntiSaveSystem::HasAgreePrivacy) and closes; disagree closes and
// quits. The policy button opens AntiPrivacyDetailWindow.

#include "game/ui/ButtonLabel.h"
#include "game/ui/VeskWindow.h"

#include "engine/core/Ref.h"

namespace eng {
class Button;
class Toggle;
}

class AntiAddictionPrivacyWindow : public VeskWindow {
public:
    static constexpr ScreenName WINDOW_NAME = ScreenName::AntiAddictionPrivacyWindow;

    eng::Ref<eng::Button> agreeBtn;
    eng::Ref<eng::Button> disagreeBtn;
    eng::Ref<eng::Toggle> agreeToggle;
    eng::Ref<ButtonLabel> agreeLabel;
    eng::Ref<eng::Button> privacyBtn;  // runs ClickPrivacyBtn

    static void Open();
    void ClickPrivacyBtn();
    void OnClickAgree();
    void OnClickDisagree();
    void OnAgreeToggle(bool value);
    void UpdateBtnState();

    void OnAwake() override;
    void OnDestroy() override;
    void OnShowIng(const Args& arg) override;

private:
    void Wire(bool on);
};
