// Callback lists and the file save store: running a list of named entries
// (resolved once, then called through the registry without a search), a list
// of closures, and serialising a slot of many values.

#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/EventDelegate.h"
#include "game/data/BaseFileSaveData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The target of the named calls. Both methods change `on`, which gives the benchmarks a result to
// pass to DoNotOptimize.
class BenchLamp : public eng::Behaviour {
public:
    int on = 0;
    void TurnOn() { ++on; }
    void SetLevel(int v) { on += v; }
};

// The lists below find the methods by these strings, so "TurnOn" and "SetLevel" have to be spelled
// the same in both places.
ENG_REGISTER(CoreDataBenchTypes) {
    eng::Reg<BenchLamp, eng::Behaviour>("CoreDataBenchLamp").Method("TurnOn", &BenchLamp::TurnOn).Method("SetLevel", &BenchLamp::SetLevel);
}

// The save hook does no work and reports success, so the benchmark can use the store without a
// save step of its own.
class MemoryStore : public Veskgame::BaseFileSaveData {
protected:
    bool OnSaveDataHandle() override { return true; }
};

void BM_ExecuteNamedList(benchmark::State& state) {
    eng::World world;
    // The object is created without naming a world, so `world` has to be constructed first.
    BenchLamp* lamp = eng::SceneObject::Create("Lamp")->AddComponent<BenchLamp>();
    EventDelegate::List list;
    for (int i = 0; i < state.range(0); ++i) list.emplace_back(lamp, "TurnOn");
    for (auto _ : state) EventDelegate::Execute(list);
    benchmark::DoNotOptimize(lamp->on);
    // Counts single calls, not list runs: with 16 entries, each iteration adds 16 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExecuteNamedList)->Arg(16);

void BM_ExecuteListWithArgument(benchmark::State& state) {
    eng::World world;
    BenchLamp* lamp = eng::SceneObject::Create("Lamp")->AddComponent<BenchLamp>();
    EventDelegate::List list;
    for (int i = 0; i < state.range(0); ++i) {
        list.emplace_back(lamp, "SetLevel");
        // The argument is set once per entry before timing, so the loop measures only the calls
        // that use it. Each run of 16 entries adds 16 to `on`.
        list.back().parameters()[0].SetValue(eng::Value(1));
    }
    for (auto _ : state) EventDelegate::Execute(list);
    benchmark::DoNotOptimize(lamp->on);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExecuteListWithArgument)->Arg(16);

void BM_ExecuteRawList(benchmark::State& state) {
    int n = 0;
    EventDelegate::List list;
    // The closures capture `n` by reference, so the list must not be executed after `n` is gone.
    for (int i = 0; i < state.range(0); ++i) EventDelegate::Add(list, EventDelegate::Callback([&n] { ++n; }));
    for (auto _ : state) EventDelegate::Execute(list);
    benchmark::DoNotOptimize(n);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExecuteRawList)->Arg(16);

void BM_FileStoreJsonBytes(benchmark::State& state) {
    MemoryStore store;
    // Every key is different, so the slot really holds as many values as the range asks for.
    for (int i = 0; i < state.range(0); ++i) store.SetFloat("WrapY_Level" + std::to_string(i), i * 0.5f);
    size_t bytes = 0;
    for (auto _ : state) {
        auto b = store.JsonBytes();
        bytes = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    // The store does not change during the loop, so the size of the last result stands for every
    // round.
    state.SetBytesProcessed(state.iterations() * (int64_t)bytes);
}
BENCHMARK(BM_FileStoreJsonBytes)->Arg(1000);

} // namespace
