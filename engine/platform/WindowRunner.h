#pragma once
// The frame loop of a windowed run (Runner::WindowHook): opens the game window,
// then per frame reads its events into the input feed, hands the measured frame
// time to the current world (World::SetRealFrameTime), steps the game, shows the
// frame's picture and waits for the next frame on the real clock: at
// Application::TargetFrameRate() when the game set one (1..240), else 60 frames
// a second. A late frame is not made up for by rushing the next ones.

#include <functional>

namespace eng {

struct RunOptions;

class WindowRunner {
public:
    // False at once, with an info line, when no window can open (then the run goes
    // headless); true after the loop ends: the window closed or stepFrame said stop.
    static bool Run(const RunOptions& options, const std::function<bool()>& stepFrame);
};

} // namespace eng
