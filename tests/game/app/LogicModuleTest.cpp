// The logic module: screen captures and their files, the back key, the switch
// and hole effects, the fade-in after a level load.

#include "AppTestSupport.h"

#include "game/effects/VeskEffectManager.h"
#include "game/effects/CameraFade.h"
#include "game/ui/VeskWindow.h"

#include "engine/device/NativeBridge.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/storage/Prefs.h"

#include <filesystem>
#include <fstream>

using namespace eng;
using apptest::AppTest;

namespace {

// Each test starts the main scene and then watches the module from outside: handlers on the
// manager's static events record the top bar's calls and the menu toggles, while the picture files
// and the stored count show what a capture left behind. Time advances by stepping at 60 frames a
// second, so a wait of 0.3 s is 18 frames. Checks made before a step show what a call does at
// once.
class Logic : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Screen::SetSize(108, 192);  // small pictures keep the captures quick
        StartMainScene();
        RunStartup();
        VeskManager::On_ShowTopCenterHandle.Add(topBar);
    }
    void TearDown() override {
        // The events are static and the handlers capture this fixture, so both must be off before
        // it is destroyed. The toggle is removed even after tests that never called EnterWorld and
        // so never added it.
        VeskManager::On_ShowTopCenterHandle.Remove(topBar);
        VeskManager::On_ShowGameSceneMenu.Remove(toggle);
        AppTest::TearDown();
    }
    // The level "World" with its level screen, counting the in-level menu's toggles.
    void EnterWorld() {
        VeskManager::On_ShowGameSceneMenu.Add(toggle);
        Manager().GotoLevelAsync("World", JumpState::newGame);
        StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 10);
    }
    std::filesystem::path Picture(int n) const { return dataDir / "gloamKite" / ("gloamKite_" + std::to_string(n) + ".png"); }
    // Holds the key for one frame and leaves it up for another, so a second call is a new press,
    // not a longer one.
    void PressBack() {
        Input::FeedKey(KeyCode::Escape, true);
        Step();
        Input::FeedKey(KeyCode::Escape, false);
        Step();
    }

    int menuToggles = 0;
    Action toggle{[this] { ++menuToggles; }};
    std::vector<std::string> topBarCalls;
    Delegate<void(bool, bool)> topBar{[this](bool show, bool effect) {
        topBarCalls.push_back(std::string(show ? "show" : "hide") + (effect ? "+effect" : ""));
    }};
};

} // namespace

TEST_F(Logic, ACaptureWritesTheNumberedPictureAndAdvancesTheCount) {
    EXPECT_FALSE(Prefs::HasKey("CurrentCapCount"));
    VeskManager::CaptureScreen();
    EXPECT_EQ(topBarCalls, (std::vector<std::string>{"hide"}));
    // Ten frames are about 0.17 s, short of the 18 needed; the next 15 bring the total to 25,
    // about 0.42 s.
    Step(10);  // the picture waits 0.3 s of game time
    EXPECT_FALSE(std::filesystem::exists(Picture(0)));
    Step(15);
    ASSERT_TRUE(std::filesystem::exists(Picture(0)));
    // The stored count is the number of the next picture: 0 was just written, so 1 is stored, and
    // the second capture below writes picture 1 and stores 2.
    EXPECT_EQ(Prefs::GetInt("CurrentCapCount"), 1);
    EXPECT_EQ(topBarCalls, (std::vector<std::string>{"hide", "show"}));
    Result<Bitmap> png = ImageFile::ReadPng(Picture(0).string());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 108);
    EXPECT_EQ(png->Height(), 192);
    ASSERT_NE(CaptureManager::ActiveTexture(), nullptr);

    VeskManager::CaptureScreen();
    Step(25);
    EXPECT_TRUE(std::filesystem::exists(Picture(1)));
    EXPECT_EQ(Prefs::GetInt("CurrentCapCount"), 2);
}

TEST_F(Logic, TheCapturePictureIsEightBitRgbWithoutAlpha) {
    VeskManager::CaptureScreen();
    Step(25);
    std::ifstream in(Picture(0), std::ios::binary);
    // 33 bytes cover the 8-byte PNG signature and the whole IHDR chunk: 4 of length, 4 of type, 13
    // of data and 4 of checksum. The type therefore starts at 12 and the data at 16, where width
    // and height take 8 bytes, which puts the bit depth at 24 and the colour type at 25.
    std::string head(33, '\0');
    ASSERT_TRUE(in.read(head.data(), 33));
    ASSERT_EQ(head.substr(12, 4), "IHDR");
    EXPECT_EQ((unsigned char)head[24], 8u);  // bit depth
    EXPECT_EQ((unsigned char)head[25], 2u);  // colour type 2: RGB, no alpha
    EXPECT_EQ((unsigned)std::filesystem::status(Picture(0)).permissions() & 0777u, 0600u);
}

// A capture that could not run never ended, so the top bar it hid stayed hidden.
TEST_F(Logic, ACaptureOnAnInactiveModuleEndsAtOnceAndRestoresTheBar) {
    LogicModule* module = LogicModule::Instance();
    ASSERT_NE(module, nullptr);
    // deactivated while it waits for its picture
    VeskManager::CaptureScreen();
    Step(5);
    module->GetObject()->SetActive(false);
    // No step lies in between, so the deactivation itself ends the capture; the 30 frames below
    // show that no picture or count follows late.
    EXPECT_EQ(topBarCalls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_TRUE(log.Contains("deactivated during a capture"));
    Step(30);
    EXPECT_FALSE(std::filesystem::exists(Picture(0)));
    EXPECT_FALSE(Prefs::HasKey("CurrentCapCount"));
    // asked to capture while inactive
    topBarCalls.clear();
    // Called on the module directly, not through the manager, so no hide comes first and the list
    // holds just the show that ends the refused capture.
    module->Capture();
    EXPECT_EQ(topBarCalls, (std::vector<std::string>{"show"}));
    EXPECT_FALSE(module->IsCapturing());
    module->GetObject()->SetActive(true);
    VeskManager::CaptureScreen();
    Step(25);
    EXPECT_TRUE(std::filesystem::exists(Picture(0)));
    EXPECT_EQ(Prefs::GetInt("CurrentCapCount"), 1);
}

TEST_F(Logic, TwoCapturesInOneFrameWriteOnePicture) {
    VeskManager::CaptureScreen();
    VeskManager::CaptureScreen();
    // 40 frames are about 0.67 s, enough for two waits of 0.3 s in a row, so a queued second
    // request would show up as picture 1.
    Step(40);
    EXPECT_TRUE(std::filesystem::exists(Picture(0)));
    EXPECT_FALSE(std::filesystem::exists(Picture(1)));
    EXPECT_EQ(Prefs::GetInt("CurrentCapCount"), 1);
    // once it is done the next one is taken
    VeskManager::CaptureScreen();
    Step(25);
    EXPECT_TRUE(std::filesystem::exists(Picture(1)));
}

TEST_F(Logic, AFailedWriteKeepsTheCountAndStillRestoresTheInterface) {
    std::filesystem::create_directories(Picture(0));  // a folder where the file should go
    VeskManager::CaptureScreen();
    Step(25);
    EXPECT_TRUE(log.Contains("文件写入失败"));
    // The count moves on only after a successful write, so number 0 is still the next one to use.
    EXPECT_FALSE(Prefs::HasKey("CurrentCapCount"));
    EXPECT_EQ(topBarCalls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_FALSE(LogicModule::Instance()->IsCapturing());
}

TEST_F(Logic, WhileThePhotoWindowIsShownTheModuleDoesNotCount) {
    GUIControl::OpenWindow(ScreenName::Photo);
    Step();
    VeskManager::CaptureScreen();
    Step(25);
    EXPECT_TRUE(std::filesystem::exists(Picture(0)));
    EXPECT_FALSE(Prefs::HasKey("CurrentCapCount"));
}

TEST_F(Logic, TheBackKeyGoesToTheWindowFirstThenTheLevelScreenAndItsMenu) {
    EnterWorld();
    ASSERT_EQ(GUIControl::CurrentSceneName(), ScreenName::Game);

    GUIControl::OpenWindow(ScreenName::Option);
    Step();
    PressBack();
    Step(30);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Option));
    EXPECT_EQ(menuToggles, 0);

    PressBack();
    EXPECT_EQ(menuToggles, 1);
}

// A held key must act once, on the frame it goes down.
TEST_F(Logic, AHeldBackKeyActsOnlyOnTheFrameItGoesDown) {
    EnterWorld();
    ASSERT_EQ(GUIControl::CurrentSceneName(), ScreenName::Game);
    Input::FeedKey(KeyCode::Escape, true);
    // A fed key-down stays in force until the key-up is fed, so these 30 frames are one long
    // press.
    Step(30);
    EXPECT_EQ(menuToggles, 1);
    Input::FeedKey(KeyCode::Escape, false);
    Step(5);
    EXPECT_EQ(menuToggles, 1);
    PressBack();
    EXPECT_EQ(menuToggles, 2);
}

TEST_F(Logic, ASwitchEffectWhileAnotherRunsIsDroppedUnlessStrong) {
    LogicModule& logic = *LogicModule::Instance();
    std::vector<std::string> done;
    logic.ShowHoleEffect(true, false, Action([&] { done.push_back("hole"); }));
    ASSERT_TRUE(VeskEffectManager::IsRunning());
    // The hole effect is still running, so this plain request is refused and its callback never
    // runs.
    logic.ShowSceneSwitchEffect(1, true, Action([&] { done.push_back("dropped"); }));
    Step(80);
    EXPECT_EQ(done, (std::vector<std::string>{"hole"}));

    logic.ShowHoleEffect(false, false, Action([&] { done.push_back("replaced"); }));
    // The third argument marks the request as strong: it takes over from the hole effect started
    // just before, whose callback is then dropped.
    logic.ShowSceneSwitchEffect(0.5f, false, true, Action([&] { done.push_back("strong"); }));
    Step(80);
    EXPECT_EQ(done, (std::vector<std::string>{"hole", "strong"}));
    EXPECT_FALSE(VeskEffectManager::IsRunning());
}

TEST_F(Logic, OnlyALoadStillRunningWhenTheFadeInLooksGetsAFadeIn) {
    CameraFade& fade = *Manager().camreaFade.Get();
    // a direct load has completed when the routine first looks: the cover stays dark
    Manager().LightToDark(0);
    ASSERT_TRUE(Manager().IsCameraFadeDark());
    Manager().GotoLevel("A0", JumpState::jumpLevel);
    Step(80);
    EXPECT_TRUE(Manager().IsCameraFadeDark());
    EXPECT_TRUE(fade.GetObject()->ActiveSelf());
    // an asynchronous one fades in after it arrives
    Manager().GotoLevelAsync("B1", JumpState::jumpLevel);
    Step(80);
    EXPECT_FALSE(Manager().IsCameraFadeDark());
    EXPECT_FALSE(fade.GetObject()->ActiveSelf());
}

TEST_F(Logic, AndroidExitCallsTheNativeActivity) {
    auto bridge = std::make_unique<RecordingNativeBridge>();
    // Install takes over the ownership, so a plain pointer is kept beforehand to read the recorded
    // calls.
    RecordingNativeBridge* calls = bridge.get();
    NativeBridge::Install(std::move(bridge));
    LogicModule::AndroidExit("ExitGame");
    ASSERT_EQ(calls->calls.size(), 1u);
    EXPECT_EQ(calls->calls[0].className, LogicModule::kNativeActivity);
    EXPECT_EQ(calls->calls[0].method, "ExitGame");
}
