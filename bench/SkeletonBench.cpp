// Skeletal animation: one frame of 50 skeletons of 30 bones each, updating the
// animation state, posing, computing world transforms and building the mesh;
// the same 50 as SkeletonAnimation components through a whole world frame
// (skeleton system, late mesh writes, render system into 540 x 960; and
// without a camera, for what the components cost besides the pixels); and
// loading a skeleton file of that size.

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonMesh.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A branching figure: bone i hangs from bone (i - 1) / 2, each with a slot and a
// region. "walk" turns every bone along a bezier and moves every third one;
// "wave" scales and tints; both loop in a second.
std::string FigureJson(int bones) {
    std::string s = R"({ "name": "figure", "atlas": { "pages": [ { "image": "figure.png", "width": 256, "height": 256, "regions": {)";
    for (int i = 0; i < bones; ++i)
        s += (i ? "," : "") + std::string("\"r") + std::to_string(i) + "\": { \"x\": " + std::to_string(i % 8 * 32) +
             ", \"y\": " + std::to_string(i / 8 * 32) + ", \"width\": 32, \"height\": 32 }";
    s += R"(} } ] }, "bones": [ { "name": "b0" })";
    for (int i = 1; i < bones; ++i)
        s += ", { \"name\": \"b" + std::to_string(i) + "\", \"parent\": \"b" + std::to_string((i - 1) / 2) +
             "\", \"x\": 12, \"rotation\": " + std::to_string(i * 17 % 90 - 45) + ", \"length\": 12 }";
    s += R"(], "slots": [)";
    for (int i = 0; i < bones; ++i)
        s += (i ? "," : "") + std::string("{ \"name\": \"s") + std::to_string(i) + "\", \"bone\": \"b" + std::to_string(i) +
             "\", \"attachment\": \"r" + std::to_string(i) + "\" }";
    s += R"(], "skins": { "default": {)";
    for (int i = 0; i < bones; ++i)
        s += (i ? "," : "") + std::string("\"s") + std::to_string(i) + "\": { \"r" + std::to_string(i) +
             "\": { \"x\": 6, \"width\": 12, \"height\": 6 } }";
    s += R"(} }, "animations": { "walk": { "bones": {)";
    for (int i = 0; i < bones; ++i) {
        s += (i ? "," : "") + std::string("\"b") + std::to_string(i) + "\": { \"rotate\": [" +
             R"({ "time": 0, "angle": -10, "curve": [0.4, 0, 0.6, 1] }, { "time": 0.5, "angle": 10, "curve": [0.4, 0, 0.6, 1] }, { "time": 1, "angle": -10 }])";
        if (i % 3 == 0) s += R"(, "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "x": 1, "y": 2 }, { "time": 1, "x": 0, "y": 0 } ])";
        s += "}";
    }
    s += R"(} }, "wave": { "bones": {)";
    for (int i = 0; i < bones; ++i)
        s += (i ? "," : "") + std::string("\"b") + std::to_string(i) +
             R"(": { "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 0.5, "x": 1.2, "y": 0.8 }, { "time": 1, "x": 1, "y": 1 } ] })";
    s += R"(}, "slots": { "s0": { "color": [ { "time": 0, "color": "ffffffff" }, { "time": 1, "color": "ff8080ff" } ] } } } } })";
    return s;
}

struct Figure {
    eng::Skeleton skeleton;
    eng::AnimationState state;
    eng::SkeletonMesh mesh;
    explicit Figure(const eng::SkeletonDataPtr& data) : skeleton(data), state(data) {}
};

void BM_SkeletonFrame(benchmark::State& state) {
    const int count = (int)state.range(0);
    auto data = eng::SkeletonJson::Parse(FigureJson(30));
    if (!data) {
        state.SkipWithError(data.Error().c_str());
        return;
    }
    std::vector<std::unique_ptr<Figure>> figures;
    for (int i = 0; i < count; ++i) {
        auto f = std::make_unique<Figure>(*data);
        f->state.SetDefaultMix(0.3f);
        f->state.SetAnimation(0, "walk", true)->trackTime = i * 0.037f;
        // Every fourth one is in the middle of a cross-fade, every fifth one layers a second track.
        if (i % 4 == 0) f->state.SetAnimation(0, "wave", true)->mixDuration = 1e9f;
        if (i % 5 == 0) f->state.SetAnimation(1, "wave", true)->alpha = 0.5f;
        figures.push_back(std::move(f));
    }
    for (auto _ : state) {
        for (auto& f : figures) {
            f->state.Update(1 / 60.0f);
            f->state.Apply(f->skeleton);
            f->skeleton.UpdateWorldTransform();
            f->mesh.Build(f->skeleton);
        }
        benchmark::DoNotOptimize(figures.back()->mesh.mesh.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SkeletonFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

// A 256 x 256 atlas of 32 x 32 cells, each a soft blob of its own colour.
eng::TexturePtr FigureAtlas() {
    eng::Bitmap b(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int cx = x % 32, cy = y % 32, cell = y / 32 * 8 + x / 32;
            const bool inside = cx > 1 && cx < 30 && cy > 1 && cy < 30;
            b.Pixel(x, y) = {(uint8_t)(40 + cell * 6), (uint8_t)(200 - cell * 3), (uint8_t)(80 + cx * 4), (uint8_t)(inside ? 255 : 0)};
        }
    return std::make_shared<const eng::Texture>(std::move(b));
}

void BM_SkeletonComponentsFrame(benchmark::State& state) {
    using namespace eng;
    const int count = (int)state.range(0);
    auto data = SkeletonJson::Parse(FigureJson(30));
    if (!data) {
        state.SkipWithError(data.Error().c_str());
        return;
    }
    Screen::SetSize(540, 960);
    auto world = std::make_unique<World>();
    if (state.range(1)) {
        SceneObject* cam = SceneObject::Create("Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;
    }
    const TexturePtr atlas = FigureAtlas();
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("Figure");
        // a 10 x 5 grid over the view
        o->GetTransform()->SetPosition({-2.2f + (float)(i % 5) * 1.1f, -4.0f + (float)(i / 5) * 0.9f, 0});
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->pixelsPerUnit = 40;
        s->skeletonData = *data;
        s->SetPageTextures({atlas});
        s->SetDefaultMix(0.3f);
        s->SetAnimation(0, "walk", true)->trackTime = (float)i * 0.037f;
        if (i % 4 == 0) s->SetAnimation(0, "wave", true)->mixDuration = 1e9f;
        if (i % 5 == 0) s->SetAnimation(1, "wave", true)->alpha = 0.5f;
    }
    world->Step();
    for (auto _ : state) world->Step();
    state.counters["drawn"] = (double)RenderSystem::Current()->LastFrame().drawn;
    state.SetItemsProcessed(state.iterations() * count);
    world.reset();
    Screen::SetSize(1080, 1920);
}
BENCHMARK(BM_SkeletonComponentsFrame)->ArgNames({"skeletons", "camera"})->Args({50, 1})->Args({50, 0})->Unit(benchmark::kMicrosecond);

void BM_SkeletonParse(benchmark::State& state) {
    const std::string json = FigureJson(30);
    for (auto _ : state) {
        auto data = eng::SkeletonJson::Parse(json);
        benchmark::DoNotOptimize(data.Ok());
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)json.size());
}
BENCHMARK(BM_SkeletonParse)->Unit(benchmark::kMicrosecond);

} // namespace
