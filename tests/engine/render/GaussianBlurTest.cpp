/*
 * Compares the fast blur with a slow one written straight from its definition, and checks the
 * weights that both use. Reference takes its kernel from GaussianWeights, so the weight test
 * covers what the comparison cannot: a wrong kernel would spoil both sides alike. The comparison
 * is exact, which means each loop level has to round just as Reference does. The last test covers
 * flat, single-dot, no-op and empty input.
 */
#include "engine/render/GaussianBlur.h"

#include "engine/render/detail/SpanOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace eng;

namespace {

// The blur by its definition: horizontal then vertical, rounding after each.
Bitmap Reference(const Bitmap& in, const std::vector<uint16_t>& w) {
    // The kernel has 2r + 1 weights with the middle one at index r, which is why its length must
    // be odd.
    const int r = (int)(w.size() - 1) / 2, W = in.Width(), H = in.Height();
    std::vector<uint16_t> h((size_t)W * H * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 4; ++c) {
                // With weights summing to 256 the largest total is 256 * 255 = 65280; adding 128
                // and shifting by 8 gives 255, so the result fits a byte. Clamping the coordinate
                // repeats the edge pixel outside the picture.
                uint32_t acc = 0;
                for (int k = -r; k <= r; ++k)
                    acc += w[(size_t)(k + r)] * (&in.Pixel(std::clamp(x + k, 0, W - 1), y).r)[c];
                h[((size_t)y * W + x) * 4 + c] = (uint16_t)((acc + 128) >> 8);
            }
    Bitmap out(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 4; ++c) {
                uint32_t acc = 0;
                for (int k = -r; k <= r; ++k) acc += w[(size_t)(k + r)] * h[((size_t)std::clamp(y + k, 0, H - 1) * W + x) * 4 + c];
                (&out.Pixel(x, y).r)[c] = (uint8_t)((acc + 128) >> 8);
            }
    return out;
}

} // namespace

TEST(GaussianBlur, WeightsSumTo256AndFallOffSymmetrically) {
    for (float radius : {0.3f, 1.0f, 2.0f, 4.5f, 10.0f, 40.0f}) {
        const std::vector<uint16_t> w = GaussianWeights(radius);
        ASSERT_EQ(w.size() % 2, 1u);
        // 65 weights means at most 32 pixels to either side, even for the radius of 40.
        EXPECT_LE(w.size(), 65u);
        EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), 256) << radius;
        const size_t c = w.size() / 2;
        for (size_t k = 1; k <= c; ++k) {
            EXPECT_EQ(w[c - k], w[c + k]);
            EXPECT_LE(w[c + k], w[c + k - 1]) << radius;
            EXPECT_GT(w[c + k], 0) << radius;
        }
    }
    // A single weight of 256 leaves a value as it was: (256 * v + 128) >> 8 is v.
    EXPECT_EQ(GaussianWeights(0.0f), std::vector<uint16_t>{256});
}

// Every loop level (portable, SSE2, AVX2 where the processor has them), on
// widths that leave every kind of remainder after 4- and 8-pixel steps.
TEST(GaussianBlur, MatchesTheDefinitionOnOddSizesAtEveryLoopLevel) {
    using detail::SpanLevel;
    // Puts the best level back when the test ends, since the chosen level would otherwise stay in
    // force for later tests.
    struct Restore {
        ~Restore() { detail::SetSpanLevel(detail::BestSpanLevel()); }
    } restore;
    for (SpanLevel level : {SpanLevel::Portable, SpanLevel::Sse2, SpanLevel::Avx2}) {
        if (level > detail::BestSpanLevel()) continue;
        detail::SetSpanLevel(level);
        // Seeding again inside the loop gives each level the same pictures.
        std::mt19937 rng(3);
        // The sizes include one-pixel-wide and one-pixel-high pictures, and radii larger than the
        // picture, where most samples come from clamped edges.
        for (auto [w, h, radius] : {std::tuple{13, 7, 2.0f}, {1, 5, 3.0f}, {6, 1, 1.5f}, {31, 17, 6.0f}, {2, 2, 9.0f},
                                    {45, 6, 4.0f}, {70, 9, 32.0f}}) {
            Bitmap b(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    b.Pixel(x, y) = {(uint8_t)rng(), (uint8_t)rng(), (uint8_t)rng(), (uint8_t)rng()};
            // Two nested passes match the iteration count of 2 given to GaussianBlur; rounding
            // happens after each pass, so one wider blur would not be equal.
            Bitmap expect = Reference(Reference(b, GaussianWeights(radius)), GaussianWeights(radius));
            GaussianBlur(b, radius, 2);
            EXPECT_EQ(b, expect) << w << "x" << h << " r" << radius << " level " << (int)level;
        }
    }
}

TEST(GaussianBlur, FlatPicturesStayAndImpulsesSpreadEvenly) {
    Bitmap flat(9, 9, {12, 200, 77, 255});
    const Bitmap before = flat;
    // Weights that sum to exactly 256 keep a flat colour unchanged through any number of passes.
    GaussianBlur(flat, 5.0f, 3);
    EXPECT_EQ(flat, before);

    Bitmap dot(9, 9, {0, 0, 0, 255});
    dot.Pixel(4, 4) = {255, 255, 255, 255};
    GaussianBlur(dot, 2.0f);
    EXPECT_LT(dot.Pixel(4, 4).r, 255);
    EXPECT_EQ(dot.Pixel(3, 4), dot.Pixel(5, 4));
    EXPECT_EQ(dot.Pixel(4, 3), dot.Pixel(4, 5));
    EXPECT_EQ(dot.Pixel(3, 3), dot.Pixel(5, 5));
    EXPECT_GT(dot.Pixel(4, 4).r, dot.Pixel(3, 4).r);

    Bitmap untouched = before;
    GaussianBlur(untouched, 0.0f);
    // Zero radius, zero iterations and a NaN radius all have to leave the picture alone.
    GaussianBlur(untouched, 4.0f, 0);
    GaussianBlur(untouched, NAN);
    EXPECT_EQ(untouched, before);
    // There is nothing to compare here; the call just has to return for a picture without pixels.
    Bitmap empty;
    GaussianBlur(empty, 3.0f);
}
