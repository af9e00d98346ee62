/*
 * Shows the age badge and the window behind it. The button hides itself in Awake where the
 * protection does not apply; Start picks its picture by aboveAge and hooks the click, which opens
 * the window. The window takes its text from the same AntiSetting when it awakes and sets its
 * scroll position later, in OnStart.
 */
#include "game/protection/AgeTip.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiSetting.h"
#include "game/protection/AntiButtons.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

void AgeTipWindow::Open() { GUIControl::OpenWindow(WINDOW_NAME, false, {}); }

void AgeTipWindow::OnAwake() {
    VeskWindow::OnAwake();
    HookClick(closeBtn, ENG_BIND(Close), true);
    const AntiSetting* s = AntiSetting::Instance();
    // Without settings the text is blanked, so the template's own text does not show.
    if (eng::CanvasTextBase* t = descText.Get()) t->SetText(s ? s->ageTipContent : "");
}

void AgeTipWindow::OnStart() {
    VeskWindow::OnStart();
    if (eng::ScrollRect* r = scrollRect.Get()) r->SetVerticalNormalizedPosition(1);
}

void AgeTipWindow::OnDestroy() {
    VeskWindow::OnDestroy();
    HookClick(closeBtn, ENG_BIND(Close), false);
}

void AgeTipWindow::Close() { GUIControl::CloseWindow(WINDOW_NAME); }

void AgeTipButton::Awake() {
    if (!AntiAddictionSystem::IsEnable()) GetObject()->SetActive(false);
}

void AgeTipButton::Start() {
    eng::Button* b = button.Get();
    if (!b) return;
    const AntiSetting* s = AntiSetting::Instance();
    // aboveAge is used directly as the index into icons: 1 picks the second picture. Without
    // settings the index falls back to 0, the first one.
    const size_t index = s ? (size_t)s->aboveAge : 0;
    if (auto* img = b->GetObject()->GetComponent<eng::Image>()) {
        if (index < icons.size()) {
            img->SetSprite(icons[index]);
            // The native size comes from the sprite, so this must follow SetSprite.
            img->SetNativeSize();
        } else {
            eng::Log::Warning("AgeTipButton: no badge for age tip " + std::to_string(index), this);
        }
    }
    b->onClick.Add(ENG_BIND(OnClick));
}

void AgeTipButton::OnDestroy() {
    HookClick(button, ENG_BIND(OnClick), false);
}

void AgeTipButton::OnClick() { AgeTipWindow::Open(); }

ENG_REGISTER(AgeTip) {
    eng::Reg<AgeTipWindow, VeskWindow>("AgeTipWindow")
        .Field("closeBtn", &AgeTipWindow::closeBtn)
        .Field("scrollRect", &AgeTipWindow::scrollRect)
        .Field("descText", &AgeTipWindow::descText);
    eng::Reg<AgeTipButton, eng::Behaviour>("AgeTipButton")
        .Field("button", &AgeTipButton::button)
        .Field("icons", &AgeTipButton::icons);
}
