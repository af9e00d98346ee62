#pragma once
// AntiPrivacyDetailWindow: the privacy policy as plain text (screen 33),
// downloaded at every showing from the service's "/Privacy/Privacy_CN.txt"
// (AntiSetting::PrivacyUrl). While it loads it reads
// "正在读取隐私政策内容，请稍候..."; a failure shows "隐私协议读取失败:" and why,
// and is a warning in the log (the window stays usable).

#include "game/ui/VeskWindow.h"

#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Button;
class CanvasTextBase;
class ScrollRect;
}

class AntiPrivacyDetailWindow : public VeskWindow {
public:
    static constexpr ScreenName WINDOW_NAME = ScreenName::AntiAddictionPrivacyDetailWindow;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::CanvasTextBase> descText;

    static void Open();
    void ChangeDesc(const std::string& content);

    void OnAwake() override;
    void OnDestroy() override;
    void OnShowIng(const Args& arg) override;

private:
    void Close();
    eng::Routine Download();
};
