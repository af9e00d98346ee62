// Rasteriser costs: a typical frame (sprites plus text-sized quads in label
// meshes) into a 540 x 960 target, also with the loops of processors without
// AVX2, the same draws composited by pixman for comparison, and full-screen
// blurs.

#include "engine/render/GaussianBlur.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/detail/SpanOps.h"

#include <benchmark/benchmark.h>

#if defined(GK_HAVE_PIXMAN)
#include <pixman.h>
#endif

#include <cmath>
#include <random>
#include <vector>

using namespace eng;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSprites = 200, kGlyphs = 500, kGlyphsPerLabel = 25;  // 20 labels, one mesh each

// A 100 x 100 sprite picture: a soft-edged blob of colour on a transparent
// margin, so that a part of every quad is fully clear, a part opaque.
Bitmap SpritePicture(int kind) {
    Bitmap b(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // The centre 49.5 lies between pixels 49 and 50, which keeps the blob symmetric. At
            // the border the distance is 49.5 / 45 = 1.1, outside the blob.
            const float dx = (x - 49.5f) / 45.0f, dy = (y - 49.5f) / 45.0f;
            // Odd kinds are squares, even kinds circles.
            const float d = kind % 2 ? std::max(std::fabs(dx), std::fabs(dy)) : std::sqrt(dx * dx + dy * dy);
            // Alpha is full up to d = 11/12 (41.25 pixels from the centre) and zero from d = 1 (45
            // pixels), so the soft edge is 3.75 pixels wide.
            const float a = std::clamp((1.0f - d) * 12.0f, 0.0f, 1.0f);
            b.Pixel(x, y) = {(uint8_t)(60 + kind * 40 + x), (uint8_t)(200 - y), (uint8_t)(90 + kind * 30),
                             (uint8_t)std::lround(a * 255)};
        }
    return b;
}

// 256 x 256 atlas of 12 x 16 glyph cells: white with coverage in alpha.
Bitmap GlyphAtlas() {
    Bitmap b(256, 256, {255, 255, 255, 0});
    // A fixed seed gives the same atlas on each run, so that times can be compared.
    std::mt19937 rng(11);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int cx = x % 12, cy = y % 16;
            // A vertical bar, a horizontal bar and random specks. The generator is called only
            // where both bars miss, so reordering these conditions changes the whole atlas.
            const bool stroke = (cx >= 2 && cx <= 3) || (cy >= 6 && cy <= 7 && cx < 10) || (rng() % 7 == 0);
            // Column 11 and row 15 of each cell stay clear, a gap between neighbouring glyphs.
            b.Pixel(x, y).a = stroke && cx < 11 && cy < 15 ? (uint8_t)(128 + rng() % 128) : 0;
        }
    return b;
}

// The divisors keep the gradient within a byte: at most 539 / 3 = 179 and 959 / 4 = 239.
Bitmap Background() {
    Bitmap b(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) b.Pixel(x, y) = {(uint8_t)(x / 3), (uint8_t)(y / 4), 120, 255};
    return b;
}

// The position is the top left corner in target pixels, y down. The pixman variant draws from this
// same list.
struct SpriteDraw {
    int texture;
    float x, y, scale;
};

// Cells count from the top left of the atlas; positions are whole pixels.
struct GlyphDraw {
    int x, y, cellX, cellY;
};

// Holds all that a frame needs, built once before the timing starts, so that Draw only fills in
// draw calls.
struct Scene {
    std::vector<Texture> textures;
    Texture atlas;
    std::vector<SpriteDraw> sprites;
    std::vector<GlyphDraw> glyphs;
    std::vector<MeshData> spriteMeshes;
    std::vector<MeshData> glyphMeshes;
    Bitmap background = Background();

    // mixedScales: scales spread over 0.5..1.5 at sub-pixel positions; else
    // half of the sprites unscaled on whole pixels (as most interface art is).
    explicit Scene(bool allScaled) {
        for (int k = 0; k < 4; ++k) textures.emplace_back(SpritePicture(k));
        atlas = Texture(GlyphAtlas(), FilterMode::Bilinear);
        std::mt19937 rng(5);
        // The ranges let sprites hang over the target's edges, so clipping is part of the cost:
        // one of 100 pixels at x = 490 ends at 590, 50 past the right edge.
        std::uniform_real_distribution<float> ux(-50, kWidth - 50), uy(-50, kHeight - 50), us(0.5f, 1.5f);
        for (int i = 0; i < kSprites; ++i) {
            // All three numbers are drawn before the choice below, so both kinds of scene use up
            // the same random sequence and get the same glyphs.
            SpriteDraw s{i % 4, ux(rng), uy(rng), us(rng)};
            // Even indices, so 100 of the 200 sprites. With i % 4 as texture these are the round
            // pictures, 0 and 2.
            if (!allScaled && i % 2 == 0) {
                s.x = std::round(s.x);
                s.y = std::round(s.y);
                s.scale = 1.0f;
            }
            sprites.push_back(s);
        }
        // Rows of 40 glyphs, 12 pixels apart, the rows 70 apart: 500 glyphs fill 12 rows and half
        // of a 13th at y = 880. The cell column is taken modulo 21 because 21 whole cells of 12
        // fit into 256.
        for (int i = 0; i < kGlyphs; ++i)
            glyphs.push_back({20 + (i % 40) * 12, 40 + (i / 40) * 70, (int)(rng() % 21), (int)(rng() % 16)});

        // Meshes in target pixels, as a camera would hand them over.
        for (const SpriteDraw& s : sprites) {
            SpriteFrame f;
            f.rect = {0, 0, 100, 100};
            f.textureSize = {100, 100};
            SpriteMeshOptions o;
            MeshData m = SpriteMesh::Simple(f, {s.x, s.y, 100 * s.scale, 100 * s.scale}, o);
            // Mirrors the quad about its own middle, so it covers the same pixels with the picture
            // upright. For s.y = 10 and scale 1, y = 10 becomes 110 and 110 becomes 10.
            for (Vertex& v : m.vertices) v.position.y = 2 * s.y + 100 * s.scale - v.position.y;  // y down
            spriteMeshes.push_back(std::move(m));
        }
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const GlyphDraw& g = glyphs[i];
            SpriteFrame f;
            // The frame rectangle counts from the bottom of the atlas, the cell row from the top:
            // row 0 starts at 240, row 15 at 0.
            f.rect = {(float)g.cellX * 12, 256.0f - (g.cellY + 1) * 16, 12, 16};
            f.textureSize = {256, 256};
            SpriteMeshOptions o;
            o.color = {40, 30, 20, 255};
            MeshData m = SpriteMesh::Simple(f, {(float)g.x, (float)g.y, 12, 16}, o);
            for (Vertex& v : m.vertices) v.position.y = 2.0f * g.y + 16 - v.position.y;
            // True for i = 0 too, so back() below has a mesh to return.
            if (i % kGlyphsPerLabel == 0) glyphMeshes.emplace_back();
            MeshData& label = glyphMeshes.back();
            // Taken before the vertices are appended. Each quad's indices start from zero, so they
            // are shifted by the vertices already in the label; with four per quad the second
            // glyph starts at 4.
            const uint32_t base = (uint32_t)label.vertices.size();
            label.vertices.insert(label.vertices.end(), m.vertices.begin(), m.vertices.end());
            for (uint32_t k : m.indices) label.indices.push_back(base + k);
        }
    }

    void Draw(Rasterizer& r, Bitmap& target, bool drawSprites, bool drawGlyphs) const {
        // Looked up on the first call only. The static pointer outlives each draw call, which
        // holds just the raw pointer.
        static const ShaderPtr shader = ShaderRegistry::Shared().Find("Sprites/Default");
        DrawCall call;
        call.shader = shader.get();
        if (drawSprites) {
            // List order matters, as later sprites blend over earlier ones. This makes 200 draw
            // calls against 20 for all the glyphs, which come last and lie on top.
            for (size_t i = 0; i < sprites.size(); ++i) {
                call.vertices = spriteMeshes[i].vertices;
                call.indices = spriteMeshes[i].indices;
                call.mainTexture = textures[(size_t)sprites[i].texture].View();
                r.Draw(target, call);
            }
        }
        if (drawGlyphs) {
            call.mainTexture = atlas.View();
            for (const MeshData& m : glyphMeshes) {
                call.vertices = m.vertices;
                call.indices = m.indices;
                r.Draw(target, call);
            }
        }
    }
};

void Frame(benchmark::State& state, bool allScaled, bool sprites, bool glyphs) {
    const Scene scene(allScaled);
    Bitmap target(kWidth, kHeight);
    Rasterizer r;
    for (auto _ : state) {
        // Restores the background, or each frame would blend over the last one. This copy is
        // inside the time; BM_Clear shows its share.
        target = scene.background;
        scene.Draw(r, target, sprites, glyphs);
        benchmark::DoNotOptimize(target.Data());
        // Makes the compiler treat the pixels as read, so that it cannot drop the writes.
        benchmark::ClobberMemory();
    }
    // The rasteriser lives through the whole loop, so its pixel count is divided by the
    // iterations.
    state.counters["Mpx/frame"] = (double)r.GetStats().pixels / state.iterations() / 1e6;
}

void BM_Frame_HalfUnscaled(benchmark::State& s) { Frame(s, false, true, true); }
void BM_Frame_AllScaled(benchmark::State& s) { Frame(s, true, true, true); }
// The same frame with the loops of processors without AVX2.
void BM_Frame_AllScaled_Sse2(benchmark::State& s) {
    // The level is a global setting, so it is put back to the best one afterwards for the
    // benchmarks that follow.
    detail::SetSpanLevel(detail::SpanLevel::Sse2);
    Frame(s, true, true, true);
    detail::SetSpanLevel(detail::BestSpanLevel());
}
void BM_Sprites_AllScaled(benchmark::State& s) { Frame(s, true, true, false); }
void BM_Glyphs(benchmark::State& s) { Frame(s, true, false, true); }
void BM_Clear(benchmark::State& s) { Frame(s, true, false, false); }  // the background copy alone
BENCHMARK(BM_Frame_HalfUnscaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_AllScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_AllScaled_Sse2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites_AllScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Glyphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clear)->Unit(benchmark::kMillisecond);

#if defined(GK_HAVE_PIXMAN)

// The same frame composited by pixman: premultiplied copies of the pictures,
// OVER with a scaling transform and bilinear filtering for sprites, OVER of a
// solid colour through the atlas's alpha for glyphs.
void PixmanFrame(benchmark::State& state, bool allScaled, bool sprites, bool glyphs) {
    const Scene scene(allScaled);
    // pixman's OVER expects colours already multiplied by their alpha.
    auto premultiplied = [](const Bitmap& b) {
        Bitmap p = b;
        for (int i = 0; i < p.Width() * p.Height(); ++i) {
            Color32& c = p.Data()[i];
            // Adding 127 rounds to the nearest value: 200 at alpha 130 gives 26127 / 255 = 102,
            // where plain division would give 101.
            c = {(uint8_t)((c.r * c.a + 127) / 255), (uint8_t)((c.g * c.a + 127) / 255), (uint8_t)((c.b * c.a + 127) / 255), c.a};
        }
        return p;
    };
    std::vector<Bitmap> pictures;
    for (const Texture& t : scene.textures) pictures.push_back(premultiplied(t.image));
    std::vector<pixman_image_t*> sources;
    for (Bitmap& p : pictures) {
        // pixman does not copy the pixels, so the pictures must stay in place while the images
        // exist. The stride is in bytes: 100 pixels of 4.
        pixman_image_t* img = pixman_image_create_bits(PIXMAN_a8b8g8r8, 100, 100, reinterpret_cast<uint32_t*>(p.Data()), 400);
        pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        sources.push_back(img);
    }
    std::vector<uint8_t> alpha(256 * 256);
    for (int i = 0; i < 256 * 256; ++i) alpha[(size_t)i] = scene.atlas.image.Data()[i].a;
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, 256, 256, reinterpret_cast<uint32_t*>(alpha.data()), 256);
    // pixman takes 16-bit channels, and 257 maps 255 exactly to 65535. This is the ink colour of
    // the glyph meshes.
    pixman_color_t ink = {40 * 257, 30 * 257, 20 * 257, 0xFFFF};
    pixman_image_t* solid = pixman_image_create_solid_fill(&ink);
    Bitmap target(kWidth, kHeight);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, reinterpret_cast<uint32_t*>(target.Data()), kWidth * 4);
    for (auto _ : state) {
        target = scene.background;
        if (sprites) {
            for (const SpriteDraw& s : scene.sprites) {
                pixman_image_t* src = sources[(size_t)s.texture];
                // floor, not a plain cast, because positions can be negative: -3.4 gives -4 and
                // leaves a fraction of 0.6, where a cast would give -3.
                const int x0 = (int)std::floor(s.x), y0 = (int)std::floor(s.y);
                // Unscaled sprites on whole pixels are plain copies: let pixman take its nearest path.
                const bool aligned = s.scale == 1.0f && s.x == (float)x0 && s.y == (float)y0;
                pixman_image_set_filter(src, aligned ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
                // The extra pixel makes room for the filtered edge. It also lets the x fraction
                // serve for both axes, as the y fraction is below 1. Pixels beyond the picture are
                // transparent and add nothing.
                const int size = aligned ? 100 : (int)std::ceil(100 * s.scale + (s.x - x0)) + 1;
                pixman_transform_t t;
                // The transform leads from target to source, hence the inverse scale: at 0.5 each
                // target pixel steps 2 source pixels.
                pixman_transform_init_scale(&t, pixman_double_to_fixed(1.0 / s.scale), pixman_double_to_fixed(1.0 / s.scale));
                // Moves the sub-pixel start onto the picture's edge, in source units. For s.x =
                // 10.25 at scale 0.5 the shift is -0.5, so target offset 0.25 lands on source 0.
                pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(-(s.x - x0) / s.scale),
                                           pixman_double_to_fixed(-(s.y - y0) / s.scale));
                // Sprites share four source images, so filter and transform are set anew for each
                // draw.
                pixman_image_set_transform(src, &t);
                pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, x0, y0, size, size);
            }
        }
        // The mask offset picks the cell, counted from the top row. Each glyph is a composite of
        // its own here, not part of a label mesh.
        if (glyphs) {
            for (const GlyphDraw& g : scene.glyphs)
                pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, dst, 0, 0, g.cellX * 12, g.cellY * 16, g.x, g.y, 12, 16);
        }
        benchmark::DoNotOptimize(target.Data());
        benchmark::ClobberMemory();
    }
    // Frees the image objects only; the pixel buffers belong to the vectors and bitmaps above.
    for (pixman_image_t* s : sources) pixman_image_unref(s);
    pixman_image_unref(mask);
    pixman_image_unref(solid);
    pixman_image_unref(dst);
}

void BM_Pixman_Frame_HalfUnscaled(benchmark::State& s) { PixmanFrame(s, false, true, true); }
void BM_Pixman_Frame_AllScaled(benchmark::State& s) { PixmanFrame(s, true, true, true); }
void BM_Pixman_Sprites_AllScaled(benchmark::State& s) { PixmanFrame(s, true, true, false); }
void BM_Pixman_Glyphs(benchmark::State& s) { PixmanFrame(s, true, false, true); }
BENCHMARK(BM_Pixman_Frame_HalfUnscaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixman_Frame_AllScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixman_Sprites_AllScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixman_Glyphs)->Unit(benchmark::kMillisecond);

#endif

void BM_Blur(benchmark::State& state) {
    Bitmap image = Background();
    std::mt19937 rng(9);
    // Noise on every seventh pixel gives the blur sharp detail. 540 leaves remainder 1 when
    // divided by 7, so the pattern shifts from row to row.
    for (int i = 0; i < kWidth * kHeight; i += 7) image.Data()[i] = {(uint8_t)rng(), (uint8_t)rng(), (uint8_t)rng(), 255};
    const float radius = (float)state.range(0);
    for (auto _ : state) {
        GaussianBlur(image, radius, 1);
        benchmark::DoNotOptimize(image.Data());
    }
}
// The argument is the blur radius; doubling it shows how the cost grows with it.
BENCHMARK(BM_Blur)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
