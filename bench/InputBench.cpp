// Input benchmarks: five fingers moving over the shipped menu (a whole World::Step
// with them and without), and an endless wrap list of 12 items scrolled 40 px a
// frame through 100, 10,000 and 1,000,000 rows (its own work per frame).

#include "game/app/VeskManager.h"
#include "game/ui/GUIControl.h"
#include "game/ui/VeskWrapContent.h"
#include "game/ui/VeskWrapView.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include "bench/ShippedContent.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace eng;

namespace {

namespace fs = std::filesystem;

using benchcontent::ContentRoot;

// The shipped game on its menu at 108 x 192, a fresh data folder.
struct MenuWorld {
    std::unique_ptr<World> world;
    fs::path data;
    MenuWorld() {
        VeskManager::ResetForTests();
        GUIControl::Reset();
        Screen::SetSize(108, 192);
        data = fs::temp_directory_path() / ("gk-input-bench-" + std::to_string(::getpid()));
        WorldConfig c;
        c.contentRoot = ContentRoot();
        c.dataDir = data.string();
        world = std::make_unique<World>(c);
        SceneManager::LoadScene("MainScene");
        for (int i = 0; i < 400 && GUIControl::CurrentSceneName() != ScreenName::Menu; ++i) world->Step();
        world->Step(70);
    }
    ~MenuWorld() {
        world.reset();
        VeskManager::ResetForTests();
        GUIControl::Reset();
        Screen::SetSize(1080, 1920);
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

void BM_MenuFrame(benchmark::State& state) {
    const int fingers = (int)state.range(0);
    MenuWorld m;
    for (int f = 0; f < fingers; ++f) Input::FeedFingerDown(f, {20.0f + 15 * (float)f, 60});
    m.world->Step();
    float t = 0;
    for (auto _ : state) {
        t += 0.1f;
        // each finger circles over the buttons; every frame every finger moves
        for (int f = 0; f < fingers; ++f)
            Input::FeedFingerMove(f, {54 + 30 * std::cos(t + (float)f), 60 + 30 * std::sin(t + (float)f)});
        m.world->Step();
    }
    for (int f = 0; f < fingers; ++f) Input::FeedFingerUp(f, {0, 0});
    m.world->Step();
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

// 12 rows of 1 unit (100 px) in a 4-unit window; the view goes up and down over `rows` rows,
// 0.4 units (40 px) a frame.
void BM_WrapListScroll(benchmark::State& state) {
    const double rows = (double)state.range(0);
    WorldConfig c;
    c.contentRoot = ".";
    World world(c);
    SceneObject* v = SceneObject::Create("View");
    auto* view = v->AddComponent<VeskWrapView>();
    view->clipSize = {4, 4};
    SceneObject* content = SceneObject::Create("Content", v);
    for (int i = 0; i < 12; ++i) SceneObject::Create("Row", content)->GetTransform()->SetLocalPosition({0, -(float)i, 0});
    auto* list = content->AddComponent<VeskWrapContent>();
    long long told = 0;
    list->onInitializeItem = [&](SceneObject*, int, int) { ++told; };
    world.Step();
    // to the middle of the range in half-list steps, so every row keeps up
    double y = 0, dir = 1;
    while (y + 6 < rows / 2) view->LocalPosition({0, (float)(y += 6), 0});
    for (auto _ : state) {
        y += 0.4 * dir;
        if (y > rows || y < 0) dir = -dir;
        view->LocalPosition({0, (float)y, 0});
    }
    benchmark::DoNotOptimize(told);
}
BENCHMARK(BM_WrapListScroll)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kNanosecond);

} // namespace
