// Real-name registration against the stand-in service on 127.0.0.1: the exact
// query, the replies that register and those that do not, malformed replies,
// time-outs, redirects, unsafe addresses, consent, and what reaches the log.

#include "tests/game/app/protection/ProtectionFixture.h"

#include "game/protection/AntiAddictionRegisterWindow.h"
#include "game/protection/AntiAddictionWarningWindow.h"
#include "game/protection/AntiMessageBoard.h"
#include "game/ui/GUIControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

using namespace prottest;
using eng::Color;

namespace {

const char* const kMinor = "11010120120304001X";  // born 2012-03-04

class Register : public Protection {
protected:
    // The order matters: consent is given before any frame runs, and the notice an unregistered
    // player gets is closed before the register window opens, so that window starts alone. The
    // closing assert is fatal, and gtest skips a test's body after a fatal failure in SetUp, so no
    // test reaches Window() without a window.
    void SetUp() override {
        Protection::SetUp();
        Boot();
        AntiSaveSystem::SetHasAgreePrivacy(true);
        Step(130);  // the menu, and the general notice of an unregistered player
        GUIControl::CloseAllWindows();
        Step(40);
        AntiAddictionRegisterWindow::Open();
        Step(2);
        ASSERT_TRUE(AntiAddictionRegisterWindow::IsOpen());
    }
    // Looks the window up by name on each call and dereferences the result, so the window must
    // have been created. It still resolves after a successful registration has closed the window,
    // which the check for cleared inputs uses.
    AntiAddictionRegisterWindow& Window() {
        return *dynamic_cast<AntiAddictionRegisterWindow*>(GUIControl::GetWindow(AntiAddictionRegisterWindow::WINDOW_NAME));
    }
    // Types both fields and presses Confirm; waits for the request to end.
    void Submit(const std::string& name, const std::string& number) {
        // The count is taken before the click. Waiting for it to rise as well as for loading to
        // end keeps the wait from finishing on an earlier request when a test submits several
        // times. Tests whose request never reaches the service's counter therefore wait on
        // IsLoading alone.
        const int before = service.VerifyCount();
        Window().nameInputField.Get()->SetText(name);
        Window().idInputField.Get()->SetText(number);
        Window().ClickConfirmBtn();
        StepUntil([&] { return !Window().IsLoading() && service.VerifyCount() > before; }, 900);
        Step(2);
    }
    // The toasts under the protection layer, oldest first: their background colours.
    std::vector<Color> Toasts() {
        // Walks the layer's children in index order and skips those without a message board. A
        // toast whose destruction has been requested may still be a child of the layer, so it is
        // left out and the size counts live toasts. A missing layer gives an empty list.
        std::vector<Color> out;
        eng::Transform* layer = Guard().AntiUILayer();
        for (size_t i = 0; layer && i < layer->ChildCount(); ++i)
            if (auto* b = layer->GetChild(i)->GetObject()->GetComponent<AntiMessageBoard>())
                if (!b->GetObject()->IsDestroyRequested()) out.push_back(b->bgImg.Get()->color);
        return out;
    }
    // Searches from the last child back, so the newest toast wins even while older ones are still
    // showing. The test i-- > 0 compares before it decrements, so the body sees size-1 down to 0
    // and the unsigned index is never used after wrapping.
    std::string LastToastText() {
        eng::Transform* layer = Guard().AntiUILayer();
        for (size_t i = layer->ChildCount(); i-- > 0;)
            if (auto* b = layer->GetChild(i)->GetObject()->GetComponent<AntiMessageBoard>())
                return b->contentText.Get()->GetText();
        return "";
    }
    // A stored birthday is the sign of a registration; it stays empty until a reply has been
    // accepted.
    bool Registered() { return !AntiSaveSystem::BirthDay().empty(); }
};

} // namespace

TEST_F(Register, EveryValueArrivesInItsOwnParameter) {
    // Both inputs hold characters that separate parts of a URL. Unescaped, "&x=1" would become a
    // parameter of its own and "#" would cut off the rest. Escaped, & is %26, = is %3D, # is %23
    // and ? is %3F, while the two Chinese characters become three UTF-8 bytes each. The number is
    // sent twice, as cardNo and as ai.
    Submit("张三&a=b#?", "1101&x=1#?");
    EXPECT_EQ(service.LastTarget(), "/VerifyIdcard?cardNo=1101%26x%3D1%23%3F&realName=%E5%BC%A0%E4%B8%89%26a%3Db%23%3F"
                                    "&projectName=gloamkite&ai=1101%26x%3D1%23%3F");
    // The default reply registers kMinor in the next test, but it must not register a different
    // typed number.
    EXPECT_FALSE(Registered());
}

TEST_F(Register, AGoodReplyRegistersTheMinorAndCloses) {
    Submit("张三", kMinor);
    EXPECT_EQ(AntiSaveSystem::BirthDay(), "2012-03-04");
    EXPECT_FALSE(AntiSaveSystem::IsGuest());
    Step(40);
    EXPECT_FALSE(AntiAddictionRegisterWindow::IsOpen());
    auto* notice = dynamic_cast<AntiAddictionWarningWindow*>(GUIControl::GetWindow(AntiAddictionWarningWindow::WINDOW_NAME));
    // Fatal because the next line dereferences notice. IsWindowShow is asked too, since finding a
    // window by name does not prove that it is on screen.
    ASSERT_TRUE(notice && GUIControl::IsWindowShow(AntiAddictionWarningWindow::WINDOW_NAME));
    EXPECT_EQ(notice->CurrentType(), AntiAddictionWarningWindow::WarningType::underAgeWarning);
    ASSERT_EQ(Toasts().size(), 1u);
    // Green tells the two kinds of toast apart: above 0.9 here, below 0.5 for the red error toast
    // tested further down.
    EXPECT_GT(Toasts()[0].g, 0.9f) << "a white toast";
    EXPECT_EQ(LastToastText(), "恭喜您，提交的实名信息认证成功。");
    EXPECT_EQ(Window().nameInputField.Get()->GetText(), "") << "inputs cleared";
    EXPECT_EQ(Window().idInputField.Get()->GetText(), "");
    // nothing personal in the log
    for (const auto& l : log.Lines()) {
        EXPECT_EQ(l.text.find("张三"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find(kMinor), std::string::npos) << l.text;
        // The birth year alone is searched for, so a birthday written in any format with a
        // four-digit year is caught, not just 2012-03-04.
        EXPECT_EQ(l.text.find("2012"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("127.0.0.1"), std::string::npos) << l.text;
    }
}

TEST_F(Register, RepliesThatRegisterNothing) {
    // The replies fall into two groups. Well-formed JSON that refuses, lacks "result", contradicts
    // itself or names another number gives the mismatch text, or the "in progress" text for result
    // "3". A field of the wrong type, such as result 1 instead of "1", an array or plain text
    // counts as malformed and gives the no-network text.
    struct Case {
        const char* body;
        const char* toast;
    } cases[] = {
        {R"({"result":"0","isok":false})", "身份证错误或身份证姓名不匹配！请重新认证！"},
        {R"({"result":"3","isok":false})", "身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试"},
        {R"({"isok":true,"idcard":"11010120120304001X"})", "身份证错误或身份证姓名不匹配！请重新认证！"},
        {R"({"result":"1","isok":false,"idcard":"11010120120304001X"})", "身份证错误或身份证姓名不匹配！请重新认证！"},
        {R"({"result":"1","isok":true,"idcard":"11010119900304001X"})", "身份证错误或身份证姓名不匹配！请重新认证！"},
        {R"({"result":"1","isok":true,"idcard":"1101"})", "身份证错误或身份证姓名不匹配！请重新认证！"},
        {R"({"result":1,"isok":true,"idcard":"11010120120304001X"})", "无网络连接"},
        {R"({"result":"1","isok":"true","idcard":"11010120120304001X"})", "无网络连接"},
        {R"(["result","1"])", "无网络连接"},
        {"not json", "无网络连接"},
    };
    // The cases share one window and one save, so each has to leave the window open for the next
    // Submit. A case that registered by mistake would also fail those after it.
    for (const Case& c : cases) {
        service.verifyBody = c.body;
        Submit("张三", kMinor);
        EXPECT_FALSE(Registered()) << c.body;
        EXPECT_EQ(LastToastText(), c.toast) << c.body;
        EXPECT_TRUE(AntiAddictionRegisterWindow::IsOpen()) << c.body;
    }
    EXPECT_TRUE(log.Contains("real-name reply malformed"));
}

TEST_F(Register, TheTypedNumberMatchesWithXInAnyCase) {
    service.verifyBody = R"({"result":"1","isok":true,"idcard":"11010120120304001X"})";
    // The typed number ends in a small x and the reply in a capital X; a plain string comparison
    // would refuse this player.
    Submit("张三", "11010120120304001x");
    EXPECT_EQ(AntiSaveSystem::BirthDay(), "2012-03-04");
}

TEST_F(Register, ARedirectAndAnErrorStatusAreNoNetwork) {
    // The client appends /VerifyIdcard to serviceUrl, so the handler sits under /moved. The
    // redirect points to port 1, and the log line "redirect refused" shows that the client stopped
    // at the redirect itself instead of failing to connect to its target.
    service.Server().Get("/moved/VerifyIdcard", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://127.0.0.1:1/VerifyIdcard");
    });
    AntiSetting::Instance()->serviceUrl = service.Address() + "/moved";
    Window().nameInputField.Get()->SetText("张三");
    Window().idInputField.Get()->SetText(kMinor);
    Window().ClickConfirmBtn();
    // Submit is not used here: the handler above does not raise the verify count, so its wait
    // would run to the limit.
    StepUntil([&] { return !Window().IsLoading(); }, 600);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(LastToastText(), "无网络连接");
    EXPECT_TRUE(log.Contains("redirect refused"));
}

TEST_F(Register, AHungRequestTimesOutAndCancelStaysUsable) {
    AntiSetting::Instance()->requestTimeoutSeconds = 1;
    // The service holds its reply back, so the one-second limit set above is what ends the
    // request.
    service.holdVerify = true;
    Window().nameInputField.Get()->SetText("张三");
    Window().idInputField.Get()->SetText(kMinor);
    Window().ClickConfirmBtn();
    Step(2);
    EXPECT_TRUE(Window().IsLoading());
    EXPECT_TRUE(Window().cancelBtn.Get()->IsInteractable()) << "Cancel lies outside the blocked form";
    EXPECT_FALSE(Window().confirmBtn.Get()->IsInteractable());
    StepUntil([&] { return !Window().IsLoading(); }, 2000);
    EXPECT_FALSE(Window().IsLoading());
    EXPECT_EQ(LastToastText(), "无网络连接");
    EXPECT_TRUE(AntiAddictionRegisterWindow::IsOpen());
    EXPECT_TRUE(Window().confirmBtn.Get()->IsInteractable());
    EXPECT_TRUE(log.Contains("time-out"));
}

TEST_F(Register, UnsafeAddressesAndMissingConsentSendNothing) {
    // A plain http address on another host is refused before a request starts, so the window is
    // not loading five frames later and the log names the setting.
    AntiSetting::Instance()->serviceUrl = "http://10.0.0.1:" + std::to_string(service.Port());
    Window().nameInputField.Get()->SetText("张三");
    Window().idInputField.Get()->SetText(kMinor);
    Window().ClickConfirmBtn();
    Step(5);
    EXPECT_FALSE(Window().IsLoading());
    EXPECT_TRUE(log.Contains("AntiSetting.serviceUrl"));
    // The good address is put back first, so that the missing consent is the one thing left to
    // hold back the second request.
    AntiSetting::Instance()->serviceUrl = service.Address();
    AntiSaveSystem::SetHasAgreePrivacy(false);
    Window().ClickConfirmBtn();
    Step(5);
    EXPECT_EQ(service.VerifyCount(), 0);
    EXPECT_FALSE(Registered());
}

TEST_F(Register, NoNetworkAndAnEmptyNumber) {
    eng::Device::SetInternetReachability(eng::NetworkReachability::NotReachable);
    Window().idInputField.Get()->SetText(kMinor);
    Window().ClickConfirmBtn();
    Step(3);
    EXPECT_EQ(LastToastText(), "无网络连接");
    eng::Device::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    Window().idInputField.Get()->SetText("");
    Window().ClickConfirmBtn();
    EXPECT_EQ(Window().errorText.Get()->GetText(), "请输入正确的身份证号码");
    Step(60);
    // At 60 frames a second the 2 s are 120 frames. The text is still there 160 frames after the
    // first error, which proves the restart, and it is gone 125 frames after the second.
    Window().ClickConfirmBtn();  // a second error re-arms the 2 s
    Step(100);
    EXPECT_EQ(Window().errorText.Get()->GetText(), "请输入正确的身份证号码");
    Step(25);
    EXPECT_EQ(Window().errorText.Get()->GetText(), "");
    EXPECT_EQ(service.VerifyCount(), 0);
}

TEST_F(Register, BackDoesNothingAndCancelQuits) {
    EXPECT_FALSE(Window().guestBtn.Get()->GetObject()->ActiveSelf()) << "no guest play without supportGuest";
    Window().BackScreen();
    Step(30);
    EXPECT_TRUE(AntiAddictionRegisterWindow::IsOpen());
    Window().ClickCancelBtn();
    EXPECT_TRUE(log.Contains("关闭游戏"));
    // Quitting is recorded as a request on the world, so the test can go on and read it.
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(Register, TwoErrorsGiveTwoRedToastsThatAreGoneInAboutThreeSeconds) {
    AntiMessageBoard::ShowMessage("a", AntiMessageBoard::MessageBoardType::Error);
    AntiMessageBoard::ShowMessage("b", AntiMessageBoard::MessageBoardType::Error);
    Step();
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], toasts[1]);
    EXPECT_GT(toasts[0].r, 0.8f);
    EXPECT_LT(toasts[0].g, 0.5f);
    // With the single step above this makes 171 frames, about 2.85 s; the next 20 make 191, about
    // 3.2 s. The two checks thus enclose the 3 s life of a toast.
    Step(170);
    EXPECT_EQ(Toasts().size(), 2u) << "still there before 3 s";
    Step(20);
    EXPECT_EQ(Toasts().size(), 0u);
}

TEST_F(Register, AServiceThatIsDownIsNoNetwork) {
    AntiSetting::Instance()->serviceUrl = "http://127.0.0.1:1";
    Window().nameInputField.Get()->SetText("张三");
    // Unlike an empty number, "12a4" is not stopped in the form: the connection failure in the log
    // shows that a request was attempted.
    Window().idInputField.Get()->SetText("12a4");
    Window().ClickConfirmBtn();
    StepUntil([&] { return !Window().IsLoading(); }, 900);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(LastToastText(), "无网络连接");
    EXPECT_TRUE(AntiAddictionRegisterWindow::IsOpen());
    EXPECT_TRUE(log.Contains("实名认证请求失败 (connection failed)"));
}
