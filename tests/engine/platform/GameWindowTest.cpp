// The window under a virtual X display: SDL events pushed into its queue must
// reach the engine's input as fingers, keys and notices at picture positions,
// and what it shows must be the picture scaled into the window.

#include "engine/platform/GameWindow.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/platform/Runner.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Time.h"
#include "tests/engine/platform/VirtualDisplay.h"
#include "tests/support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

// SDL asks the session bus about the desktop when video starts; where no bus
// answers, libdbus keeps its read buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace eng {
namespace {

class GameWindowTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!gktest::UseVirtualDisplayForSdl()) GTEST_SKIP() << gktest::VirtualDisplay::Why();
    }
    void TearDown() override {
        window.reset();
        Application::SetFocused(true);  // process-wide: leave it as found
        EngineTest::TearDown();
    }

    GameWindow& Open(int width = 600, int height = 800) {
        WindowSettings s;
        s.width = width;
        s.height = height;
        auto w = GameWindow::Open(s);
        EXPECT_TRUE(w.Ok()) << w.Error();
        if (!w) std::abort();
        window = std::move(*w);
        // Let the server's own first events (shown, exposed, focus) pass.
        for (int i = 0; i < 5; ++i) {
            window->PumpEvents(1.0 / 60);
            SDL_Delay(10);
        }
        Step();
        return *window;
    }
    // Reads the queue into the feed, then runs one frame of the game.
    void Frame() {
        ASSERT_TRUE(window->PumpEvents(1.0 / 60));
        Step();
    }

    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->WindowId();
            e.motion.which = which;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = window->WindowId();
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    void Touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1;
        e.tfinger.windowID = window->WindowId();
        Push(e);
    }
    void Key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window->WindowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        Push(e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->WindowId();
        e.window.event = what;
        Push(e);
    }
    static void ExpectTouch(int finger, TouchPhase phase, Vector2 pos) {
        for (const eng::Touch& t : Input::Touches())
            if (t.fingerId == finger) {
                EXPECT_EQ(t.phase, phase) << "finger " << finger;
                EXPECT_NEAR(t.position.x, pos.x, 0.01f) << "finger " << finger;
                EXPECT_NEAR(t.position.y, pos.y, 0.01f) << "finger " << finger;
                return;
            }
        ADD_FAILURE() << "no finger " << finger;
    }

    std::unique_ptr<GameWindow> window;
};

// 600 x 800 window, 1080 x 1920 picture: scale 800/1920, bars of 75 points left and right.
TEST_F(GameWindowTest, TheMouseIsFingerZeroAtThePicturePosition) {
    Open();
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 400);  // the window's centre
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    ExpectTouch(0, TouchPhase::Began, {540, 960});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Mouse(SDL_MOUSEMOTION, 100, 100);
    Mouse(SDL_MOUSEMOTION, 150, 200);  // merged: the frame sees only the last
    Frame();
    ExpectTouch(0, TouchPhase::Moved, {180, 1440});

    Mouse(SDL_MOUSEMOTION, 10, 400);  // into the left bar: held at the edge
    Frame();
    ExpectTouch(0, TouchPhase::Moved, {0, 960});
    Mouse(SDL_MOUSEBUTTONUP, 10, 400);
    Frame();
    ExpectTouch(0, TouchPhase::Ended, {0, 960});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // A press in a bar is no touch; nor is a mouse event made up from a touch.
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 400);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 400, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(window->Events().MouseDown());
}

TEST_F(GameWindowTest, TouchFingersBecomeFingersOneAndUp) {
    Open();
    Touch(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Touch(SDL_FINGERDOWN, 99, 0.3125f, 0.75f);
    Touch(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // the mouse seen as a touch: ignored
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    ExpectTouch(1, TouchPhase::Began, {540, 960});
    ExpectTouch(2, TouchPhase::Began, {270, 480});

    Touch(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Frame();
    ExpectTouch(1, TouchPhase::Ended, {540, 960});
    Touch(SDL_FINGERDOWN, 55, 0.5f, 0.25f);  // the lowest free finger again
    Frame();
    EXPECT_EQ(window->Events().FingerOf(55), 1);
    ExpectTouch(1, TouchPhase::Began, {540, 1440});
    ExpectTouch(2, TouchPhase::Stationary, {270, 480});
}

TEST_F(GameWindowTest, EscapeIsTheBackKeyAndOtherKeysAndTextReachTheFeed) {
    Open();
    int lowMemory = 0;
    int key = 0;
    Device::LowMemory().Add(Delegate<void()>([&] { ++lowMemory; }, &key));

    Key(SDLK_ESCAPE, true);
    Key(SDLK_a, true);
    Key(SDLK_F8, true);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = window->WindowId();
    std::strcpy(text.text.text, "h\xC3\xA9");
    Push(text);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::F8));  // F8 is the low-memory notice only
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(Input::InputString(), "h\xC3\xA9");

    Key(SDLK_a, true, /*repeat*/ true);
    Key(SDLK_ESCAPE, false);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    // Arrows tilt the acceleration reading as well as being keys.
    Key(SDLK_LEFT, true);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_NEAR(Input::Acceleration().x, -1.0f, 1e-5f);
    EXPECT_NEAR(Input::Acceleration().y, 0.0f, 1e-5f);
    Device::LowMemory().Remove(Delegate<void()>([] {}, &key));
}

TEST_F(GameWindowTest, FocusChangesReachTheApplicationAndLiftHeldFingers) {
    Open();
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 400);
    Touch(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);

    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(Application::IsFocused());
    ExpectTouch(0, TouchPhase::Ended, {540, 960});
    ExpectTouch(1, TouchPhase::Ended, {540, 960});
    EXPECT_FALSE(window->Events().MouseDown());

    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(Application::IsFocused());

    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(window->PumpEvents(1.0 / 60));
}

TEST_F(GameWindowTest, ThePictureIsShownScaledToFitWithBlackBars) {
    Open();
    // Quadrants: red, green above; blue, white below.
    Bitmap picture(1080, 1920);
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x) picture.Pixel(x, y) = y < 960 ? (x < 540 ? red : green) : (x < 540 ? blue : white);

    Bitmap shown;
    window->Present(&picture, &shown);
    ASSERT_EQ(shown.Width(), 600);
    ASSERT_EQ(shown.Height(), 800);
    const Color32 black{0, 0, 0, 255};
    struct Probe {
        int x, y;
        Color32 c;
    };
    const Probe probes[] = {
        {187, 200, red}, {412, 200, green}, {187, 600, blue}, {412, 600, white},
        {76, 10, red},   {523, 790, white},                       // just inside the picture's corners
        {10, 400, black}, {74, 400, black}, {526, 400, black}, {590, 400, black},  // the bars
    };
    for (const Probe& p : probes) {
        Color32 got = shown.Pixel(p.x, p.y);
        EXPECT_EQ(got, p.c) << "at " << p.x << "," << p.y << ": " << int(got.r) << " " << int(got.g) << " "
                            << int(got.b) << " " << int(got.a);
    }

    // Nothing rendered: the dark grey frame, same place.
    window->Present(nullptr, &shown);
    const uint8_t g = GameWindow::kEmptyGrey;
    EXPECT_EQ(shown.Pixel(300, 400), (Color32{g, g, g, 255}));
    EXPECT_EQ(shown.Pixel(80, 5), (Color32{g, g, g, 255}));
    EXPECT_EQ(shown.Pixel(40, 400), black);

    // A picture of another size still fills the same box.
    Bitmap small(108, 192, blue);
    window->Present(&small, &shown);
    EXPECT_EQ(shown.Pixel(300, 400), blue);
    EXPECT_EQ(shown.Pixel(40, 400), black);
}

class WindowLoopTest : public GameWindowTest {
protected:
    eng::WorldConfig Config() override {
        eng::WorldConfig c = EngineTest::Config();
        c.virtualClock = false;  // a window runs on the real clock
        return c;
    }
};

TEST_F(WindowLoopTest, TheRunnerHookRunsPacedFramesUntilTheWindowCloses) {
    ASSERT_TRUE(Runner::WindowHook());
    RunOptions o;
    o.windowWidth = 540;
    o.windowHeight = 960;
    int frames = 0;
    bool backSeen = false;
    bool ran = Runner::WindowHook()(o, [&] {
        world->Step();
        ++frames;
        if (frames == 1) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&e);
        } else if (frames == 2) {
            backSeen = Input::GetKeyDown(KeyCode::Escape);
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
        }
        return frames < 100;  // the quit ends it long before
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(backSeen);
    // Each frame lasts at least its sixtieth of a second on the real clock.
    EXPECT_GE(Time::UnscaledSeconds(), 2.0 / 60 - 1e-4);
}

TEST(WindowLoop, NoDisplayMeansNoWindowAndTheRunGoesOn) {
    const char* keep = std::getenv("DISPLAY");
    std::string saved = keep ? keep : "";
    setenv("DISPLAY", ":99999", 1);  // no server there
    setenv("SDL_VIDEODRIVER", "x11", 1);
    gktest::LogCapture log;
    int steps = 0;
    bool ran = Runner::WindowHook()(RunOptions{}, [&] { return ++steps < 3; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log.Contains("Window: cannot open"));
    if (keep) setenv("DISPLAY", saved.c_str(), 1);
    else unsetenv("DISPLAY");
}

} // namespace
} // namespace eng
