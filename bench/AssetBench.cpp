// Asset store benchmarks: a frame with many assets held, a frame that completes
// many small loads, and a load of an asset already in the store.

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {

// Writes `files` small text files of 256 bytes each. The benchmarks share this one folder;
// existing folders are accepted and the files are overwritten, so a later call with a smaller
// count leaves the extra files in place.
std::filesystem::path MakeContent(int files) {
    auto dir = std::filesystem::temp_directory_path() / "gk-bench-assets";
    std::filesystem::create_directories(dir / "resources" / "Pic");
    for (int i = 0; i < files; ++i)
        std::ofstream(dir / "resources" / "Pic" / ("p" + std::to_string(i) + ".txt")) << std::string(256, 'x');
    return dir;
}

// Relative to the content root, and has to match the names MakeContent writes.
std::string Key(int i) { return "resources/Pic/p" + std::to_string(i) + ".txt"; }

WorldConfig Config(const std::filesystem::path& dir) {
    WorldConfig c;
    c.contentRoot = dir.string();
    return c;
}

void BM_FrameHolding500Assets(benchmark::State& state) {
    World world(Config(MakeContent(500)));
    AssetStore& store = *world.GetSystem<AssetStore>();
    std::vector<std::shared_ptr<AssetHandle<std::string>>> held;
    for (int i = 0; i < 500; ++i) held.push_back(store.Load<std::string>(Key(i)));
    // Stepping once before timing keeps the completion of the 500 loads out of the measured
    // frames.
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameHolding500Assets)->Unit(benchmark::kMicrosecond);

void BM_Complete200LoadsInOneFrame(benchmark::State& state) {
    World world(Config(MakeContent(200)));
    AssetStore& store = *world.GetSystem<AssetStore>();
    std::vector<std::shared_ptr<AssetHandle<std::string>>> hs;
    for (auto _ : state) {
        // Keys 0 to 199 match the 200 files made above, so each round asks for 200 different
        // assets.
        for (int i = 0; i < 200; ++i) hs.push_back(store.Load<std::string>(Key(i)));
        world.Step();
        hs.clear();  // the last release drops each asset, so every round loads from disk
    }
}
BENCHMARK(BM_Complete200LoadsInOneFrame)->Unit(benchmark::kMillisecond);

void BM_LoadAndReleaseAHeldKey(benchmark::State& state) {
    World world(Config(MakeContent(1)));
    AssetStore& store = *world.GetSystem<AssetStore>();
    // This handle keeps the asset in the store, so dropping `h` at the end of a round is never the
    // last release and the next load finds the key still held.
    auto keep = store.Load<std::string>(Key(0));
    world.Step();
    for (auto _ : state) {
        auto h = store.Load<std::string>(Key(0));
        benchmark::DoNotOptimize(h.get());
    }
}
BENCHMARK(BM_LoadAndReleaseAHeldKey);

} // namespace
