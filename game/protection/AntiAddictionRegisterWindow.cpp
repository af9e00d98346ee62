/*
 * Takes a typed name and identity number through one verification request and, if the reply holds
 * up, hands the confirmed number to AntiAddictionSystem. A confirm click starts the RequestId
 * coroutine, which checks network, settings, consent and address in that order before it locks the
 * form and sends. The reply then passes ParseReply for its shape and IsVerified for its content.
 * Failures end in a toast and leave the window open for another try; isLoading keeps a second
 * click from starting a parallel request.
 */
#include "game/protection/AntiAddictionRegisterWindow.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiMessageBoard.h"
#include "game/protection/AntiSaveSystem.h"
#include "game/protection/AntiService.h"
#include "game/protection/AntiSetting.h"
#include "game/protection/AntiUtil.h"
#include "game/protection/AntiButtons.h"
#include "game/ui/GUIControl.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/QueryBuilder.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/InputField.h"

namespace {

const char* const kNoNetwork = "无网络连接";

void Toast(const std::string& text) { AntiMessageBoard::ShowMessage(text, AntiMessageBoard::MessageBoardType::Error); }

// Compares character by character with X folded to x, so "12X" equals "12x" while "12X" and "123"
// differ. No other normalising is done; a stray space makes the numbers unequal.
bool SameNumber(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] == 'X' ? 'x' : a[i];
        const char y = b[i] == 'X' ? 'x' : b[i];
        if (x != y) return false;
    }
    return true;
}

} // namespace

void AntiAddictionRegisterWindow::Open() { GUIControl::OpenWindow(WINDOW_NAME); }
bool AntiAddictionRegisterWindow::IsOpen() { return GUIControl::IsWindowShow(WINDOW_NAME); }

void AntiAddictionRegisterWindow::Internal_RequestRegister(const std::string& cardName, const std::string& cardNum,
                                                           const std::string& ai) {
    VeskWindow* w = GUIControl::GetWindow(WINDOW_NAME);
    // dynamic_cast of a null pointer gives null, so the one test on self covers both an absent
    // window and one of another type.
    auto* self = dynamic_cast<AntiAddictionRegisterWindow*>(w);
    if (self && IsOpen()) self->StartRequestRegister(cardName, cardNum, ai);
}

void AntiAddictionRegisterWindow::OnAwake() {
    VeskWindow::OnAwake();
    Wire(true);
    if (eng::Button* g = guestBtn.Get()) {
        const AntiSetting* s = AntiSetting::Instance();
        // Without settings the guest button is hidden, the same as with supportGuest off.
        g->GetObject()->SetActive(s && s->supportGuest);
    }
    // Blanks whatever text the template left in the error label.
    CloseError();
}

void AntiAddictionRegisterWindow::OnDestroy() {
    VeskWindow::OnDestroy();
    Wire(false);
}

void AntiAddictionRegisterWindow::Wire(bool on) {
    HookClick(confirmBtn, ENG_BIND(ClickConfirmBtn), on);
    HookClick(cancelBtn, ENG_BIND(ClickCancelBtn), on);
    HookClick(guestBtn, ENG_BIND(ClickGuestBtn), on);
}

void AntiAddictionRegisterWindow::OnShowIng(const Args& arg) {
    VeskWindow::OnShowIng(arg);
    // A showing starts unlocked, whatever state the previous one ended in.
    SetLoading(false);
}

void AntiAddictionRegisterWindow::OnClosed() {
    VeskWindow::OnClosed();
    ClearInputs();
}

void AntiAddictionRegisterWindow::ClearInputs() {
    // The fields are emptied without raising their change handlers, since this is not player
    // input.
    if (eng::InputField* f = nameInputField.Get()) f->SetTextWithoutNotify("");
    if (eng::InputField* f = idInputField.Get()) f->SetTextWithoutNotify("");
}

void AntiAddictionRegisterWindow::SetLoading(bool show) {
    // The flag, the spinner and the form lock change together here. The flag guards
    // ClickConfirmBtn even when canvasGroup is not wired.
    isLoading = show;
    if (eng::SceneObject* l = loading.Get()) l->SetActive(show);
    if (eng::CanvasGroup* g = canvasGroup.Get()) g->interactable = !show;
}

void AntiAddictionRegisterWindow::ShowError(const std::string& content) {
    if (eng::CanvasTextBase* t = errorText.Get()) t->SetText(content);
    // Drops the pending clear first, so that a new message gets its full two seconds. With errors
    // at 0 s and 1.5 s the text goes at 3.5 s; without the cancel the first timer would wipe the
    // second message at 2 s.
    CancelInvoke("CloseError");
    Invoke("CloseError", 2.0f, [this] { CloseError(); });
}

void AntiAddictionRegisterWindow::CloseError() {
    if (eng::CanvasTextBase* t = errorText.Get()) t->SetText("");
}

void AntiAddictionRegisterWindow::ClickConfirmBtn() {
    if (isLoading) return;
    const std::string name = nameInputField.Get() ? nameInputField.Get()->GetText() : "";
    const std::string number = idInputField.Get() ? idInputField.Get()->GetText() : "";
    if (number.empty()) {
        ShowError("请输入正确的身份证号码");
        return;
    }
    // The number goes in twice: as cardNo and as the ai parameter of the query.
    StartRequestRegister(name, number, number);
}

void AntiAddictionRegisterWindow::StartRequestRegister(const std::string& cardName, const std::string& cardNum,
                                                       const std::string& ai) {
    StartCoroutine("RequestId", RequestId(cardName, cardNum, ai));
}

// Absent and null members keep their defaults, so "{}" gives a reply with empty strings and isok
// false, which IsVerified refuses. A present member of the wrong type rejects the whole reply:
// {"result":1} gives nullopt because result must be a string.
std::optional<AntiAddictionRegisterWindow::RealNameResult> AntiAddictionRegisterWindow::ParseReply(const std::string& body) {
    auto json = eng::Json::Parse(body);
    if (!json || !json->IsObject()) return std::nullopt;
    RealNameResult r;
    struct S {
        const char* key;
        std::string* out;
    };
    for (const S& s : {S{"result", &r.result}, S{"realname", &r.realname}, S{"idcard", &r.idcard},
                       S{"error_code", &r.error_code}, S{"reason", &r.reason}}) {
        const eng::Json* m = json->Find(s.key);
        if (!m || m->IsNull()) continue;
        if (!m->IsString()) return std::nullopt;
        *s.out = m->AsString();
    }
    if (const eng::Json* m = json->Find("isok"); m && !m->IsNull()) {
        if (!m->IsBool()) return std::nullopt;
        r.isok = m->AsBool();
    }
    return r;
}

bool AntiAddictionRegisterWindow::IsVerified(const RealNameResult& r, const std::string& typedNumber) {
    // The service's word alone is not enough. The returned number must pass the local check,
    // because the birthday is read out of it, and must match the typed one, so that a reply about
    // somebody else registers nothing.
    return r.result == "1" && r.isok && AntiUtil::CheckIDCard(r.idcard) && SameNumber(r.idcard, typedNumber);
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first co_await.
eng::Routine AntiAddictionRegisterWindow::RequestId(std::string cardName, std::string cardNum, std::string ai) {
    if (eng::Device::InternetReachability() == eng::NetworkReachability::NotReachable) {
        Toast(kNoNetwork);
        co_return;
    }
    const AntiSetting* s = AntiSetting::Instance();
    if (!s) {
        Toast(kNoNetwork);
        co_return;
    }
    // Opens the consent window and ends. The request is not resumed after consent; the player has
    // to confirm again.
    if (s->showPrivacy && !AntiSaveSystem::HasAgreePrivacy()) {
        eng::Log::Warning("实名认证未发送: the privacy policy has not been accepted");
        Toast("请先同意隐私政策");
        AntiAddictionSystem::Instance()->ShowPrivacy();
        co_return;
    }
    const std::string base = s->RealIdUrl();
    std::string why;
    // The bare address is checked before the name and number are put into the query, so a refused
    // address never has them attached.
    if (!AntiService::AddressAllowed(base, why)) {
        eng::Log::Warning("实名认证未发送: " + why);
        Toast("实名认证服务地址不安全，未发送（设置 AntiSetting.serviceUrl）");
        co_return;
    }
    // Locking comes after the early exits above, so none of them has to unlock the form.
    SetLoading(true);
    const std::string url = eng::QueryBuilder(base)
                                .Add("cardNo", cardNum)
                                .Add("realName", cardName)
                                .Add("projectName", s->projectName)
                                .Add("ai", ai)
                                .Build();
    eng::Log::Info("请求实名制：");
    auto op = AntiService::Get(url, AntiService::kReplyCap);
    co_await op;
    // Unlocks before the reply is judged, so every outcome below leaves the form usable.
    SetLoading(false);
    eng::Log::Info("实名制请求返回的信息：");
    if (!op->Succeeded() || op->Body().empty()) {
        // The log gets the failure's name and not url, which holds the typed name and number.
        if (!op->Succeeded()) eng::Log::Warning("实名认证请求失败 (" + AntiService::FailureName(op->Request()) + ")");
        Toast(kNoNetwork);
        co_return;
    }
    auto reply = ParseReply(op->Body());
    // A malformed reply gets the same toast as a lost connection; only the log tells the two
    // apart.
    if (!reply) {
        eng::Log::Warning("real-name reply malformed");
        Toast(kNoNetwork);
        co_return;
    }
    if (IsVerified(*reply, cardNum)) {
        ClearInputs();
        AntiAddictionSystem::Instance()->Internal_RegisterSuccess(reply->idcard);
        GUIControl::CloseWindow(WINDOW_NAME);
        co_return;
    }
    // Reached with a positive answer that IsVerified still refused. It is logged apart from an
    // ordinary mismatch, while the player sees the mismatch text below.
    if (reply->result == "1" && reply->isok)
        eng::Log::Warning("实名认证: the service confirmed a number that is not the typed one or fails its check; refused");
    // Result "3" means the check is still pending and asks the player to come back later; other
    // results, an empty one included, ask for new input.
    Toast(reply->result == "3" ? "身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试"
                               : "身份证错误或身份证姓名不匹配！请重新认证！");
}

void AntiAddictionRegisterWindow::ClickCancelBtn() {
    eng::Log::Info("关闭游戏");
    GUIControl::CloseWindow(WINDOW_NAME);
    eng::Application::Quit();
}

void AntiAddictionRegisterWindow::ClickGuestBtn() {
    // The form closes first, so the guest notice opened by the next call does not come up over it.
    GUIControl::CloseWindow(WINDOW_NAME);
    AntiAddictionSystem::Instance()->Internal_RegisterGuestSuccess(false);
}

ENG_REGISTER(AntiAddictionRegisterWindow) {
    eng::Reg<AntiAddictionRegisterWindow, VeskWindow>("AntiAddictionRegisterWindow")
        .Field("nameInputField", &AntiAddictionRegisterWindow::nameInputField)
        .Field("idInputField", &AntiAddictionRegisterWindow::idInputField)
        .Field("confirmBtn", &AntiAddictionRegisterWindow::confirmBtn)
        .Field("cancelBtn", &AntiAddictionRegisterWindow::cancelBtn)
        .Field("guestBtn", &AntiAddictionRegisterWindow::guestBtn)
        .Field("errorText", &AntiAddictionRegisterWindow::errorText)
        .Field("loading", &AntiAddictionRegisterWindow::loading)
        .Field("canvasGroup", &AntiAddictionRegisterWindow::canvasGroup);
}
