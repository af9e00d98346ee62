// The work of a scrolling strip of pictures at the phone's 1080 x 1920, one
// core: full-screen opaque pictures at 1:1 (against a memcpy of the frame in
// the same run) and scaled, 200 alpha sprites through the render system, 20
// skeleton-like meshes of 30 rotated quads, the World frame of the shipped
// panels, and post effects (one pass, a chain of three, a wide blur).
// Every world benchmark here includes the frame's rendering.

#include "bench/SpriteFrame.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderCallbacks.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr int kW = 1080, kH = 1920;

Bitmap Opaque(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Pixel(x, y) = {(uint8_t)(x * 7), (uint8_t)(y * 3), (uint8_t)(x + y), 255};
    return b;
}

// A quad over [x0, x1) x [y0, y1) target pixels showing the whole texture.
struct Quad {
    Vertex v[4];
    uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    Quad(float x0, float y0, float x1, float y1) {
        v[0] = {{x0, y1}, {0, 0}, {255, 255, 255, 255}};
        v[1] = {{x0, y0}, {0, 1}, {255, 255, 255, 255}};
        v[2] = {{x1, y0}, {1, 1}, {255, 255, 255, 255}};
        v[3] = {{x1, y1}, {1, 0}, {255, 255, 255, 255}};
    }
    DrawCall Call(const Texture& t) const {
        DrawCall c;
        c.vertices = v;
        c.indices = idx;
        c.mainTexture = t.View();
        return c;
    }
};

void BM_Strip_MemcpyFrame(benchmark::State& state) {
    Bitmap a = Opaque(kW, kH), b(kW, kH);
    for (auto _ : state) {
        std::memcpy(b.Data(), a.Data(), sizeof(Color32) * (size_t)kW * kH);
        benchmark::DoNotOptimize(b.Data());
        benchmark::ClobberMemory();
    }
}

// A full-screen opaque picture made at 1 / `divisor` of the screen's size.
void OpaqueFullScreen(benchmark::State& state, int divisor) {
    const Texture picture(Opaque(kW / divisor, kH / divisor));
    Bitmap target(kW, kH);
    Rasterizer r;
    const Quad q(0, 0, kW, kH);
    for (auto _ : state) {
        r.Draw(target, q.Call(picture));
        benchmark::DoNotOptimize(target.Data());
    }
    state.counters["px"] = (double)r.GetStats().pixels / (double)state.iterations();
}

// At 1:1 (a panel made at the size it is shown): a row copy.
void BM_Strip_OpaqueFullScreen1to1(benchmark::State& state) { OpaqueFullScreen(state, 1); }
// The same screen from a quarter-size picture scaled up four times.
void BM_Strip_OpaqueFullScreenScaled4x(benchmark::State& state) { OpaqueFullScreen(state, 4); }

// 200 alpha sprites through the render system into 1080 x 1920.
void BM_Strip_RenderSystem200Sprites(benchmark::State& state) {
    Screen::SetSize(kW, kH);
    {
        auto world = std::make_unique<World>();
        benchframe::AddFrameCamera(kW, kH);
        benchframe::AddSprites(kW, kH);
        world->Step();
        for (auto _ : state) {
            world->Step();
            benchmark::DoNotOptimize(RenderSystem::Current()->ScreenPicture().Data());
        }
    }
    Screen::SetSize(1080, 1920);
}

// 20 skeleton-like meshes of 30 region quads (60 x 29 pixels, alpha edges,
// bilinear, every angle), each mesh one draw as a skeleton renderer makes it:
// about 1 Mpx of rotated quads over an opaque background.
void BM_Strip_Skeletons20x30(benchmark::State& state) {
    Bitmap atlasPixels(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int cx = x % 64, cy = y % 32;
            const bool inside = cx > 1 && cx < 62 && cy > 1 && cy < 30;
            atlasPixels.Pixel(x, y) = {(uint8_t)(40 + x / 2), (uint8_t)(200 - y / 2), (uint8_t)(80 + cx * 2), (uint8_t)(inside ? 255 : 0)};
        }
    const Texture atlas(std::move(atlasPixels));
    std::vector<std::vector<Vertex>> meshes(20);
    std::vector<uint32_t> indices;
    for (uint32_t k = 0; k < 30; ++k)
        for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(k * 4 + i);
    std::mt19937 rng(3);
    long covered = 0;
    for (int m = 0; m < 20; ++m) {
        const float mx = 140.0f + (float)(m % 4) * 270.0f, my = 200.0f + (float)(m / 4) * 380.0f;
        for (int k = 0; k < 30; ++k) {
            const float angle = (float)(rng() % 360) * 3.14159265f / 180.0f;
            const float cx = mx + (float)(rng() % 200) - 100.0f, cy = my + (float)(rng() % 260) - 130.0f;
            const float c = std::cos(angle), s = std::sin(angle), hw = 30.0f, hh = 14.5f;
            const int cell = k % 32;
            const float u0 = (float)(cell % 4) * 0.25f, v0 = (float)(cell / 4) * 0.125f;
            const Vector2 corner[4] = {{-hw, hh}, {-hw, -hh}, {hw, -hh}, {hw, hh}};
            const Vector2 uv[4] = {{u0, v0}, {u0, v0 + 0.125f}, {u0 + 0.25f, v0 + 0.125f}, {u0 + 0.25f, v0}};
            for (int i = 0; i < 4; ++i)
                meshes[(size_t)m].push_back({{cx + corner[i].x * c - corner[i].y * s, cy + corner[i].x * s + corner[i].y * c},
                                             uv[i], {255, 255, 255, 255}});
            covered += 60 * 29;
        }
    }
    Bitmap target(kW, kH, {30, 40, 60, 255});
    Rasterizer r;
    for (auto _ : state) {
        for (const auto& mesh : meshes) {
            DrawCall call;
            call.vertices = mesh;
            call.indices = indices;
            call.mainTexture = atlas.View();
            r.Draw(target, call);
        }
        benchmark::DoNotOptimize(target.Data());
    }
    state.counters["Mpx"] = (double)covered / 1e6;
}

// The World frame of the shipped content: one camera clearing the screen and
// the three panel pictures of "LevelWorld" (sprite renderers, as the scene
// places them), read from content/.
void BM_Strip_WorldFrameOfShippedPanels(benchmark::State& state) {
    Screen::SetSize(kW, kH);
    {
        WorldConfig cfg;
        cfg.contentRoot = GK_SOURCE_DIR "/content";
        auto world = std::make_unique<World>(cfg);
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 9.6f;
        c->backgroundColor = Color(27 / 255.0f, 30 / 255.0f, 43 / 255.0f, 1);
        const char* panels[3] = {"levels/world/panel_sky", "levels/world/panel_grass", "levels/world/panel_lake"};
        for (int i = 0; i < 3; ++i) {
            SceneObject* o = SceneObject::Create(panels[i]);
            o->GetTransform()->SetPosition({0, 6.4f - 6.4f * (float)i, 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->sprite = Sprite::Load(panels[i]);
            if (!r->sprite) {
                state.SkipWithError("the panel pictures were not found under content/");
                return;
            }
        }
        world->Step();
        for (auto _ : state) {
            world->Step();
            benchmark::DoNotOptimize(RenderSystem::Current()->ScreenPicture().Data());
        }
    }
    Screen::SetSize(1080, 1920);
}

// A post effect that runs its material over the picture (one pass).
class PassEffect : public Behaviour, public IImageEffect {
public:
    Material material{"Bench/TintPass"};
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override {
        Graphics::Blit(source, &destination, &material);
    }
};

// A camera over an opaque full-screen picture with `effects` effects; kind
// "pass" tints every pixel (replace), "blur" is the blur material of radius 8.
void PostEffects(benchmark::State& state, int effects, bool blur) {
    static const bool registered = [] {
        ShaderRegistry::Shared().Register(Shader::MakeTextureTint("Bench/TintPass", BlendMode::Replace));
        return true;
    }();
    (void)registered;
    Screen::SetSize(kW, kH);
    {
        auto world = std::make_unique<World>();
        SceneObject* cam = SceneObject::Create("Camera");
        cam->GetTransform()->SetPosition({5.4f, 9.6f, -10});
        cam->AddComponent<Camera>()->orthographicSize = 9.6f;
        for (int i = 0; i < effects; ++i) {
            auto* e = cam->AddComponent<PassEffect>();
            if (blur) {
                e->material.SetShader(ShaderRegistry::GaussianBlur);
                e->material.SetFloat("_Radius", 8);
            } else {
                e->material.SetColor("_Color", Color(0.9f, 0.8f, 0.7f, 1));
            }
        }
        SceneObject* o = SceneObject::Create("Picture");
        o->GetTransform()->SetPosition({5.4f, 9.6f, 0});
        o->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(std::make_shared<const Texture>(Opaque(kW, kH)));
        world->Step();
        for (auto _ : state) {
            world->Step();
            benchmark::DoNotOptimize(RenderSystem::Current()->ScreenPicture().Data());
        }
    }
    Screen::SetSize(1080, 1920);
}

void BM_Strip_PostEffectNone(benchmark::State& s) { PostEffects(s, 0, false); }
void BM_Strip_PostEffectOnePass(benchmark::State& s) { PostEffects(s, 1, false); }
void BM_Strip_PostEffectChainOfThree(benchmark::State& s) { PostEffects(s, 3, false); }
void BM_Strip_PostEffectBlurRadius8(benchmark::State& s) { PostEffects(s, 1, true); }

} // namespace

BENCHMARK(BM_Strip_MemcpyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_OpaqueFullScreen1to1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_OpaqueFullScreenScaled4x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_RenderSystem200Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_Skeletons20x30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_WorldFrameOfShippedPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_PostEffectNone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_PostEffectOnePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_PostEffectChainOfThree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip_PostEffectBlurRadius8)->Unit(benchmark::kMillisecond);
