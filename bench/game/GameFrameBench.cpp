// The shipped game's frame: plays content/input/play.json headless on the
// virtual clock (as `gloamkite --headless --input` does) and times every
// World::Step on the wall clock, then reports per-frame median and 99th
// percentile for each stretch of the timeline where one screen is up. Runs
// in seconds; the figures are printed, not checked (a smoke figure for CI).
//
//   gk_bench_game [--content DIR] [--runs N] [--timeline FILE]
//
// Each frame includes everything the game does in it, rendering at 1080 x
// 1920 included. Add a stretch below when a later level joins the timeline.

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/InputTimeline.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Frames of play.json where one screen is settled (after its opening tweens).
struct Stretch {
    const char* name;
    int64_t first, last;  // frame counts, inclusive
};
constexpr Stretch kStretches[] = {
    {"menu", 60, 159},     // the main menu, before the options tap at 160
    {"window", 172, 189},  // the options window, until Escape at 190
    {"World", 260, 399},   // the strip of "LevelWorld", after the tap at 230 loads it
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, (size_t)(p * (double)(v.size() - 1) + 0.5));
    return v[i];
}

} // namespace

int main(int argc, char** argv) {
    std::string content = GK_SOURCE_DIR "/content";
    std::string timeline;
    int runs = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--content") content = argv[i + 1];
        else if (a == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--timeline") timeline = argv[i + 1];
    }
    if (timeline.empty()) timeline = content + "/input/play.json";

    std::error_code ec;
    const std::filesystem::path data = std::filesystem::temp_directory_path(ec) / ("gk_bench_game_" + std::to_string(::getpid()));
    std::map<std::string, std::vector<double>> times;
    eng::Log::SetConsole(false);
    for (int run = 0; run < runs; ++run) {
        std::filesystem::remove_all(data, ec);
        std::filesystem::create_directories(data, ec);
        eng::Log::ResetCounts();
        eng::Screen::SetSize(1080, 1920);
        eng::WorldConfig cfg;
        cfg.contentRoot = content;
        cfg.dataDir = data.string();
        cfg.headless = true;
        cfg.virtualClock = true;
        auto world = std::make_unique<eng::World>(cfg);
        eng::Prefs::Reset();
        auto t = eng::InputTimeline::Load(timeline);
        if (!t) {
            std::fprintf(stderr, "gk_bench_game: %s\n", t.Error().c_str());
            return 2;
        }
        auto player = std::make_unique<eng::TimelinePlayer>(std::move(*t), [](const std::string&) {});
        const int64_t end = player->EndFrame();
        world->AddSystem(std::move(player), -2000);
        if (!eng::SceneManager::LoadScene("MainScene")) {
            std::fprintf(stderr, "gk_bench_game: the start scene did not load from %s\n", content.c_str());
            return 2;
        }
        while (eng::Time::FrameCount() < end && !world->QuitRequested()) {
            const auto t0 = std::chrono::steady_clock::now();
            world->Step();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            const int64_t f = eng::Time::FrameCount();
            for (const Stretch& s : kStretches)
                if (f >= s.first && f <= s.last) times[s.name].push_back(ms);
        }
        if (eng::Log::ErrorCount() > 0) std::fprintf(stderr, "gk_bench_game: the run logged %d error(s)\n", eng::Log::ErrorCount());
        world.reset();
    }
    std::filesystem::remove_all(data, ec);
    std::printf("| screen | frames | median | 99th percentile |\n| --- | --- | --- | --- |\n");
    for (const Stretch& s : kStretches) {
        const std::vector<double>& v = times[s.name];
        std::printf("| %s | %zu | %.2f ms | %.2f ms |\n", s.name, v.size(), Percentile(v, 0.5), Percentile(v, 0.99));
    }
    return 0;
}
