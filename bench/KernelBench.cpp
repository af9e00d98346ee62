// Kernel benchmarks: a frame of many scripted objects, loading a scene file,
// instantiating a loaded template.

#include "engine/reflect/Json.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {

// Update does one multiply and one add, so a frame of many spinners holds little script work of
// its own.
class Spinner : public Behaviour {
public:
    float angle = 0;
    float speed = 1;
    void Update() override { angle += speed * Time::DeltaTime(); }
};

// The type name and the "speed" key must match the strings MakeObjects writes, since the JSON
// refers to the class by them. "angle" is not in that JSON.
ENG_REGISTER(KernelBenchTypes) {
    Reg<Spinner, Behaviour>("BenchSpinner").Field("angle", &Spinner::angle).Field("speed", &Spinner::speed);
}

// Returns JSON text for n objects, each with a transform and one spinner. For i = 9 that is "Obj9"
// at (9, 0.5, 0) with speed 9 % 7 = 2.
std::string MakeObjects(int n, bool asTemplate) {
    Json list = Json::MakeArray();
    for (int i = 0; i < n; ++i) {
        Json o = Json::MakeObject();
        o.Set("name", "Obj" + std::to_string(i));
        Json t = Json::MakeObject();
        Json pos = Json::MakeArray();
        pos.Push(Json((double)i));
        pos.Push(Json(0.5));
        pos.Push(Json(0.0));
        t.Set("position", pos);
        o.Set("transform", t);
        Json c = Json::MakeObject();
        c.Set("type", "BenchSpinner");
        c.Set("speed", (double)(i % 7));
        Json comps = Json::MakeArray();
        comps.Push(c);
        o.Set("components", comps);
        list.Push(o);
    }
    Json doc = Json::MakeObject();
    // A template has one top object, so the list becomes the children of "Root": n = 2000 gives
    // 2001 objects. A scene file keeps the list at the top level.
    if (asTemplate) {
        Json root = Json::MakeObject();
        root.Set("name", "Root");
        root.Set("children", list);
        doc.Set("object", root);
    } else {
        doc.Set("objects", list);
    }
    return doc.Dump();
}

} // namespace

static void BM_FrameOf10000Behaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) SceneObject::Create("O")->AddComponent<Spinner>();
    // One step outside the loop keeps the first-frame work of 10,000 new behaviours out of the
    // time.
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameOf10000Behaviours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_LoadSceneFileOf2000Objects(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "gk-bench-content";
    std::filesystem::create_directories(dir / "scenes");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // LoadScene reads the file.
    std::ofstream(dir / "scenes" / "Big.scene.json") << MakeObjects(2000, false);
    WorldConfig cfg;
    cfg.contentRoot = dir.string();
    World world(cfg);
    for (auto _ : state) {
        SceneManager::LoadScene("Big");
        // Only LoadScene is timed. Work it leaves to the next frame falls in the paused part.
        state.PauseTiming();
        world.Step();  // frees the previous copy
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneFileOf2000Objects)->Unit(benchmark::kMillisecond);

static void BM_Instantiate2000ObjectTemplate(benchmark::State& state) {
    World world;
    auto doc = Json::Parse(MakeObjects(2000, true));
    Template t("Big", (*doc)["object"]);
    for (auto _ : state) {
        SceneObject* o = Instantiate(t);
        // Each copy is destroyed untimed before the next is made, so the world does not grow by
        // 2001 objects per iteration.
        state.PauseTiming();
        DestroyImmediate(o);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate2000ObjectTemplate)->Unit(benchmark::kMillisecond);

namespace {

// Keeps one named delayed call pending; with `reschedule` it cancels it and files
// it again every frame, the way a behaviour pushes a time-out back.
class Rescheduler : public Behaviour {
public:
    // Read in Update, so setting it right after AddComponent is early enough for the first Step.
    bool reschedule = false;
    int fired = 0;
    void Start() override { Schedule(); }
    void Update() override {
        if (!reschedule) return;
        // The cancel goes first because both calls share one name; after Schedule it would hit the
        // new call as well.
        CancelInvoke("TimeOut");
        Schedule();
    }
    void Schedule() {
        Invoke("TimeOut", 1.0f, [this] { ++fired; });
    }
};

void FrameOf1000PendingCalls(benchmark::State& state, bool reschedule) {
    World world;
    for (int i = 0; i < 1000; ++i) SceneObject::Create("O")->AddComponent<Rescheduler>()->reschedule = reschedule;
    // Both variants run this same set-up and differ only in the flag.
    world.Step();
    for (auto _ : state) world.Step();
}

} // namespace

// The pair shows what a per-frame cancel and re-schedule of 1,000 named calls costs:
// the difference of their medians.
static void BM_FrameOf1000PendingCalls(benchmark::State& state) { FrameOf1000PendingCalls(state, false); }
// Five runs are reported as aggregates such as the median, not one by one, which damps the noise
// in a small difference.
BENCHMARK(BM_FrameOf1000PendingCalls)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
static void BM_FrameOf1000CallsRescheduled(benchmark::State& state) { FrameOf1000PendingCalls(state, true); }
BENCHMARK(BM_FrameOf1000CallsRescheduled)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
