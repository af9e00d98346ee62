// End to end, headless, on the shipped content: from "MainScene" to the menu,
// into the level "World" and back, and the executable's own run.

#include "tests/game/app/AppTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Runner.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"
#include "game/ui/DarkModal.h"
#include "game/ui/VeskScene.h"

#include <filesystem>
#include <set>

using namespace eng;

namespace {

// Each test boots the shipped content through its real start-up and then acts as a player would,
// with fed taps and keys or the manager's level calls, checking the loaded level, the shown screen
// and the stored progress. Tests first wait for the menu, since the start-up moves on by itself
// over many frames. The last test leaves the fixture out and judges a complete run by its exit
// status and one picture.
class Shipped : public apptest::ShippedContentTest {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);  // half the design size: the canvas scales by 0.5
        ShippedContentTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test's body, so the tests can use
        // Manager() without checking for null.
        ASSERT_TRUE(SceneManager::LoadScene("MainScene"));
        ASSERT_NE(VeskManager::Current(), nullptr);
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& l : log.Lines()) std::printf("  log[%d] %s\n", (int)l.type, l.text.c_str());
        ShippedContentTest::TearDown();
        // The screen size outlives the fixture; the headless run below sets none and expects a
        // 1080 x 1920 picture.
        Screen::SetSize(1080, 1920);
    }
    VeskManager& Manager() { return *VeskManager::Current(); }
    bool StepUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            // Steps before it looks, so at least one frame passes even if the condition already
            // holds.
            Step();
            if (pred()) return true;
        }
        return false;
    }
    void ReachMenu() {
        ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 200));
        Step(70);  // the fade-in
    }
    // The point is in screen pixels with y counted from the bottom: Options at y 295 on this
    // half-size screen is 590 at full size, or row 1330 from the top of 1920. Down and up get a
    // frame each, so that the input sees a press and then a release.
    void Tap(Vector2 p) {
        Input::FeedFingerDown(0, p);
        Step();
        Input::FeedFingerUp(0, p);
        Step();
    }
};

} // namespace

TEST_F(Shipped, TheStartUpLoadsTheMenuLevelAndShowsTheMenu) {
    ReachMenu();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LevelMenu");
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::Menu);
    VeskScene* menu = GUIControl::CurrentScene();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_TRUE(menu->GetObject()->ActiveInHierarchy());
    EXPECT_FALSE(Manager().IsCameraFadeDark());
    EXPECT_EQ(VeskManager::BgmId(), AudioId::Menu_Music);
    AudioSource* music = Manager().bgmSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(Manager().GetCurBgmClipName(), "menu_pad");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(Shipped, NewGameFromTheMenuButtonEntersWorldWithTheLevelScreen) {
    ReachMenu();
    // Old progress is planted first, so the checks below can tell a new game that clears it from
    // one that never had any.
    Prefs::SetInt("PassCount_World", 5);
    Tap({270, 380});  // "New Game"
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 200));
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::Game);
    EXPECT_EQ(Prefs::GetString("CurrentLevel"), "World");
    EXPECT_EQ(Prefs::GetInt("HasData"), 1);
    EXPECT_FALSE(Prefs::HasKey("PassCount_World"));  // the new game deleted the progress
    EXPECT_EQ(BlackboardData::passCount(), 0);
    EXPECT_EQ(LevelControlModule::CurJumpState(), JumpState::newGame);
    EXPECT_NE(SceneObject::FindWithTag("Hero"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(Shipped, BackToTheMenuRecordsTheLevelsProgress) {
    ReachMenu();
    Manager().GotoLevelAsync("World", JumpState::newGame);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 20));
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::Game);
    EXPECT_EQ(Prefs::GetString("CurrentLevel"), "World");
    BlackboardData::passCount(2);
    SceneObject::FindWithTag("Hero")->GetTransform()->SetPosition({0, -6.4f, 0});
    Manager().GotoMainScene();
    // No frame has passed since GotoMainScene, so the progress is stored within the call, while
    // the level and its hero are still there to read.
    EXPECT_EQ(Prefs::GetInt("PassCount_World"), 2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("WrapY_World"), -6.4f);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 20));
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::Menu);
    // continuing brings both back
    Manager().GotoLevelAsync("World", JumpState::continueGame);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 20));
    EXPECT_EQ(BlackboardData::passCount(), 2);
    EXPECT_FLOAT_EQ(BlackboardData::wrapPosY, -6.4f);
}

TEST_F(Shipped, TheOptionsButtonOpensAModalWindowThatTheBackKeyCloses) {
    ReachMenu();
    Tap({270, 295});  // "Options"
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Option));
    ASSERT_NE(Manager().darkModal.Get(), nullptr);
    EXPECT_TRUE(Manager().darkModal->GetObject()->ActiveSelf());
    Input::FeedKey(KeyCode::Escape, true);
    Step();
    Input::FeedKey(KeyCode::Escape, false);
    Step(30);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Option));
}

// The executable's run: `gloamkite --headless --frames 240 --screenshot 200:PATH`
// from a fresh data folder.
TEST(ShippedRun, AHeadlessRunExitsCleanlyWithAPictureOfTheMenu) {
    apptest::ResetRunState();
    const std::filesystem::path dir = gktest::MakeTempDir("run");
    RunOptions opts;
    opts.headless = true;
    opts.frames = 240;
    opts.contentRoot = (gktest::SourceDir() / "content").string();
    opts.dataDir = (dir / "data").string();
    opts.scene = "MainScene";
    const std::string shot = (dir / "menu.png").string();
    opts.screenshots = {{200, shot}};
    const int status = Runner::Run(opts);
    apptest::ResetRunState();
    EXPECT_EQ(status, 0);
    Result<Bitmap> png = ImageFile::ReadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 1080);
    EXPECT_EQ(png->Height(), 1920);
    std::set<uint32_t> colours;
    // Every 16th pixel each way gives 120 rows of 68 samples, 8160 in all; the set keeps each
    // packed red, green and blue value once.
    for (int y = 0; y < png->Height(); y += 16)
        for (int x = 0; x < png->Width(); x += 16) {
            const Color32 c = png->Pixel(x, y);
            colours.insert((uint32_t)c.r << 16 | (uint32_t)c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 20u);  // a real picture, not a flat colour
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
