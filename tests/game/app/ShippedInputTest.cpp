// The shipped buttons as their templates wire them, and the shipped timeline
// played by the executable's run: its pictures, its exit status and what the
// finger pipeline heard.

#include "tests/game/app/AppTestSupport.h"

#include "game/input/VeskInputManager.h"
#include "game/ui/VeskScene.h"
#include "game/ui/VeskUIAdvanceButton.h"
#include "game/ui/VeskWindow.h"

#include "engine/input/Input.h"
#include "engine/platform/Runner.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

using namespace eng;

namespace {

std::vector<std::string> Methods(const EventDelegate::List& list) {
    std::vector<std::string> out;
    for (const EventDelegate& d : list) out.push_back((d.target() ? d.target()->Type().Name() : std::string("<none>")) + "." + d.methodName());
    return out;
}

class ShippedButtons : public apptest::ShippedContentTest {
protected:
    void SetUp() override {
        apptest::ResetRunState();
        EngineTest::SetUp();
        ASSERT_TRUE(SceneManager::LoadScene("MainScene"));
        for (int i = 0; i < 300 && GUIControl::CurrentSceneName() != ScreenName::Menu; ++i) Step();
        Step(70);
    }
    void TearDown() override {
        world.reset();
        apptest::ResetRunState();
        EngineTest::TearDown();
    }
    VeskUIAdvanceButton* ButtonUnder(SceneObject* root, const std::string& path) {
        Transform* t = root->GetTransform()->Find(path);
        return t ? t->GetObject()->GetComponent<VeskUIAdvanceButton>() : nullptr;
    }
};

} // namespace

TEST_F(ShippedButtons, TheMenuAndOptionButtonsCallTheirScreensByName) {
    VeskScene* menu = GUIControl::CurrentScene();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(VeskManager::Current()->fingerGestureEnable);
    EXPECT_TRUE(VeskInputManager::Inited());
    struct Case {
        const char* path;
        const char* method;
    } cases[] = {{"NewGame", "MenuScene.ClickStartGame"}, {"Options", "MenuScene.ClickOption"}, {"Exit", "MenuScene.ClickExit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        VeskUIAdvanceButton* b = ButtonUnder(menu->GetObject(), c.path);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Methods(b->onClick), (std::vector<std::string>{c.method}));
        EXPECT_EQ(b->onClick.front().target(), static_cast<Behaviour*>(menu));
        EXPECT_TRUE(b->isEnabled());  // its box collider is on
        EXPECT_TRUE(b->normalObject->ActiveSelf());
        EXPECT_FALSE(b->pressObject->ActiveSelf());
    }
    VeskWindow* option = GUIControl::GetWindow(ScreenName::Option);
    ASSERT_NE(option, nullptr);
    VeskUIAdvanceButton* done = ButtonUnder(option->GetObject(), "Panel/Done");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(Methods(done->onClick), (std::vector<std::string>{"VeskWindow.CloseScreen"}));
    EXPECT_EQ(done->onClick.front().target(), static_cast<Behaviour*>(option));
}

// scripts/play's run without a display, on a fresh data folder.
TEST(ShippedTimeline, ThePlayRunPressesTheButtonsAndExitsCleanly) {
    apptest::ResetRunState();
    const std::filesystem::path dir = gktest::MakeTempDir("play");
    int downs = 0, ups = 0, taps = 0;
    Event<int, Vector2>::Handler down = [&](int, Vector2) { ++downs; };
    Event<int, Vector2, float>::Handler up = [&](int, Vector2, float) { ++ups; };
    Event<int, Vector2, int>::Handler tap = [&](int, Vector2, int) { ++taps; };
    VeskInputManager::OnFingerDown.Add(down);
    VeskInputManager::OnFingerUp.Add(up);
    VeskInputManager::OnFingerTap.Add(tap);
    RunOptions opts;
    opts.headless = true;
    opts.contentRoot = (gktest::SourceDir() / "content").string();
    opts.dataDir = (dir / "data").string();
    opts.scene = "MainScene";
    opts.inputFile = (gktest::SourceDir() / "content/input/play.json").string();
    opts.screenshotDir = dir.string();
    const int status = Runner::Run(opts);
    VeskInputManager::OnFingerDown.Remove(down);
    VeskInputManager::OnFingerUp.Remove(up);
    VeskInputManager::OnFingerTap.Remove(tap);
    apptest::ResetRunState();
    EXPECT_EQ(status, 0);
    // the held press on Options, the tap on Done, the tap on New Game; the held press is too long to tap
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(taps, 2);
    for (const char* shot : {"menu.png", "menu-press.png", "options.png", "menu-back.png", "level.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    // The pressed face is darker than the normal one, and the button has grown.
    Result<Bitmap> menu = ImageFile::ReadPng((dir / "menu.png").string());
    Result<Bitmap> pressed = ImageFile::ReadPng((dir / "menu-press.png").string());
    ASSERT_TRUE(menu && pressed);
    const Color32 a = menu->Pixel(300, 1330), b = pressed->Pixel(300, 1330);  // rows count from the top
    EXPECT_LT((int)b.r + b.g + b.b, (int)a.r + a.g + a.b);
    // 1.05 x 560 = 588 wide: 14 pixels past the normal edge at 260 it is still the face
    const Color32 edgeMenu = menu->Pixel(250, 1330), edgePressed = pressed->Pixel(250, 1330);
    EXPECT_NE(edgeMenu.r + edgeMenu.g + edgeMenu.b, edgePressed.r + edgePressed.g + edgePressed.b);
    // back on the menu after Done: no window, the normal face again
    Result<Bitmap> back = ImageFile::ReadPng((dir / "menu-back.png").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Pixel(300, 1330).r, menu->Pixel(300, 1330).r);
    EXPECT_EQ(back->Pixel(250, 1330).r, menu->Pixel(250, 1330).r);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
