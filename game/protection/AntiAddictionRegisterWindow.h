#pragma once
// AntiAddictionRegisterWindow: real-name registration (screen 30, modal). The
// player types a legal name and a resident identity number, which are sent to
// the verification service; a confirmed number registers its birthday. The
// back key does nothing; Cancel logs "关闭游戏" and quits; the guest button
// (only with supportGuest) registers guest play.
//
// Safety of the request (docs/protection.md): nothing is sent without consent
// when consent is asked for, nor over plain http to anything but a loopback
// literal; the settings' time-out ends a hung request with "无网络连接"; only a
// reply with result "1", isok true and an idcard that passes its check and
// equals the typed number registers anything. Inputs are cleared on success
// and on closing. No number, name or reply reaches the log.
//
// While a request runs the form (canvasGroup) takes no input; Cancel lies
// outside it and stays usable.

#include "game/ui/VeskWindow.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace eng {
class Button;
class CanvasGroup;
class CanvasTextBase;
class InputField;
class SceneObject;
}

class AntiAddictionRegisterWindow : public VeskWindow {
public:
    static constexpr ScreenName WINDOW_NAME = ScreenName::AntiAddictionRegister;

    eng::Ref<eng::InputField> nameInputField;
    eng::Ref<eng::InputField> idInputField;
    eng::Ref<eng::Button> confirmBtn;
    eng::Ref<eng::Button> cancelBtn;
    eng::Ref<eng::Button> guestBtn;  // may be absent
    eng::Ref<eng::CanvasTextBase> errorText;
    eng::Ref<eng::SceneObject> loading;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    static void Open();
    static bool IsOpen();
    // Starts a verification on the window when it is open (developer actions).
    static void Internal_RequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai);

    void ClickConfirmBtn();
    void ClickCancelBtn();
    void ClickGuestBtn();
    void ShowError(const std::string& content);
    void CloseError();
    void SetLoading(bool show);
    bool IsLoading() const { return isLoading; }

    // The verification reply: verified when this returns true.
    struct RealNameResult {
        std::string result, realname, idcard, error_code, reason;
        bool isok = false;
    };
    // Strict: a JSON object whose present members have their types; nothing otherwise.
    static std::optional<RealNameResult> ParseReply(const std::string& body);
    // result "1", isok, idcard passes its check and equals typed (x in any case).
    static bool IsVerified(const RealNameResult& r, const std::string& typedNumber);

    void OnAwake() override;
    void OnDestroy() override;
    void OnShowIng(const Args& arg) override;
    void OnBackScreenHandle() override {}
    void OnClosed() override;

private:
    void StartRequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai);
    eng::Routine RequestId(std::string cardName, std::string cardNum, std::string ai);
    void ClearInputs();
    void Wire(bool on);
    bool isLoading = false;
};
