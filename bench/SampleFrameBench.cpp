// A sample-sized frame through the whole engine: 200 sprite renderers (100 x 100
// pictures with alpha, half unscaled on whole pixels, half scaled 0.5-1.5 at
// sub-pixel positions) seen by one camera, and 500 glyphs of real canvas text
// (20 CanvasText labels of 25 visible characters on an overlay canvas scaled
// from 1080 x 1920), at 540 x 960, one World::Step per frame. pixman
// composites the same sprites and glyphs (the same pictures, places and atlas)
// in the same run, for comparison. Then a full-screen blur through
// Graphics::Blit with the blur shader, as a post effect runs it.
//
// Sections: the sample world; the engine frame; pixman; the blur.

#include "bench/SpriteFrame.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#if defined(GK_HAVE_PIXMAN)
#include <pixman.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

using benchframe::kHeight;
using benchframe::kWidth;
constexpr int kLabels = 20, kGlyphsPerLabel = 25;

// ---- the sample world ----------------------------------------------------------

// The first `count` visible characters of a running pangram, from `offset` on.
std::string LabelText(int offset, int count) {
    static const std::string words = "Sphinx of black quartz, judge my vow! The kite rises over five hills. ";
    std::string s;
    int visible = 0;
    for (size_t i = (size_t)offset; visible < count; ++i) {
        const char c = words[i % words.size()];
        if (s.empty() && c == ' ') continue;
        s += c;
        visible += c != ' ';
    }
    return s;
}

struct SampleWorld {
    std::unique_ptr<World> world;
    std::vector<SpriteRenderer*> sprites;
    std::vector<CanvasText*> labels;
    int glyphs = 0;

    SampleWorld(bool withSprites, bool withText) {
        Screen::SetSize(kWidth, kHeight);
        world = std::make_unique<World>();
        benchframe::AddFrameCamera();
        if (withSprites) sprites = benchframe::AddSprites();

        if (withText) {
            SceneObject* ui = RectTransform::CreateObject("Canvas");
            ui->AddComponent<Canvas>();
            auto* scaler = ui->AddComponent<CanvasScaler>();
            scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler->referenceResolution = {1080, 1920};
            // 32 points on a canvas scaled by 0.5: glyphs of about 12 x 16 screen pixels
            for (int i = 0; i < kLabels; ++i) {
                SceneObject* o = RectTransform::CreateObject("Label", ui);
                auto* rt = static_cast<RectTransform*>(o->GetTransform());
                rt->SetAnchors({0, 0}, {0, 0});
                rt->SetPivot({0, 0});
                rt->SetSizeDelta({1000, 60});
                rt->SetAnchoredPosition({40, 80.0f + i * 90.0f});
                auto* t = o->AddComponent<CanvasText>();
                t->text = LabelText(i * 7, kGlyphsPerLabel);
                t->fontSize = 32;
                t->color = Color(0.16f, 0.12f, 0.08f, 1);
                t->horizontalOverflow = HorizontalOverflow::Overflow;
                labels.push_back(t);
            }
        }
        world->Step();  // layout, glyphs rasterised, geometry built
        for (CanvasText* t : labels) glyphs += t->VisibleCharacterCount();
    }
    ~SampleWorld() {
        world.reset();
        Screen::SetSize(1080, 1920);
    }
};

// ---- the engine frame ----------------------------------------------------------

void Frame(benchmark::State& state, bool withSprites, bool withText) {
    SampleWorld w(withSprites, withText);
    if (withText && w.glyphs != kLabels * kGlyphsPerLabel) {
        state.SkipWithError("the labels do not hold 500 glyphs");
        return;
    }
    for (auto _ : state) {
        w.world->Step();
        benchmark::DoNotOptimize(RenderSystem::Current()->ScreenPicture().Data());
    }
    state.counters["glyphs"] = w.glyphs;
    state.counters["drawn"] = RenderSystem::Current()->LastFrame().drawn;
}

void BM_SampleFrame(benchmark::State& s) { Frame(s, true, true); }
void BM_SampleFrame_SpritesOnly(benchmark::State& s) { Frame(s, true, false); }
void BM_SampleFrame_TextOnly(benchmark::State& s) { Frame(s, false, true); }
BENCHMARK(BM_SampleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleFrame_SpritesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleFrame_TextOnly)->Unit(benchmark::kMillisecond);

// ---- pixman --------------------------------------------------------------------

#if defined(GK_HAVE_PIXMAN)

// The same frame composited by pixman from what the sample world built: each
// sprite's premultiplied picture OVER the target at its screen rectangle (a
// bilinear scaling transform for scaled ones, pixman's nearest path for those
// unscaled on whole pixels), in the render system's order; each glyph as its
// text colour OVER the target through the glyph atlas's alpha at its quad.
void BM_SampleFrame_Pixman(benchmark::State& state) {
    SampleWorld w(true, true);
    if (!w.labels.front()->MainTexturePtr() || w.glyphs != kLabels * kGlyphsPerLabel) {
        state.SkipWithError("the labels do not hold 500 glyphs");
        return;
    }

    struct SpriteDraw {
        size_t picture;
        float x, y, scale;  // top-left corner in target pixels (y down)
        int order;
    };
    std::vector<Bitmap> pictures;  // premultiplied copies, one per texture
    std::vector<const Texture*> textures;
    std::vector<pixman_image_t*> sources;
    std::vector<SpriteDraw> draws;
    for (SpriteRenderer* r : w.sprites) {
        const Texture* tex = r->sprite->texture.get();
        auto found = std::find(textures.begin(), textures.end(), tex);
        if (found == textures.end()) {
            Bitmap p = tex->image;
            for (int k = 0; k < p.Width() * p.Height(); ++k) {
                Color32& c = p.Data()[k];
                c = {(uint8_t)((c.r * c.a + 127) / 255), (uint8_t)((c.g * c.a + 127) / 255),
                     (uint8_t)((c.b * c.a + 127) / 255), c.a};
            }
            pictures.push_back(std::move(p));
            textures.push_back(tex);
            found = textures.end() - 1;
        }
        const Bounds b = r->GetBounds();
        // World units of 1/100 come back from floats a hair off whole pixels: put those back on them.
        auto snap = [](float v) { return std::fabs(v - std::round(v)) < 1.0f / 512 ? std::round(v) : v; };
        draws.push_back({(size_t)(found - textures.begin()), snap(b.min().x * 100), snap(kHeight - b.max().y * 100),
                         snap(r->GetTransform()->LossyScale().x * 100) / 100, r->sortingOrder});
    }
    for (Bitmap& p : pictures)
        sources.push_back(pixman_image_create_bits(PIXMAN_a8b8g8r8, p.Width(), p.Height(),
                                                   reinterpret_cast<uint32_t*>(p.Data()), p.Width() * 4));
    std::stable_sort(draws.begin(), draws.end(), [](const SpriteDraw& a, const SpriteDraw& b) { return a.order < b.order; });

    // Glyphs: atlas rectangles and target positions from the labels' meshes.
    struct GlyphDraw {
        int atlasX, atlasY, x, y, w, h;
    };
    std::vector<GlyphDraw> glyphs;
    TexturePtr atlasTexture = w.labels.front()->MainTexturePtr();
    const Bitmap& atlas = atlasTexture->image;
    for (CanvasText* t : w.labels) {
        const MeshData& m = t->GetMesh();
        const Matrix4x4& toWorld = t->GetTransform()->LocalToWorldMatrix();
        for (size_t v = 0; v + 3 < m.vertices.size(); v += 4) {
            const Vector4 bl = toWorld * Vector4(m.vertices[v].position, 0, 1), tr = toWorld * Vector4(m.vertices[v + 2].position, 0, 1);
            const Vector2 uvBl = m.vertices[v].uv, uvTr = m.vertices[v + 2].uv;
            glyphs.push_back({(int)std::lround(uvBl.x * atlas.Width()), (int)std::lround((1 - uvTr.y) * atlas.Height()),
                              (int)std::lround(bl.x), (int)std::lround(kHeight - tr.y),
                              (int)std::lround((uvTr.x - uvBl.x) * atlas.Width()),
                              (int)std::lround((uvTr.y - uvBl.y) * atlas.Height())});
        }
    }
    std::vector<uint8_t> alpha((size_t)atlas.Width() * atlas.Height());
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = atlas.Data()[i].a;
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, atlas.Width(), atlas.Height(),
                                                    reinterpret_cast<uint32_t*>(alpha.data()), atlas.Width());
    pixman_color_t ink = {(uint16_t)(0.16 * 0xFFFF), (uint16_t)(0.12 * 0xFFFF), (uint16_t)(0.08 * 0xFFFF), 0xFFFF};
    pixman_image_t* solid = pixman_image_create_solid_fill(&ink);

    Bitmap target(kWidth, kHeight);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight,
                                                   reinterpret_cast<uint32_t*>(target.Data()), kWidth * 4);
    const Color32 background{51, 77, 128, 255};
    for (auto _ : state) {
        target.Fill(background);
        for (const SpriteDraw& s : draws) {
            const int x0 = (int)std::floor(s.x), y0 = (int)std::floor(s.y);
            const bool aligned = s.scale == 1.0f && s.x == (float)x0 && s.y == (float)y0;
            pixman_image_t* source = sources[s.picture];
            pixman_image_set_filter(source, aligned ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
            const int size = aligned ? 100 : (int)std::ceil(100 * s.scale + std::max(s.x - x0, s.y - y0)) + 1;
            pixman_transform_t t;
            pixman_transform_init_scale(&t, pixman_double_to_fixed(1.0 / s.scale), pixman_double_to_fixed(1.0 / s.scale));
            pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(-(s.x - x0) / s.scale),
                                       pixman_double_to_fixed(-(s.y - y0) / s.scale));
            pixman_image_set_transform(source, &t);
            pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, dst, 0, 0, 0, 0, x0, y0, size, size);
        }
        for (const GlyphDraw& g : glyphs)
            pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, dst, 0, 0, g.atlasX, g.atlasY, g.x, g.y, g.w, g.h);
        benchmark::DoNotOptimize(target.Data());
        benchmark::ClobberMemory();
    }
    state.counters["glyphs"] = (double)glyphs.size();
    // How far pixman's picture is from the engine's (mean per channel, 0..255): a
    // check that both drew the same things in the same places.
    const Bitmap& engine = RenderSystem::Current()->ScreenPicture();
    double diff = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const Color32 a = engine.Data()[i], b = target.Data()[i];
        diff += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    state.counters["meanDiff"] = diff / (3.0 * kWidth * kHeight);
    for (pixman_image_t* s : sources) pixman_image_unref(s);
    pixman_image_unref(mask);
    pixman_image_unref(solid);
    pixman_image_unref(dst);
}
BENCHMARK(BM_SampleFrame_Pixman)->Unit(benchmark::kMillisecond);

#endif

// ---- the blur --------------------------------------------------------------------

// The sample frame's picture blurred into a temporary the way an image effect
// does it (OnRenderImage: source -> destination through a material).
void BM_SampleBlur(benchmark::State& state) {
    SampleWorld w(true, true);
    RenderTexturePtr source = RenderTexture::GetTemporary(kWidth, kHeight);
    RenderTexturePtr destination = RenderTexture::GetTemporary(kWidth, kHeight);
    source->Image() = RenderSystem::Current()->ScreenPicture();
    MaterialPtr blur = Material::Create("Hidden/GaussianBlur");
    blur->SetFloat("_Radius", (float)state.range(0));
    blur->SetFloat("_Iterations", 1);
    if (!blur->HasShader()) {
        state.SkipWithError("the blur shader is not registered");
        return;
    }
    for (auto _ : state) {
        Graphics::Blit(*source, destination.get(), blur.get());
        benchmark::DoNotOptimize(destination->Image().Data());
    }
    RenderTexture::ReleaseTemporary(source);
    RenderTexture::ReleaseTemporary(destination);
}
BENCHMARK(BM_SampleBlur)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
