// The streamed World. BM_WorldStepDragging: the shipped game in "World" at
// 1080 x 1920, a finger dragging the strip down and up through 20 panels while
// their pictures stream in and out; one World::Step per iteration (rendering
// included), with the median and the worst frame as counters.
// BM_StreamedStripPeakMemory: a headless drag through a 100-panel strip whose
// bench-made pictures (1316 x 2340, 12 MB each decoded) would take 1.2 GB if all
// were held; the counter is the process's peak resident size (run it alone:
// --benchmark_filter=PeakMemory).
//
// Sections: content; the shipped World; the 100-panel strip.

#include "game/app/VeskManager.h"
#include "game/level/AddressableAsset.h"
#include "game/level/BlackboardData.h"
#include "game/level/DragManagerInfi.h"
#include "game/level/MainManagerInfi.h"
#include "game/level/SceneDrag.h"
#include "game/level/SpriteProperty.h"
#include "game/level/StreamerParent.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/ui/GUIControl.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include "bench/ShippedContent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace eng;

namespace {

namespace fs = std::filesystem;

// ---- content ----------------------------------------------------------------------

using benchcontent::ContentRoot;

double PeakResidentMB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Steps the world once per iteration, timing each frame.
struct FrameClock {
    std::vector<double> ms;
    template <class F>
    void Time(F f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    void Report(benchmark::State& state) {
        if (ms.empty()) return;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_ms"] = sorted[sorted.size() / 2];
        state.counters["worst_ms"] = sorted.back();
    }
};

// A finger going up the screen then down again, `perFrame` pixels a frame over `span` pixels.
struct Finger {
    float y = 100, dir = 1;
    void Next(float perFrame, float span) {
        y += perFrame * dir;
        if (y > span || y < 100) dir = -dir;
        Input::FeedFingerMove(0, {540, y});
    }
};

// The first touch only arms the strip drag; the second stays down for the drag.
void ArmAndPress(World& world) {
    Input::FeedFingerDown(0, {540, 100});
    world.Step();
    Input::FeedFingerUp(0, {540, 100});
    world.Step();
    Input::FeedFingerDown(0, {540, 100});
    world.Step();
}

// ---- the shipped World ------------------------------------------------------------

void BM_WorldStepDragging(benchmark::State& state) {
    VeskManager::ResetForTests();
    GUIControl::Reset();
    Screen::SetSize(1080, 1920);
    const fs::path data = fs::temp_directory_path() / ("gk-world-bench-" + std::to_string(::getpid()));
    WorldConfig c;
    c.contentRoot = ContentRoot();
    c.dataDir = data.string();
    auto world = std::make_unique<World>(c);
    SceneManager::LoadScene("MainScene");
    for (int i = 0; i < 400 && GUIControl::CurrentSceneName() != ScreenName::Menu; ++i) world->Step();
    world->Step(70);
    VeskManager::Current()->GotoLevelAsync("World", JumpState::newGame);
    world->Step(30);
    BlackboardData::passCount(30);  // the strip is open far ahead: the drag streams
    ArmAndPress(*world);
    Finger finger;
    FrameClock clock;
    // 60 px a frame: 0.78 units, one panel in 30 frames; 20 panels down and back
    for (auto _ : state)
        clock.Time([&] {
            finger.Next(60, 100 + 20 * 1801);
            world->Step();
        });
    clock.Report(state);
    Input::FeedFingerUp(0, {540, finger.y});
    world->Step();
    world.reset();
    VeskManager::ResetForTests();
    GUIControl::Reset();
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_WorldStepDragging)->Unit(benchmark::kMillisecond)->Iterations(1200);

// ---- the 100-panel strip ----------------------------------------------------------

void BM_StreamedStripPeakMemory(benchmark::State& state) {
    const int panels = 100;
    const fs::path root = fs::temp_directory_path() / ("gk-strip-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "resources" / "strip");
    for (int i = 0; i < panels; ++i) {
        Bitmap b(1316, 2340, Color32{(uint8_t)(i * 37), (uint8_t)(i * 11), 160, 255});
        (void)ImageFile::WritePng(b, (root / "resources" / "strip" / ("p" + std::to_string(i) + ".png")).string());
    }
    Screen::SetSize(1080, 1920);
    Layers::SetName(8, "ItemBox");
    WorldConfig c;
    c.contentRoot = root.string();
    auto world = std::make_unique<World>(c);
    SceneManager::LoadSceneFromJson("LevelBench", "{\"objects\": []}");
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 11.7f;
    cam->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* camBox = cam->AddComponent<BoxCollider2D>();
    camBox->isTrigger = true;
    camBox->size = {13.1625f, 23.4f};
    SceneObject* hero = SceneObject::Create("Hero");
    SceneObject* surface = SceneObject::Create("UI", hero);
    surface->SetLayer(5);
    surface->SetTag("SceneDrag");
    auto* surfaceBox = surface->AddComponent<BoxCollider2D>();
    surfaceBox->isTrigger = true;
    surfaceBox->size = {13.1625f, 23.4f};
    SceneObject* content = SceneObject::Create("WrapContent");
    auto* holder = content->AddComponent<WrapContentPropertyInfi>();
    for (int i = 0; i < panels; ++i) {
        SceneObject* p = SceneObject::Create("p", content);
        p->AddComponent<StreamerParent>();
        SceneObject* item = SceneObject::Create("Item", p);
        item->SetLayer(8);
        item->AddComponent<SpriteProperty>();
        auto* box = item->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {1, 23.378f};
        item->AddComponent<SpriteRenderer>()->SetEnabled(false);
        auto* a = item->AddComponent<AddressableAsset>();
        a->assetPath = "resources/strip/p" + std::to_string(i) + ".png";
        a->assetType = AddressableAssetType::SpriteRender;
        a->assetBounds.size = {13.1625f, 23.4f, 0};
        a->isEnable = true;
    }
    SceneObject* dm = SceneObject::Create("DragManager");
    auto* controller = dm->AddComponent<DragManagerInfi>();
    controller->hero = hero->GetTransform();
    controller->wrapSceneProperty = holder;
    dm->AddComponent<MainManagerInfi>()->dragManager = controller;
    holder->SetContent(content->GetTransform());
    holder->AddItemList();
    controller->Init();
    auto* drag = SceneObject::Create("WrapDrag")->AddComponent<SceneDrag>();
    drag->dragManager = controller;
    drag->dragContent = hero->GetTransform();
    world->Step();
    BlackboardData::passCount(panels);
    ArmAndPress(*world);
    Finger finger;
    FrameClock clock;
    // 180 px a frame: a panel in 10 frames, the whole strip in 1,000
    for (auto _ : state)
        clock.Time([&] {
            finger.Next(180, 100 + (float)(panels - 1) * 1801);
            world->Step();
        });
    clock.Report(state);
    state.counters["peak_MB"] = PeakResidentMB();
    state.counters["reached_panel"] = controller->GetCurItemIndex();
    Input::FeedFingerUp(0, {540, finger.y});
    world->Step();
    world.reset();
    BlackboardData::ResetForTests();
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_StreamedStripPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
