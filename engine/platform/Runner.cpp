/*
 * Drives one game run from its options to an exit status. A start lambda builds the world and
 * scene, and a stepFrame lambda advances one frame, takes the pictures due and says whether to go
 * on. The window hook, when one is set and the run is not headless, calls stepFrame from its own
 * loop; otherwise a plain loop here does. The three hooks are shared slots that other code fills
 * before the run, and the logged error count decides between status 0 and 1.
 */
#include "engine/platform/Runner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/InputTimeline.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace eng {

// The static sits inside the function so that it is built on first use. Static initialisers in
// other files can then set the hook whatever order they run in.
std::function<bool(const std::string&)>& Runner::CaptureHook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

std::function<const Bitmap*()>& Runner::FrameImageHook() {
    static std::function<const Bitmap*()> hook;
    return hook;
}

Runner::WindowLoop& Runner::WindowHook() {
    static WindowLoop hook;
    return hook;
}

namespace {

// Makes the folder a picture goes into; false with an error logged when it cannot be made.
bool MakeFolderFor(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.parent_path();
    // A bare name such as "shot.png" has no parent path, so there is no folder to make.
    if (dir.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("Screenshot folder " + dir.string() + " cannot be made: " + ec.message());
        return false;
    }
    return true;
}

// Writes one requested picture; a picture that cannot be written is an error.
void TakeScreenshot(const std::string& path) {
    auto& cap = Runner::CaptureHook();
    if (!cap) Log::Error("No renderer to take the screenshot " + path);
    else if (!MakeFolderFor(path)) return;
    else if (cap(path)) Log::Info("Screenshot written: " + path);
    else Log::Error("Screenshot not written: " + path);
}

} // namespace

namespace {
// The game's log writes a line repeated every frame once, then a count once a second.
struct RepeatThrottle {
    // Tied to scope, so each early return of the run switches the throttle off again.
    RepeatThrottle() { Log::SetRepeatThrottle(true); }
    ~RepeatThrottle() { Log::SetRepeatThrottle(false); }
};
} // namespace

int Runner::Run(const RunOptions& opts) {
    // The exit status comes from the error count at the end, so it starts from zero here.
    Log::ResetCounts();
    RepeatThrottle throttle;
    Screen::SetSize(opts.designWidth, opts.designHeight);
    if (!std::filesystem::is_directory(opts.contentRoot)) {
        Log::Error("Content folder not found: " + opts.contentRoot);
        return 2;
    }
    Log::Info("Content folder: " + opts.contentRoot);

    std::unique_ptr<World> world;
    TimelinePlayer* player = nullptr;
    // Builds the world, the timeline player and the start scene; false when the content fails.
    auto start = [&](bool windowed) -> bool {
        // The old world goes before the new one is built. It owns the player, so the raw pointer
        // is cleared with it.
        world.reset();
        player = nullptr;
        WorldConfig cfg;
        cfg.contentRoot = opts.contentRoot;
        cfg.dataDir = opts.dataDir;
        cfg.headless = !windowed;
        cfg.virtualClock = !windowed;
        world = std::make_unique<World>(cfg);
        Prefs::Reset();
        if (!opts.inputFile.empty()) {
            auto t = InputTimeline::Load(opts.inputFile);
            if (!t) {
                Log::Error("Input timeline: " + t.Error());
                return false;
            }
            std::string dir = opts.screenshotDir.empty() ? std::string(".") : opts.screenshotDir;
            // The folder is captured by value because the callback outlives this local.
            auto p = std::make_unique<TimelinePlayer>(std::move(*t), [dir](const std::string& name) {
                TakeScreenshot((std::filesystem::path(dir) / name).string());
            });
            // Taken before the move; the world owns the player from the next line on.
            player = p.get();
            world->AddSystem(std::move(p), SystemOrder::Timeline);
        }
        return opts.scene.empty() || SceneManager::LoadScene(opts.scene);
    };

    bool windowed = !opts.headless && WindowHook();
    if (!start(windowed)) return 2;
    // headless runs repeat exactly; a player gets fresh randomness
    if (windowed) Random::InitState((int)std::chrono::steady_clock::now().time_since_epoch().count());

    // stepFrame reads this by reference, so the end frame of a timeline, filled in further down,
    // takes effect there.
    int64_t frameLimit = opts.frames;
    auto stepFrame = [&]() -> bool {
        world->Step();
        Log::TickRepeats(Time::RealtimeSinceStartup());
        int64_t f = Time::FrameCount();
        // Pictures come before the quit and limit checks, so the last frame still gets its own.
        // With a limit of 3, the step that brings the count to 3 takes its pictures and then
        // returns false.
        for (auto& [frame, path] : opts.screenshots)
            if (frame == f) TakeScreenshot(path);
        if (world->QuitRequested()) return false;
        return frameLimit < 0 || f < frameLimit;
    };

    if (windowed && !WindowHook()(opts, stepFrame)) {
        // no display after all: start again, headless on the virtual clock
        Log::Info("No window could be opened; running headless");
        windowed = false;
        if (!start(false)) return 2;
    }
    if (!windowed) {
        // An explicit frame limit wins over the length of the timeline.
        if (frameLimit < 0 && player) frameLimit = player->EndFrame();
        if (frameLimit < 0) {
            Log::Error("A headless run needs --frames N or an --input timeline");
            return 2;
        }
        // stepFrame steps before it checks, so a limit of 0 must not enter the loop.
        if (frameLimit > 0)
            while (stepFrame()) {}
        for (auto& [frame, path] : opts.screenshots)
            if (frame > Time::FrameCount()) Log::Error("Screenshot not written: " + path + " (the run ended at frame " +
                                                       std::to_string(Time::FrameCount()) + ")");
    }
    Prefs::Save();
    Log::FlushRepeats();
    // Read after the save, so an error logged while saving still counts, and before the world is
    // torn down.
    int errors = Log::ErrorCount();
    world.reset();
    return errors == 0 ? 0 : 1;
}

} // namespace eng
