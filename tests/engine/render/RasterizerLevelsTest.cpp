// The rasteriser's fast loops against the portable ones: the fused
// sample-tint-blend rows on their own, and whole draws of scaled quads at
// every loop level, pixel for pixel.

#include "engine/render/Rasterizer.h"

#include "engine/render/MaterialData.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/detail/SpanOps.h"
#include "tests/engine/render/RenderTestUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace eng;
using detail::SpanLevel;

namespace {

// Puts the best loops back whatever a test lowered them to.
struct LevelGuard {
    // The level is shared by the whole process, so it has to be restored on every way out of a
    // test. A destructor also runs when a failed ASSERT returns early.
    ~LevelGuard() { detail::SetSpanLevel(detail::BestSpanLevel()); }
};

// Relies on SpanLevel being ordered from slowest to fastest. Where neither level is available the
// list is empty and the loops over it do not run.
std::vector<SpanLevel> FastLevels() {
    std::vector<SpanLevel> levels;
    if (detail::BestSpanLevel() >= SpanLevel::Sse2) levels.push_back(SpanLevel::Sse2);
    if (detail::BestSpanLevel() >= SpanLevel::Avx2) levels.push_back(SpanLevel::Avx2);
    return levels;
}

// The seed is fixed, so a trial number from a failure message leads back to the same input. Byte
// and Int take the generator's output directly; Real goes through a library distribution, whose
// results may differ between standard libraries.
struct Random {
    std::mt19937 rng{2024};
    uint8_t Byte() { return (uint8_t)(rng() & 255); }
    // Both ends are included: Int(3, 3) is 3 + rng() % 1 = 3. Needs lo <= hi, as hi - lo + 1 is
    // the divisor.
    int Int(int lo, int hi) { return lo + (int)(rng() % (uint32_t)(hi - lo + 1)); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // Plenty of fully clear and fully opaque texels.
    Color32 Pixel() {
        // Items in braces are evaluated left to right, so the four draws reach the same channels
        // under any compiler.
        Color32 c{Byte(), Byte(), Byte(), Byte()};
        switch (rng() % 4) {
        case 0: c.a = 0; break;
        case 1: c.a = 255; break;
        default: break;
        }
        return c;
    }
    // Sprite-like pictures: noise, or a shape on a clear margin (whose clear
    // columns may reach either edge), or an all-clear picture.
    Bitmap Picture(int w, int h) {
        Bitmap b(w, h);
        // Style 1 keeps a rectangle, style 2 clears the whole picture, 0 and 3 leave plain noise.
        // The rectangle may be empty, since x1 can equal x0.
        const int style = Int(0, 3);
        const int x0 = Int(0, w), x1 = Int(x0, w), y0 = Int(0, h), y1 = Int(y0, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color32 c = Pixel();
                // Clearing touches alpha alone. The colour stays random, so a loop that lets the
                // colour of a clear texel into the result gives a different pixel.
                if (style == 1 && !(x >= x0 && x < x1 && y >= y0 && y < y1)) c.a = 0;
                if (style == 2) c.a = 0;
                b.Pixel(x, y) = c;
            }
        return b;
    }
};

constexpr BlendMode kModes[] = {BlendMode::Alpha, BlendMode::Premultiplied, BlendMode::Additive,
                                BlendMode::Multiply, BlendMode::Replace};

} // namespace

// Runs the fused row and the scalar one on two copies of the same random row and compares them. A
// run may also be declined, but then the row must be untouched and the reason one of the two
// accepted below.
TEST(RasterizerLevels, FusedRowsMatchTheStageByStageDefinition) {
    LevelGuard guard;
    Random r;
    for (SpanLevel level : FastLevels()) {
        detail::SetSpanLevel(level);
        int fused = 0;
        for (int trial = 0; trial < 3000; ++trial) {
            const int w = r.Int(1, 40), h = r.Int(1, 9);
            const Bitmap picture = r.Picture(w, h);
            const detail::SpanTexture t{picture.Data(), w, h, true, false};
            // Starts left of, across and right of the picture; steps up to two
            // texels either way, a few exactly two, none and tiny ones.
            int64_t u = r.Int(-20 << 16, (w + 20) << 16);
            int64_t v = r.Int(-3 << 16, (h + 3) << 16);
            // Coordinates carry 16 fractional bits, so 2^52 lies 2^36 texels away, far past 32
            // bits. The added 1 to 65535 keeps the fraction nonzero, so such a run cannot be
            // excused as lying on texel centres.
            if (trial % 29 == 0) u = (trial % 2 ? 1 : -1) * (int64_t(1) << 52) + r.Int(1, 65535);  // far off
            if (trial % 31 == 0) v = (trial % 2 ? 1 : -1) * (int64_t(1) << 50) + r.Int(1, 65535);
            int64_t du = r.Int(-2 << 16, 2 << 16);
            // Exactly two texels, 131072, is the largest step that must still be taken. The next
            // test has 131073 declined.
            if (trial % 13 == 0) du = trial % 2 ? 2 << 16 : -(2 << 16);
            if (trial % 17 == 0) du = r.Int(-3, 3);
            const int n = trial % 5 == 0 ? r.Int(100, 300) : r.Int(1, 40);  // past one chunk of columns
            const BlendMode mode = kModes[trial % 5];
            Color32 tint = trial % 3 == 0 ? Color32{255, 255, 255, 255} : r.Pixel();
            if (trial % 23 == 0) tint.a = 0;
            std::vector<Color32> a((size_t)n), b;
            for (Color32& c : a) c = r.Pixel();
            b = a;
            const bool took = detail::SampleBlendSpan(mode, a.data(), t, u, v, du, 0, n, tint);
            if (!took) {
                ASSERT_EQ(a, b) << "a declined run drew";
                // The low 16 bits of all three are zero only when start and step are whole texels,
                // as with u = 3 << 16, v = 0, du = 1 << 16. Nothing is left to interpolate there,
                // so a fused bilinear row may decline.
                ASSERT_TRUE(mode == BlendMode::Replace || ((u | v | du) & 0xFFFF) == 0) << "trial " << trial;
                continue;
            }
            ++fused;
            detail::SampleBlendSpanScalar(mode, b.data(), t, u, v, du, 0, n, tint);
            ASSERT_EQ(a, b) << "level " << (int)level << " trial " << trial << " mode " << BlendModeName(mode)
                            << " w " << w << " u " << u << " v " << v << " du " << du << " n " << n;
        }
        // Replace gets 600 of the 3000 trials and is declined, so at most 2400 can fuse. The floor
        // keeps the comparison from passing on a handful of rows if the random ranges are changed.
        EXPECT_GT(fused, 2000);
    }
}

TEST(RasterizerLevels, FusedRowsDeclineWhatTheyDoNotCover) {
    LevelGuard guard;
    Bitmap picture(8, 8, {10, 20, 30, 200});
    const detail::SpanTexture bilinear{picture.Data(), 8, 8, true, false};
    struct Case {
        const char* what;
        detail::SpanTexture t;
        int64_t u, v, du, dv;
        BlendMode mode;
    };
    detail::SpanTexture point = bilinear, repeat = bilinear;
    point.bilinear = false;
    repeat.repeat = true;
    // 70000 is one texel and 4464 / 65536 of the next, so in the first five cases the fraction
    // cannot be what causes the refusal.
    const Case cases[] = {
        {"point sampling", point, 70000, 70000, 30000, 0, BlendMode::Alpha},
        {"repeat", repeat, 70000, 70000, 30000, 0, BlendMode::Alpha},
        {"replace", bilinear, 70000, 70000, 30000, 0, BlendMode::Replace},
        {"rotated", bilinear, 70000, 70000, 30000, 100, BlendMode::Alpha},
        {"steps past two texels", bilinear, 70000, 70000, (2 << 16) + 1, 0, BlendMode::Alpha},
        {"texel centres", bilinear, 1 << 16, 3 << 16, 1 << 16, 0, BlendMode::Alpha},
    };
    for (SpanLevel level : FastLevels()) {
        detail::SetSpanLevel(level);
        for (const Case& c : cases) {
            std::vector<Color32> row(6, {1, 2, 3, 4});
            EXPECT_FALSE(detail::SampleBlendSpan(c.mode, row.data(), c.t, c.u, c.v, c.du, c.dv, 6, {255, 255, 255, 255}))
                << c.what;
            // A refusal must leave the row as it was, or a caller that then draws it another way
            // would blend twice.
            EXPECT_EQ(row, std::vector<Color32>(6, {1, 2, 3, 4})) << c.what;
        }
    }
    // The portable level has no fused rows, so even a run the fast levels accept is refused.
    detail::SetSpanLevel(SpanLevel::Portable);
    std::vector<Color32> row(6);
    EXPECT_FALSE(detail::SampleBlendSpan(BlendMode::Alpha, row.data(), bilinear, 70000, 70000, 30000, 0, 6,
                                         {255, 255, 255, 255}));
}

TEST(RasterizerLevels, ScaledQuadsDrawTheSameAtEveryLevel) {
    // Random sprites (scales 0.3 to 2.5, sub-pixel offsets, mirrored, now and
    // then rotated or shaded by vertex colours, tinted, through every blend
    // shader) drawn with the fast loops and with the portable ones.
    LevelGuard guard;
    Random r;
    const char* shaders[] = {"Sprites/Default", "Sprites/Premultiplied", "Sprites/Additive", "Sprites/Multiply"};
    long drawn = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const int tw = r.Int(1, 36), th = r.Int(1, 36);
        const Bitmap picture = r.Picture(tw, th);
        const float sx = r.Real(0.3f, 2.5f), sy = trial % 4 == 0 ? sx : r.Real(0.3f, 2.5f);
        float x0 = r.Real(-12, 40), y0 = r.Real(-12, 30);
        float x1 = x0 + tw * sx, y1 = y0 + th * sy;
        if (trial % 5 == 0) std::swap(x0, x1);
        if (trial % 7 == 0) std::swap(y0, y1);
        const Color32 colour = trial % 3 == 0 ? Color32{255, 255, 255, 255} : r.Pixel();
        MeshData quad = rtest::Quad(x0, y0, x1, y1, colour);
        if (trial % 11 == 0) quad.vertices[1].color = r.Pixel();
        // Moving one corner breaks the rectangle, so the quad has to be drawn as general
        // triangles.
        if (trial % 13 == 0) quad.vertices[2].position += Vector2(r.Real(-3, 3), r.Real(-3, 3));
        MaterialData material;
        // The shader is picked by the same trial % 4, so the material colour goes with index 1,
        // Sprites/Premultiplied.
        if (trial % 4 == 1) material.SetMainColor(Color(r.Real(0, 1), r.Real(0, 1), r.Real(0, 1), r.Real(0, 1)));
        const ShaderPtr shader = ShaderRegistry::Shared().Find(shaders[trial % 4]);
        DrawCall call;
        call.vertices = quad.vertices;
        call.indices = quad.indices;
        call.shader = shader.get();
        call.material = &material;
        call.mainTexture = TextureView{&picture, FilterMode::Bilinear, WrapMode::Clamp};

        Bitmap background(40, 32);
        for (int i = 0; i < 40 * 32; ++i) background.Data()[i] = r.Pixel();
        // Must be set again in each trial, because the loop below leaves the last fast level
        // active.
        detail::SetSpanLevel(SpanLevel::Portable);
        Bitmap reference = background;
        Rasterizer portable;
        portable.Draw(reference, call);
        drawn += portable.GetStats().pixels;
        for (SpanLevel level : FastLevels()) {
            detail::SetSpanLevel(level);
            Bitmap fast = background;
            Rasterizer rasterizer;
            rasterizer.Draw(fast, call);
            ASSERT_EQ(fast, reference) << "level " << (int)level << " trial " << trial << " quad " << x0 << ","
                                       << y0 << " " << x1 << "," << y1 << " shader " << shaders[trial % 4];
        }
    }
    // An average of 125 pixels a trial on a target of 1280. Some quads start outside it, and this
    // fails if too few of them reach it.
    EXPECT_GT(drawn, 50000);
}
