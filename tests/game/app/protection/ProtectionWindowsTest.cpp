// The consent, notice, policy and age windows, the play-time label, and what
// the store keeps across a restart.

#include "tests/game/app/protection/ProtectionFixture.h"

#include "game/protection/AgeTip.h"
#include "game/protection/AntiAdictionExample.h"
#include "game/protection/AntiAddictionPrivacyWindow.h"
#include "game/protection/AntiAddictionRegisterWindow.h"
#include "game/protection/AntiAddictionWarningWindow.h"
#include "game/protection/AntiPrivacyDetailWindow.h"
#include "game/protection/AntiTimeUI.h"
#include "game/protection/AntiWidgets.h"
#include "game/ui/ButtonLabel.h"
#include "game/ui/GUIControl.h"
#include "game/ui/VeskScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <sys/stat.h>

using namespace prottest;
using WT = AntiAddictionWarningWindow::WarningType;

namespace {

// Exercises the protection's windows in the booted main scene by pressing their controls, or
// calling their methods, and stepping frames. The guard opens its first windows about a second
// after boot, so many tests step 75 frames before looking; about 40 more let a closing window
// finish. Outcomes are read from GUIControl, the store and the world's quit request. Consent is
// not stored at the start, so a test that wants no consent window stores it before its first step.
class Windows : public Protection {
protected:
    void SetUp() override {
        Protection::SetUp();
        Boot();
    }
    // The window must exist and be a W, since the cast's result is dereferenced at once.
    template <class W>
    W& Get(ScreenName name) {
        return *dynamic_cast<W*>(GUIControl::GetWindow(name));
    }
    bool Shown(ScreenName n) { return GUIControl::IsWindowShow(n); }
};

} // namespace

TEST_F(Windows, ConsentLiesOverTheGeneralNoticeOneSecondAfterBoot) {
    // At 60 frames a second, 55 frames are just under a second and the 20 after them carry the
    // test past it.
    Step(55);
    EXPECT_FALSE(Shown(ScreenName::AntiAddictionPrivacyWindow));
    Step(20);
    ASSERT_TRUE(Shown(ScreenName::AntiAddictionWarningWindow));
    ASSERT_TRUE(Shown(ScreenName::AntiAddictionPrivacyWindow));
    EXPECT_EQ(GUIControl::CurrentWindowName(), ScreenName::AntiAddictionPrivacyWindow);
}

TEST_F(Windows, TheAgreeButtonWorksOnlyWhileTheToggleIsTicked) {
    Step(75);
    auto& w = Get<AntiAddictionPrivacyWindow>(ScreenName::AntiAddictionPrivacyWindow);
    eng::Button& agree = *w.agreeBtn.Get();
    ButtonLabel& label = *w.agreeLabel.Get();
    EXPECT_FALSE(w.agreeToggle.Get()->IsOn());
    EXPECT_FALSE(agree.IsInteractable());
    EXPECT_EQ(label.text.Get()->color, label.disableColor);
    // Press reports whether the button acted; a disabled one refuses.
    EXPECT_FALSE(agree.Press());
    w.agreeToggle.Get()->SetIsOn(true);
    EXPECT_TRUE(agree.IsInteractable());
    EXPECT_EQ(label.text.Get()->color, label.normalColor);
    w.agreeToggle.Get()->SetIsOn(false);
    EXPECT_FALSE(agree.IsInteractable());
    w.agreeToggle.Get()->SetIsOn(true);
    EXPECT_TRUE(agree.Press());
    EXPECT_TRUE(AntiSaveSystem::HasAgreePrivacy());
    Step(40);
    EXPECT_FALSE(Shown(ScreenName::AntiAddictionPrivacyWindow));
    // The reference w is used again after this call, so the test relies on the same window object
    // being shown a second time.
    AntiAddictionPrivacyWindow::Open();
    Step(2);
    EXPECT_FALSE(w.agreeToggle.Get()->IsOn()) << "every showing starts unticked";
    w.disagreeBtn.Get()->Press();
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(Windows, OneNoticeAtATimeAndClosingActsByType) {
    AntiSaveSystem::SetHasAgreePrivacy(true);
    Step(75);  // the general notice of an unregistered player
    ASSERT_TRUE(Shown(ScreenName::AntiAddictionWarningWindow));
    // A second notice is refused while one is showing, and the first keeps its type, as the check
    // on CurrentType confirms.
    EXPECT_FALSE(AntiAddictionWarningWindow::Open(WT::limitPayOnce));
    auto& notice = Get<AntiAddictionWarningWindow>(ScreenName::AntiAddictionWarningWindow);
    EXPECT_EQ(notice.CurrentType(), WT::warning);
    EXPECT_NE(notice.contentText.Get()->GetText().find("健康游戏忠告"), std::string::npos);
    notice.BackScreen();  // back = close; the general notice asks for registration
    Step(40);
    EXPECT_FALSE(Shown(ScreenName::AntiAddictionWarningWindow));
    EXPECT_TRUE(AntiAddictionRegisterWindow::IsOpen());
    // Accepted now, because the first notice has finished closing; the registration window does
    // not count as a notice.
    EXPECT_TRUE(AntiAddictionWarningWindow::Open(WT::limitTime));
    Step(2);
    // The placeholder must have been replaced by the permitted hours.
    EXPECT_EQ(notice.contentText.Get()->GetText().find("{0}"), std::string::npos);
    EXPECT_NE(notice.contentText.Get()->GetText().find("20时至21时"), std::string::npos);
    // Checked before closing, so the later quit request can be put down to the close and not to
    // the opening.
    EXPECT_FALSE(world->QuitRequested());
    notice.BackScreen();
    Step(40);
    EXPECT_TRUE(world->QuitRequested()) << "closing the curfew notice quits";
    EXPECT_TRUE(log.Contains("关闭游戏"));
}

TEST_F(Windows, TheCurfewNoticeOpensForAMinorOnAThursday) {
    // Changed after boot but before the first step, in time for the guard's choice of notice about
    // a second later. Hour 20 is open on Fridays, so it is the Thursday that limits.
    eng::LocalClock::Set(*eng::LocalDateTime::Parse("2024-05-02T20:30:00"));
    AntiSaveSystem::SetHasAgreePrivacy(true);
    AntiSaveSystem::SetBirthDay("2012-03-04");
    Step(75);
    auto& notice = Get<AntiAddictionWarningWindow>(ScreenName::AntiAddictionWarningWindow);
    EXPECT_EQ(notice.CurrentType(), WT::limitTime);
}

TEST_F(Windows, ThePolicyIsDownloadedAtEveryShowing) {
    AntiSaveSystem::SetHasAgreePrivacy(true);
    Step(75);
    // Holds the reply back for 300 ms so that the placeholder text is still there two frames after
    // opening.
    service.policyDelayMs = 300;
    AntiPrivacyDetailWindow::Open();
    Step(2);
    auto& w = Get<AntiPrivacyDetailWindow>(ScreenName::AntiAddictionPrivacyDetailWindow);
    EXPECT_EQ(w.descText.Get()->GetText(), "正在读取隐私政策内容，请稍候...");
    // StepUntil polls the HTTP client between frames, which lets the reply reach the window.
    ASSERT_TRUE(StepUntil([&] { return w.descText.Get()->GetText() == service.policy; }, 600));
    // The window has to close completely so that the next Open is a new showing with its own
    // download.
    GUIControl::CloseWindow(ScreenName::AntiAddictionPrivacyDetailWindow);
    Step(40);
    service.Server().Get("/gone/Privacy/Privacy_CN.txt", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // The policy path is appended to this base address, so the next request reaches the 404 route
    // just added.
    AntiSetting::Instance()->serviceUrl = service.Address() + "/gone";
    // Counted beforehand, so that only an error logged by the failed download can change the
    // figure.
    const int errors = log.Count(eng::LogType::Error);
    AntiPrivacyDetailWindow::Open();
    ASSERT_TRUE(StepUntil([&] { return w.descText.Get()->GetText().rfind("隐私协议读取失败:", 0) == 0; }, 600));
    EXPECT_EQ(w.descText.Get()->GetText(), "隐私协议读取失败:HTTP 404");
    EXPECT_EQ(log.Count(eng::LogType::Error), errors) << "a warning, not an error";
}

TEST_F(Windows, TheLabelShowsOnTheMenuForARegisteredMinor) {
    AntiSaveSystem::SetHasAgreePrivacy(true);
    Step(130);
    // on a layer that stays active, so that the fades show (on the menu's own
    // screen the label goes inactive with it)
    AntiTimeUI* label = AntiTimeUI::Create(Guard().AntiUILayer());
    ASSERT_NE(label, nullptr);
    Step();
    EXPECT_FALSE(label->child.Get()->ActiveSelf()) << "not registered: hidden";
    AntiSaveSystem::SetPlaySeconds(95 * 60);
    // The day must match the clock, or the day change would set the seconds back to 0 before the
    // label shows them.
    AntiSaveSystem::SetPlayDay("2024-05-03");
    Guard().Internal_RegisterSuccess("11010120120304001X");
    Step(30);
    EXPECT_TRUE(label->child.Get()->ActiveSelf());
    // The label caps the played time at the allowance: 95 minutes played show as 90 of 90.
    EXPECT_EQ(label->contentText.Get()->GetText(), "今日已玩 90/90 分钟");
    GUIControl::ChangeSceneUI(ScreenName::Game);
    Step(30);
    EXPECT_TRUE(label->child.Get()->ActiveSelf()) << "hidden by a fade, still active";
    // Visibility has to be read from the alpha, since the object stays active through the fade; 30
    // frames are enough for it to end.
    EXPECT_LT(eng::CanvasGroup::EffectiveAlpha(label->child.Get()), 0.01f);
    GUIControl::ChangeSceneUI(ScreenName::Menu);
    Step(30);
    EXPECT_GT(eng::CanvasGroup::EffectiveAlpha(label->child.Get()), 0.99f);
    // an adult never sees it
    Guard().Internal_RegisterSuccess(AntiSetting::SyntheticIdCard(1990));
    // Registering again replaces the minor's birthday, and the label fades out with no change of
    // screen.
    Step(30);
    EXPECT_LT(eng::CanvasGroup::EffectiveAlpha(label->child.Get()), 0.01f);
}

TEST_F(Windows, TheAgeBadgeFollowsApplicabilityNotTheSwitch) {
    eng::SceneObject* go = eng::SceneObject::Create("Badge");
    go->AddComponent<AgeTipButton>();
    EXPECT_TRUE(go->ActiveSelf());
    // On Linux the override is what makes the protection apply. The badge decides when it is
    // added: the second object is inactive without a frame being stepped.
    eng::RunSettings::Set("protection", "off");
    eng::SceneObject* off = eng::SceneObject::Create("Badge2");
    off->AddComponent<AgeTipButton>();
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(Windows, AFrameAnimationAtFiveStepsEveryThirteenFrames) {
    eng::SceneObject* go = eng::SceneObject::Create("Spin");
    auto* anim = go->AddComponent<LoadingAnimation>();
    // Empty sprites will do, because the test follows the index and not the picture.
    anim->SpriteFrames = {nullptr, nullptr, nullptr};
    anim->AutoPlay = true;
    std::vector<int> stepFrames;
    int last = 0;
    // Three intervals of 13 frames fit into 40, so a third step would show if the animation did
    // not stop.
    for (int frame = 1; frame <= 40; ++frame) {
        Step();
        if (anim->mCurFrame != last) {
            stepFrames.push_back(frame);
            last = anim->mCurFrame;
        }
    }
    ASSERT_EQ(stepFrames.size(), 2u);
    // Five steps a second are 0.2 s each, or 12 frames; the sprite changes on the frame after
    // that.
    EXPECT_EQ(stepFrames[1] - stepFrames[0], 13);
    EXPECT_FALSE(anim->IsPlaying) << "without Loop it stops on the last sprite";
    EXPECT_EQ(anim->mCurFrame, 2);
}

TEST_F(Windows, ADroppedPanelSlidesBackInside) {
    // The 100 and 50 are half the panel's width and height, so its centre is kept that far from
    // the edges: -10 moves to 100, 1050 to 1080 - 100 = 980, and a height of 10 to 50. A place
    // already inside is left alone.
    EXPECT_EQ(AntiDragContent::RestingPlace({-10, 500}, 100, 50, 1080, 1920), eng::Vector2(100, 500));
    EXPECT_EQ(AntiDragContent::RestingPlace({1050, 10}, 100, 50, 1080, 1920), eng::Vector2(980, 50));
    EXPECT_EQ(AntiDragContent::RestingPlace({540, 960}, 100, 50, 1080, 1920), eng::Vector2(540, 960));
    // With a half width of 700 the panel is 1400 wide and cannot fit into 1080, so its left edge
    // is put at 0 and the right one runs over.
    EXPECT_EQ(AntiDragContent::RestingPlace({540, 960}, 700, 50, 1080, 1920).x, 700.0f) << "wider: the left edge";
}

TEST_F(Windows, ConsentRegistrationAndPlaySecondsSurviveARestart) {
    AntiSaveSystem::SetHasAgreePrivacy(true);
    Guard().Internal_RegisterSuccess("11010120120304001X");
    AntiSaveSystem::SetPlaySeconds(42);
    // Writes the store to disk now; the values below have to come from the file once Reset has
    // dropped the loaded store.
    AntiSaveSystem::SaveNow();
    const auto file = eng::Prefs::Store().File();
    eng::Prefs::Reset();
    EXPECT_TRUE(AntiSaveSystem::HasAgreePrivacy());
    EXPECT_EQ(AntiSaveSystem::BirthDay(), "2012-03-04");
    EXPECT_EQ(AntiSaveSystem::PlaySeconds(), 42);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask leaves the permission bits, and 0600 lets the owner alone read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "identity-derived data is private";
}

TEST_F(Windows, TheSamplePanelListsTheGuardsStateAndTriesAPurchase) {
    // The sample scene needs a guard of its own, so the world and guard that SetUp made are
    // dropped first. The run settings stay, and the protection remains on.
    world.reset();
    apptest::ResetRunState();
    AntiAddictionSystem::ResetForTests();
    MakeWorld();
    eng::LocalClock::Set(*eng::LocalDateTime::Parse(clock));
    ASSERT_TRUE(eng::SceneManager::LoadScene("ProtectionSample"));
    Step(5);
    eng::SceneObject* panel = eng::SceneObject::Find("ProtectionSample");
    ASSERT_NE(panel, nullptr);
    auto* example = panel->GetComponent<AntiAdictionExample>();
    ASSERT_NE(example, nullptr);
    // A result of 0 means the text begins with this passage; what follows it is left open.
    EXPECT_EQ(example->playerInfoText.Get()->GetText().rfind("防沉迷系统是否初始化：True\n\n当前是否实名制：False", 0), 0u);
    AntiSaveSystem::SetBirthDay("2012-03-04");
    example->payAmountText.Get()->SetText("abc");  // not a number: 0 fen, which every limit allows
    example->ClickPay();
    EXPECT_TRUE(log.Contains("当月充值金额：0"));
    // The limits for age 12 are shown in yuan: 5000 fen as 50 and 20000 fen as 200.
    EXPECT_NE(AntiAdictionExample::StateText().find("单次消费限制：50元  每月消费限制：200元"), std::string::npos);
}
