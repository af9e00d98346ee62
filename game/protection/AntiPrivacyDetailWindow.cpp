/*
 * Downloads a text each time the window is shown and puts either the text or the reason for
 * failure into one label. OnShowIng starts the Download coroutine, which checks the address, waits
 * for the answer, checks its type and finally scrolls to the top.
 */
#include "game/protection/AntiPrivacyDetailWindow.h"

#include "game/protection/AntiService.h"
#include "game/protection/AntiSetting.h"
#include "game/protection/AntiButtons.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/ScrollRect.h"

void AntiPrivacyDetailWindow::Open() { GUIControl::OpenWindow(WINDOW_NAME, false, {}); }

void AntiPrivacyDetailWindow::ChangeDesc(const std::string& content) {
    if (eng::CanvasTextBase* t = descText.Get()) t->SetText(content);
}

void AntiPrivacyDetailWindow::OnAwake() {
    VeskWindow::OnAwake();
    HookClick(closeBtn, ENG_BIND(Close), true);
}

void AntiPrivacyDetailWindow::OnDestroy() {
    VeskWindow::OnDestroy();
    HookClick(closeBtn, ENG_BIND(Close), false);
}

void AntiPrivacyDetailWindow::Close() { GUIControl::CloseWindow(WINDOW_NAME); }

void AntiPrivacyDetailWindow::OnShowIng(const Args& arg) {
    VeskWindow::OnShowIng(arg);
    // Stops a download left from an earlier showing, so that its late answer cannot overwrite the
    // text of the new one.
    StopCoroutine("Download");
    StartCoroutine("Download", Download());
}

eng::Routine AntiPrivacyDetailWindow::Download() {
    ChangeDesc("正在读取隐私政策内容，请稍候...");
    const AntiSetting* s = AntiSetting::Instance();
    const std::string url = s ? s->PrivacyUrl() : std::string();
    std::string failure;
    std::string why;
    // The address is checked before any request is made; a refusal skips the download and its
    // reason becomes the failure text. Without settings the address checked is empty.
    if (!AntiService::AddressAllowed(url, why)) {
        failure = why;
    } else {
        auto op = AntiService::Get(url, AntiService::kPolicyCap);
        co_await op;
        if (op->Succeeded()) {
            const std::string type = op->Request().Header("Content-Type");
            // Only the start is compared, so "text/plain; charset=utf-8" passes and "text/html" is
            // refused. An answer without the header is accepted.
            if (!type.empty() && type.rfind("text/plain", 0) != 0) failure = "not plain text";
            else ChangeDesc(op->Body());
        } else {
            failure = AntiService::FailureName(op->Request());
        }
    }
    if (!failure.empty()) {
        eng::Log::Warning("隐私协议读取失败 (" + failure +
                          "); on Android the application element of the manifest must allow clear-text traffic "
                          "(android:usesCleartextTraffic=\"true\") for a plain http address");
        ChangeDesc("隐私协议读取失败:" + failure);
    }
    // Waits out the frame so that the layout can take in the new text before the scroll position
    // is set; 1 is the top. This runs after a failure too.
    co_await eng::WaitForEndOfFrame{};
    if (eng::ScrollRect* r = scrollRect.Get()) r->SetVerticalNormalizedPosition(1);
}

ENG_REGISTER(AntiPrivacyDetailWindow) {
    eng::Reg<AntiPrivacyDetailWindow, VeskWindow>("AntiPrivacyDetailWindow")
        .Field("closeBtn", &AntiPrivacyDetailWindow::closeBtn)
        .Field("scrollRect", &AntiPrivacyDetailWindow::scrollRect)
        .Field("descText", &AntiPrivacyDetailWindow::descText);
}
