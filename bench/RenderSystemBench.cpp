// One frame through the whole render system: 200 sprite renderers (100 x 100
// textures with alpha, half unscaled on whole pixels, half scaled 0.5-1.5 at
// sub-pixel positions, as the rasteriser's own frame benchmark draws them)
// seen by one camera into 540 x 960, culled, sorted and drawn. The difference
// to BM_Frame_HalfUnscaled's sprites is what the components add.

#include "bench/SpriteFrame.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

using benchframe::kHeight;
using benchframe::kWidth;

// A world whose camera shows 540 x 960 screen pixels as world units / 100.
struct SpriteWorld {
    std::unique_ptr<World> world;
    std::vector<SpriteRenderer*> sprites;

    explicit SpriteWorld(bool moving) {
        Screen::SetSize(kWidth, kHeight);
        world = std::make_unique<World>();
        benchframe::AddFrameCamera();
        sprites = benchframe::AddSprites();
        this->moving = moving;
    }
    ~SpriteWorld() { Screen::SetSize(1080, 1920); }

    void Frame() {
        if (moving) {
            // one pixel to and fro: every transform changes, the picture stays alike
            const float dx = (frames++ % 2 ? 0.01f : -0.01f);
            for (SpriteRenderer* r : sprites) {
                Transform* t = r->GetTransform();
                t->SetPosition(t->Position() + Vector3(dx, 0, 0));
            }
        }
        world->Step();
    }
    bool moving = false;
    long frames = 0;
};

void BM_RenderSystem_200Sprites(benchmark::State& state) {
    SpriteWorld w(false);
    w.Frame();
    for (auto _ : state) {
        w.Frame();
        benchmark::DoNotOptimize(RenderSystem::Current()->ScreenPicture().Data());
    }
    state.counters["drawn"] = RenderSystem::Current()->LastFrame().drawn;
}

void BM_RenderSystem_200MovingSprites(benchmark::State& state) {
    SpriteWorld w(true);
    w.Frame();
    for (auto _ : state) {
        w.Frame();
        benchmark::DoNotOptimize(RenderSystem::Current()->ScreenPicture().Data());
    }
}

// The same draws straight through the rasteriser (clear, then each sprite's
// quad through its camera matrix in sorted order): the floor under the above.
void BM_RenderSystem_SameDrawsRasterOnly(benchmark::State& state) {
    SpriteWorld w(false);
    w.Frame();
    Camera* cam = Camera::Main() ? Camera::Main() : Camera::AllCameras().front();
    const Matrix4x4 toPixels = cam->WorldToTargetPixels();
    std::vector<SpriteRenderer*> order = w.sprites;
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<MeshData> meshes;
    std::vector<Matrix4x4> matrices;
    for (SpriteRenderer* r : order) {
        meshes.push_back(SpriteMesh::Simple(r->sprite->Frame(), SpriteMesh::PivotRect(r->sprite->Frame())));
        matrices.push_back(toPixels * r->GetTransform()->LocalToWorldMatrix());
    }
    Bitmap target(kWidth, kHeight);
    Rasterizer raster;
    const Shader* shader = ShaderRegistry::Shared().Find(ShaderRegistry::SpritesDefault).get();
    for (auto _ : state) {
        target.Fill({51, 77, 128, 255});
        for (size_t i = 0; i < order.size(); ++i) {
            DrawCall call;
            call.vertices = meshes[i].vertices;
            call.indices = meshes[i].indices;
            call.toPixels = &matrices[i];
            call.shader = shader;
            call.mainTexture = order[i]->sprite->texture->View();
            raster.Draw(target, call);
        }
        benchmark::DoNotOptimize(target.Data());
    }
}

} // namespace

BENCHMARK(BM_RenderSystem_SameDrawsRasterOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSystem_200Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSystem_200MovingSprites)->Unit(benchmark::kMillisecond);
