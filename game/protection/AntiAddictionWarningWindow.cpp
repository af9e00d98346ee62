/*
 * Turns a notice type into text on a single window and decides what happens when that window goes
 * away. Open sends the type as the window argument, OnShowIng stores it in _currentProperty, and
 * UpdateContent has ContentFor build the text from the settings and the guard. OnClosed reads the
 * same stored type again, so the property must stay untouched while the notice is up.
 */
#include "game/protection/AntiAddictionWarningWindow.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiUtil.h"
#include "game/protection/AntiButtons.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/ScrollRect.h"

using WT = AntiAddictionWarningWindow::WarningType;

// The type travels as a plain int because OnShowIng reads the argument back with Get<int>; the two
// ends must keep the same form.
bool AntiAddictionWarningWindow::Open(WarningType warningType) {
    if (GUIControl::IsWindowShow(WINDOW_NAME)) return false;
    GUIControl::OpenWindow(WINDOW_NAME, false, {eng::Value((int)warningType)});
    return true;
}

void AntiAddictionWarningWindow::ClickClose() { GUIControl::CloseWindow(screenName); }

// Empty until the first showing has stored a type.
std::optional<WT> AntiAddictionWarningWindow::CurrentType() const {
    if (!_currentProperty) return std::nullopt;
    return _currentProperty->warningType;
}

void AntiAddictionWarningWindow::OnAwake() {
    VeskWindow::OnAwake();
    HookClick(closeBtn, ENG_BIND(ClickClose), true);
}

// Removes the binding that OnAwake added, so the two calls must name the same button and handler.
void AntiAddictionWarningWindow::OnDestroy() {
    VeskWindow::OnDestroy();
    HookClick(closeBtn, ENG_BIND(ClickClose), false);
}

void AntiAddictionWarningWindow::OnShowIng(const Args& arg) {
    VeskWindow::OnShowIng(arg);
    // A showing without an int argument keeps the type stored by an earlier showing of this
    // object; with none stored, it falls back to the general warning.
    if (!arg.empty()) {
        if (const int* t = arg[0].Get<int>()) _currentProperty = Property{(WT)*t};
    }
    if (!_currentProperty) _currentProperty = Property{};
    UpdateContent();
}

void AntiAddictionWarningWindow::OnBackScreenHandle() { ClickClose(); }

void AntiAddictionWarningWindow::OnClosed() {
    VeskWindow::OnClosed();
    if (!_currentProperty) return;
    switch (_currentProperty->warningType) {
    case WT::warning: AntiAddictionSystem::Instance()->CheckRegister(); break;
    // Both of these end the session, while types that reach default simply close.
    case WT::timeEnd:
    case WT::limitTime:
        eng::Log::Info("关闭游戏");
        eng::Application::Quit();
        break;
    default: break;
    }
}

void AntiAddictionWarningWindow::UpdateContent() {
    if (eng::CanvasTextBase* t = contentText.Get()) t->SetText(_currentProperty ? ContentFor(_currentProperty->warningType) : "");
}

// A lower bound of 0 or less is left out of the phrase: (0, 8) gives "未满8周岁的用户", (8, 16) gives
// "8周岁以上未满16周岁的用户".
std::string AntiAddictionWarningWindow::GetPlayerDesc(int minAge, int maxAge) {
    if (minAge <= 0) return AntiUtil::Format("未满{0}周岁的用户", {std::to_string(maxAge)});
    return AntiUtil::Format("{0}周岁以上未满{1}周岁的用户", {std::to_string(minAge), std::to_string(maxAge)});
}

std::string AntiAddictionWarningWindow::PayLimitText(WarningType type, const std::optional<AntiSetting::AntiPayRange>& row) {
    if (!row) return "";
    const std::string desc = GetPlayerDesc(row->minAge, row->maxAge);
    const bool once = type == WT::limitPayOnce;
    const int limit = once ? row->limitMoneyOnce : row->limitMoneyMonth;
    std::string body;
    // Limits are in fen, so anything under 100 would print as 0 yuan; it is worded as no recharge
    // service at all. A limit of 5000 prints as 50, and a part of a yuan is dropped, so 5050 also
    // prints as 50.
    if (limit < 100) body = AntiUtil::Format("{0}不得提供游戏充值服务。", {desc});
    else
        body = AntiUtil::Format("{0}，{1}充值金额{2}不得超过{3}元人民币。",
                                {desc, once ? "单次" : "每月", once ? "" : "累计", std::to_string(limit / 100)});
    return AntiUtil::Format("为保护未成年人身心健康成长，根据相关政策要求，{0}", {body});
}

std::string AntiAddictionWarningWindow::ContentFor(WarningType type) {
    const AntiSetting* s = AntiSetting::Instance();
    if (!s) return "";
    AntiAddictionSystem* guard = AntiAddictionSystem::Instance();
    const std::vector<std::string> hours = {std::to_string(s->playHourMin), std::to_string(s->playHourMax)};
    switch (type) {
    case WT::warning: return s->hasPayContent ? s->warningText : s->warningText_NoPay;
    case WT::timeEnd: return AntiUtil::Format(s->timeEndText, {std::to_string(guard->AllowPlayMinutes())});
    case WT::limitTime: return AntiUtil::Format(s->limitHourText, hours);
    case WT::underAgeWarning: return AntiUtil::Format(s->registerSuccessText_UnderAge, hours);
    case WT::limitPayOnce:
    // The row is chosen by the player's current age, and PayLimitText returns an empty text when
    // no row fits.
    case WT::limitPayMonth: return PayLimitText(type, guard->GetLimitPaySetting());
    case WT::guestWarning: return AntiUtil::Format(s->guestWarningText, {std::to_string(guard->AllowPlayMinutes())});
    }
    return "";
}

ENG_REGISTER(AntiAddictionWarningWindow) {
    // These numbers repeat the enum values in the header and have to change together with them.
    eng::RegisterEnum<AntiAddictionWarningWindow::WarningType>(
        "AntiAddictionWarningWindow.WarningType",
        {{"warning", 0}, {"timeEnd", 1}, {"limitTime", 2}, {"underAgeWarning", 3}, {"limitPayOnce", 4}, {"limitPayMonth", 5},
         {"guestWarning", 6}});
    eng::Reg<AntiAddictionWarningWindow, VeskWindow>("AntiAddictionWarningWindow")
        .Field("headerText", &AntiAddictionWarningWindow::headerText)
        .Field("contentText", &AntiAddictionWarningWindow::contentText)
        .Field("scrollRect", &AntiAddictionWarningWindow::scrollRect)
        .Field("closeBtn", &AntiAddictionWarningWindow::closeBtn);
}
