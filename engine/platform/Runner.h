#pragma once
// Runs the game: builds a world from the options, loads the start scene and
// steps frames until the frame limit, the end of the input timeline (headless),
// a quit request or the window closing. The exit status is 0 on a clean run,
// 1 when an error was logged (a requested screenshot that could not be written
// is one), 2 when the start content failed to load. The command line is app/'s.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Bitmap;

struct RunOptions {
    bool headless = false;
    int frames = -1;               // stop after this many frames (-1: no limit)
    std::string contentRoot = "content";
    std::string dataDir;           // empty: the XDG default
    std::string scene;             // start scene
    std::string inputFile;         // scripted finger timeline (headless)
    std::vector<std::pair<int, std::string>> screenshots;  // frame -> PNG path
    std::string screenshotDir;     // where timeline screenshots go
    int windowWidth = 540, windowHeight = 960;
    int designWidth = 1080, designHeight = 1920;
};

class Runner {
public:
    static int Run(const RunOptions& options);

    // Writes the picture of the last rendered frame as PNG; set by the renderer.
    static std::function<bool(const std::string& path)>& CaptureHook();
    // The picture of the last rendered frame (the window shows it); set by the renderer.
    static std::function<const Bitmap*()>& FrameImageHook();
    // Opens a window and runs the frame loop in it; set by the window layer.
    // Returns false when no window can be opened (then the run goes headless).
    using WindowLoop = std::function<bool(const RunOptions&, const std::function<bool()>& stepFrame)>;
    static WindowLoop& WindowHook();
};

} // namespace eng
