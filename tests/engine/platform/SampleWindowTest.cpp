// The engine sample in a real window under a virtual X display, started through
// Runner::Run as `gloamkite --scene EngineSample` starts it: a left click at the
// button's place in the window (its rect transform through the letterbox) must
// click the button and start its sound, and the window must show the scene.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/SampleClickSound.h"
#include "engine/ui/Button.h"
#include "tests/engine/platform/SampleSupport.h"
#include "tests/engine/platform/VirtualDisplay.h"

#include <SDL.h>

#include <cstdlib>

namespace eng {
namespace {

class SampleWindow : public sampletest::SampleRun {
protected:
    void SetUp() override {
        SampleRun::SetUp();
        if (IsSkipped()) return;
        if (!gktest::UseVirtualDisplayForSdl()) GTEST_SKIP() << gktest::VirtualDisplay::Why();
        // SDL's own silent driver: the sound goes through the real SDL device path, on any machine.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver = driver ? driver : "";
        hadDriver = driver != nullptr;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (hadDriver) setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        Application::SetFocused(true);  // process-wide: leave it as found
        SampleRun::TearDown();
    }

    std::string savedDriver;
    bool hadDriver = false;
};

// The one window SDL has open: the runner's.
SDL_Window* OpenWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

void PushMouse(Uint32 type, Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = (int)std::lround(at.x);
    e.button.y = (int)std::lround(at.y);
    if (SDL_Window* w = OpenWindow()) e.button.windowID = SDL_GetWindowID(w);
    EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// 600 x 800 window, 1080 x 1920 picture: scaled by 800/1920 with bars of 75 points left and right.
TEST_F(SampleWindow, AClickOnTheButtonInTheWindowPlaysItsSoundAndTheWindowShowsTheScene) {
    RunOptions o = Options();
    o.windowWidth = 600;
    o.windowHeight = 800;

    struct Seen {
        int frames = 0;
        bool clicked = false, playingAtClick = false;
        int componentClicks = -1;
        bool sdlDevice = false;
        Letterbox view;
        Rect button, title, korean;
        Bitmap shown;
    } seen;
    const Button* listened = nullptr;
    Vector2 target;

    auto realLoop = Runner::WindowHook();
    ASSERT_TRUE(realLoop);
    Runner::WindowHook() = [&](const RunOptions& options, const std::function<bool()>& step) {
        return realLoop(options, [&]() -> bool {
            bool more = step();
            const int f = ++seen.frames;
            SDL_Window* window = OpenWindow();
            if (!window) {
                ADD_FAILURE() << "no window";
                return false;
            }
            if (f == 3) {  // the scene is laid out and has been shown
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                seen.view = Letterbox::Fit(Screen::Width(), Screen::Height(), w, h);
                seen.button = sampletest::ScreenRect(sampletest::kButton);
                seen.title = sampletest::ScreenRect(sampletest::kTitle);
                seen.korean = sampletest::ScreenRect(sampletest::kKorean);
                SceneObject* b = SceneObject::Find(sampletest::kButton);
                if (!b) return false;
                // Handlers run in the order added: this one hears the click after the sample's.
                auto* button = b->GetComponent<Button>();
                auto* source = b->GetComponent<AudioSource>();
                if (!button || !source) return false;
                button->onClick.Add([&seen, source] {
                    seen.clicked = true;
                    seen.playingAtClick = source->IsPlaying();
                });
                listened = button;
                seen.sdlDevice = AudioEngine::Current() && !AudioEngine::Current()->Silent();
                target = seen.view.ToWindow(seen.button.center());
                PushMouse(SDL_MOUSEBUTTONDOWN, target);
            } else if (f == 4) {
                PushMouse(SDL_MOUSEBUTTONUP, target);
            } else if (f == 6) {
                SceneObject* b = SceneObject::Find(sampletest::kButton);
                if (auto* sound = b ? b->GetComponent<SampleClickSound>() : nullptr) seen.componentClicks = sound->Clicks();
                // What the window shows: the last frame as presented (the software
                // renderer draws into the window's own surface).
                SDL_Renderer* r = SDL_GetRenderer(window);
                int w = 0, h = 0;
                if (r && SDL_GetRendererOutputSize(r, &w, &h) == 0 && w > 0 && h > 0) {
                    seen.shown = Bitmap(w, h);
                    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, seen.shown.Data(), w * 4) != 0)
                        ADD_FAILURE() << SDL_GetError();
                }
                return false;
            }
            return more && f < 200;
        });
    };

    EXPECT_EQ(Runner::Run(o), 0);
    EXPECT_FALSE(log.Contains("running headless")) << "the run had a window";
    ASSERT_GE(seen.frames, 6);
    ASSERT_NE(listened, nullptr);
    EXPECT_TRUE(seen.sdlDevice) << "a windowed world plays through SDL";
    EXPECT_NEAR(seen.view.scale, 800.0f / 1920, 1e-5f);
    EXPECT_TRUE(seen.view.Contains(target));
    EXPECT_TRUE(seen.clicked) << "the click at window point " << target.x << "," << target.y << " reached the button";
    EXPECT_TRUE(seen.playingAtClick) << "the sound started with the click";
    EXPECT_EQ(seen.componentClicks, 1);

    // The window's pixels: the picture sits between the bars; the sample's pieces
    // at their letterboxed places.
    ASSERT_EQ(seen.shown.Width(), 600);
    ASSERT_EQ(seen.shown.Height(), 800);
    Bitmap picture(1080 * 800 / 1920, 800);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) picture.Pixel(x, y) = seen.shown.Pixel(x + 75, y);
    EXPECT_EQ(seen.shown.Pixel(30, 400), (Color32{0, 0, 0, 255})) << "the left bar";
    EXPECT_EQ(seen.shown.Pixel(570, 400), (Color32{0, 0, 0, 255})) << "the right bar";
    sampletest::ExpectSampleShown(picture, seen.view.scale, seen.button, seen.title, seen.korean);
}

} // namespace
} // namespace eng
