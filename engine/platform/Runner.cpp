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

std::string Runner::Usage() {
    return "usage: gloamkite [--headless] [--frames N] [--content DIR] [--data-dir DIR] [--scene NAME]\n"
           "                 [--input FILE] [--screenshot FRAME:PATH]... [--screenshot-dir DIR]\n"
           "                 [--window WxH]\n";
}

bool Runner::ParseArgs(int argc, char** argv, RunOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (!end || *end || n < 0) {
                error = "--frames needs a whole number";
                return false;
            }
            o.frames = (int)n;
        } else if (a == "--content") {
            if (!value(o.contentRoot)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return false;
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            size_t colon = v.find(':');
            char* end = nullptr;
            long f = colon == std::string::npos ? -1 : std::strtol(v.substr(0, colon).c_str(), &end, 10);
            if (colon == std::string::npos || f < 1 || colon + 1 >= v.size()) {
                error = "--screenshot needs FRAME:PATH with FRAME 1 or more";
                return false;
            }
            o.screenshots.emplace_back((int)f, v.substr(colon + 1));
        } else if (a == "--window") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16) {
                error = "--window needs WIDTHxHEIGHT";
                return false;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--help" || a == "-h") {
            error = Usage();
            return false;
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    return true;
}

int Runner::Run(const RunOptions& opts) {
    Log::ResetCounts();
    Screen::SetSize(opts.designWidth, opts.designHeight);
    if (!std::filesystem::is_directory(opts.contentRoot)) {
        Log::Error("Content folder not found: " + opts.contentRoot);
        return 2;
    }

    std::unique_ptr<World> world;
    TimelinePlayer* player = nullptr;
    // Builds the world, the timeline player and the start scene; false when the content fails.
    auto start = [&](bool windowed) -> bool {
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
            auto p = std::make_unique<TimelinePlayer>(std::move(*t), [dir](const std::string& name) {
                std::string path = (std::filesystem::path(dir) / name).string();
                auto& cap = CaptureHook();
                if (!cap) Log::Error("No renderer to take the screenshot " + path);
                else if (cap(path)) Log::Info("Screenshot written: " + path);
            });
            player = p.get();
            world->AddSystem(std::move(p), SystemOrder::Timeline);
        }
        return opts.scene.empty() || SceneManager::LoadScene(opts.scene);
    };

    bool windowed = !opts.headless && WindowHook();
    if (!start(windowed)) return 2;
    // headless runs repeat exactly; a player gets fresh randomness
    if (windowed) Random::InitState((int)std::chrono::steady_clock::now().time_since_epoch().count());

    int64_t frameLimit = opts.frames;
    auto stepFrame = [&]() -> bool {
        world->Step();
        int64_t f = Time::FrameCount();
        for (auto& [frame, path] : opts.screenshots)
            if (frame == f) {
                auto& cap = CaptureHook();
                if (!cap) Log::Error("No renderer to take the screenshot " + path);
                else if (cap(path)) Log::Info("Screenshot written: " + path);
            }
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
        if (frameLimit < 0 && player) frameLimit = player->EndFrame();
        if (frameLimit < 0) {
            Log::Error("A headless run needs --frames N or an --input timeline");
            return 2;
        }
        if (frameLimit > 0)
            while (stepFrame()) {}
    }
    Prefs::Save();
    int errors = Log::ErrorCount();
    world.reset();
    return errors == 0 ? 0 : 1;
}

} // namespace eng
