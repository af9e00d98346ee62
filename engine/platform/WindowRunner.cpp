/*
 * Runs the game in a window, one loop pass per frame: time the frame, read events, step, show the
 * picture, sleep. The pacer holds the start time of the current frame, which serves both to
 * measure the next frame time and to work out how long to wait.
 */
#include "engine/platform/WindowRunner.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/FramePicture.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Runner.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// The result stays within 1 to 240, so dividing by it is fine: 0 or less gives 60, and 300 gives
// 240.
int FramesPerSecond() {
    int fps = Application::TargetFrameRate();
    return fps > 0 ? std::min(fps, 240) : 60;
}

// Frame starts on the real clock, one period apart.
class FramePacer {
public:
    // Seconds since the previous frame started (one period for the first frame).
    double BeginFrame(int fps) {
        Clock::time_point now = Clock::now();
        // The first frame has no predecessor to measure from, so at 60 it reports 1/60 s.
        double dt = started ? std::chrono::duration<double>(now - frameStart).count() : 1.0 / fps;
        started = true;
        frameStart = now;
        return dt;
    }
    void WaitForNextFrame(int fps) {
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // Counted from the frame's start, so the work done is part of the period: at 60 a second,
        // 5 ms of work leaves about 11.7 ms to sleep. A frame already past due does not sleep.
        Clock::time_point due = frameStart + period;
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }

private:
    bool started = false;
    Clock::time_point frameStart;
};

} // namespace

bool WindowRunner::Run(const RunOptions& o, const std::function<bool()>& stepFrame) {
    WindowSettings s;
    s.width = o.windowWidth;
    s.height = o.windowHeight;
    s.pictureWidth = o.designWidth;
    s.pictureHeight = o.designHeight;
    auto opened = GameWindow::Open(s);
    if (!opened) {
        Log::Info("Window: cannot open (" + opened.Error() + ")");
        return false;
    }
    GameWindow& window = **opened;
    Log::Info("Window: " + std::to_string(s.width) + "x" + std::to_string(s.height) + " showing " +
              std::to_string(s.pictureWidth) + "x" + std::to_string(s.pictureHeight) + " through \"" +
              window.RendererName() + "\"");

    FramePacer pacer;
    for (;;) {
        int fps = FramesPerSecond();
        double dt = pacer.BeginFrame(fps);
        // Events come before the step so the game sees them in the same frame. A closed window
        // ends the loop without another step.
        if (!window.PumpEvents(dt)) break;
        // Looked up each frame rather than kept, as there may be no current world.
        if (World* w = World::Current()) w->SetRealFrameTime(dt);
        bool more = stepFrame();
        // Shown before the stop check, so the final frame also reaches the window.
        window.Present(FramePicture::Rendered());
        if (!more) break;
        pacer.WaitForNextFrame(fps);
    }
    return true;
}

} // namespace eng
