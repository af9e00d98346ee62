// The protection guard's per-frame cost for a registered minor: a frame between
// ticks (reads the store, the birthday and the clock) and a tick with its flush
// of the preferences file.

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiSaveSystem.h"
#include "game/protection/AntiSetting.h"

#include "engine/core/Log.h"
#include "engine/device/LocalClock.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Sets up and takes down the process-wide state the guard reads: preferences, settings, clock and
// singleton. Each benchmark function builds its own, so none inherits play time from another.
struct GuardWorld {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gk-bench-protection";
    std::unique_ptr<eng::World> world;
    AntiAddictionSystem* guard = nullptr;

    GuardWorld() {
        eng::Log::SetConsole(false);
        std::filesystem::create_directories(dir);
        eng::Prefs::Reset();
        eng::WorldConfig c;
        c.contentRoot = dir.string();
        c.dataDir = dir.string();
        c.headless = true;
        world = std::make_unique<eng::World>(c);
        auto s = std::make_unique<AntiSetting>();
        s->projectName = "bench";
        AntiSetting::SetInstanceForTests(std::move(s));
        // The clock is pinned, and the stored play day and pay month agree with it, so no change
        // of day or month comes into the measurement. The birthday makes the player 12 on that
        // date.
        eng::LocalClock::Set(*eng::LocalDateTime::Parse("2024-05-03T20:10:00"));
        AntiSaveSystem::SetBirthDay("2012-03-04");
        AntiSaveSystem::SetPlayDay("2024-05-03");
        AntiSaveSystem::SetPayMonth(5);
        // Reset before Instance, so that the guard is a new one, made after the settings and
        // stored values are in place.
        AntiAddictionSystem::ResetForTests();
        guard = AntiAddictionSystem::Instance();
        guard->OnHolidayAnswer(true, "0", "");
        // 1200 frames at 1/60 s make 20 s, which leaves room to set lastTime back by 16 s and stay
        // above zero.
        world->Step(20 * 60);  // the clock past 16 s
    }
    // The world goes first, while the state set up around it still stands. The error_code overload
    // keeps a failed delete from throwing out of the destructor.
    ~GuardWorld() {
        world.reset();
        AntiAddictionSystem::ResetForTests();
        AntiSetting::ResetForTests();
        eng::LocalClock::Reset();
        eng::Prefs::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_ProtectionGuardFrameBetweenTicks(benchmark::State& state) {
    GuardWorld w;
    // With lastTime at the present, no time seems to have passed, so Update takes the path between
    // ticks.
    w.guard->lastTime = (float)eng::Time::UnscaledSeconds();
    for (auto _ : state) w.guard->Update();
    benchmark::DoNotOptimize(AntiSaveSystem::PlaySeconds());
}
BENCHMARK(BM_ProtectionGuardFrameBetweenTicks);

void BM_ProtectionGuardTickWithFlush(benchmark::State& state) {
    GuardWorld w;
    const float now = (float)eng::Time::UnscaledSeconds();
    for (auto _ : state) {
        // Set back before each Update; otherwise only the first would tick. At now = 20 this gives
        // 4, an elapsed time of 16 s.
        w.guard->lastTime = now - 16.0f;
        w.guard->Update();  // adds 16 s and writes the preferences file
    }
    benchmark::DoNotOptimize(AntiSaveSystem::PlaySeconds());
}
BENCHMARK(BM_ProtectionGuardTickWithFlush)->Unit(benchmark::kMicrosecond);

} // namespace
