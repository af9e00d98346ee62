/*
 * Checks copying, cropping, scaling, tinting and filling on bitmaps small enough to work out by
 * hand. Where an operation clips, rectangles reach past the edges on purpose and the result is
 * compared as a coverage map. The last test repeats the scaling on pseudo-random pictures and
 * compares it with plain block means and with SampleTexture, so the special loops for factors 2
 * and 4 cannot drift from the general rule.
 */
#include "engine/render/ImageOps.h"
#include "engine/render/Texture.h"

#include "tests/engine/render/RenderTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace eng;

namespace {

// Red is ten times the column and green ten times the row, so a copied pixel tells where it came
// from. Opaque alpha makes it count as covered.
Bitmap Numbered(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Pixel(x, y) = {(uint8_t)(10 * x), (uint8_t)(10 * y), 7, 255};
    return b;
}

} // namespace

TEST(ImageOps, CopyRectClipsAgainstBothPictures) {
    const Bitmap src = Numbered(4, 3);
    struct Case {
        RectInt from;
        int dx, dy;
        const char* coverage;
    };
    // Clipping source and target must keep the offset between them. In the second case columns 2
    // to 3 and rows 1 to 2 remain of the source, giving a 2 x 2 block. In the fourth, source pixel
    // (3, 2) lands at (0, 0) and the rest falls off the target.
    const Case cases[] = {
        {{0, 0, 2, 2}, 1, 1, ".....\n.##..\n.##..\n"},
        {{2, 1, 9, 9}, 0, 0, "##...\n##...\n.....\n"},     // past src's right and bottom
        {{-1, -1, 3, 3}, 3, 0, ".....\n....#\n....#\n"},   // starts before src; dst clips the rest
        {{0, 0, 4, 3}, -3, -2, "#....\n.....\n.....\n"},
        {{0, 0, 4, 3}, 9, 0, ".....\n.....\n.....\n"},
    };
    for (const Case& c : cases) {
        // A fresh target for each case means that coverage shows this copy alone.
        Bitmap dst(5, 3);
        ImageOps::CopyRect(src, c.from, dst, c.dx, c.dy);
        EXPECT_EQ(rtest::Coverage(dst), c.coverage) << c.from.x << "," << c.from.y << " to " << c.dx << "," << c.dy;
    }
    Bitmap dst(5, 3);
    ImageOps::CopyRect(src, {-1, -1, 3, 3}, dst, 3, 0);
    EXPECT_EQ(dst.Pixel(4, 1), src.Pixel(0, 0));  // (-1,-1) maps to (3,0), so src (0,0) lands at (4,1)
    // The width of 10 is cut to the three columns 1 to 3; a rectangle wholly outside gives an
    // empty bitmap.
    const Bitmap crop = ImageOps::Crop(src, {1, 1, 10, 1});
    ASSERT_EQ(crop.Width(), 3);
    EXPECT_EQ(crop.Pixel(0, 0), src.Pixel(1, 1));
    EXPECT_TRUE(ImageOps::Crop(src, {5, 5, 2, 2}).Empty());
}

TEST(ImageOps, DownsampleAveragesBlocksIncludingPartialOnes) {
    Bitmap src(3, 3, {0, 0, 0, 255});
    src.Pixel(0, 0) = {255, 0, 0, 255};
    src.Pixel(1, 0) = {0, 0, 0, 255};
    src.Pixel(0, 1) = {255, 0, 0, 255};
    src.Pixel(1, 1) = {255, 0, 0, 255};
    src.Pixel(2, 2) = {9, 9, 9, 9};
    src.Pixel(2, 0) = {100, 0, 0, 255};
    src.Pixel(2, 1) = {201, 0, 0, 255};
    Bitmap dst;
    // Sizes round up, so 3 x 3 becomes 2 x 2. The right column averages two pixels and the corner
    // one; dividing those by 4 would darken them.
    ImageOps::Downsample(src, dst, 2);
    ASSERT_EQ(dst.Width(), 2);
    ASSERT_EQ(dst.Height(), 2);
    EXPECT_EQ(dst.Pixel(0, 0), (Color32{191, 0, 0, 255}));  // 765 / 4 = 191.25
    EXPECT_EQ(dst.Pixel(1, 0), (Color32{151, 0, 0, 255}));  // (100 + 201) / 2 rounded
    EXPECT_EQ(dst.Pixel(1, 1), (Color32{9, 9, 9, 9}));
    Bitmap same;
    ImageOps::Downsample(src, same, 1);
    // A factor of 1 is a plain copy.
    EXPECT_EQ(same, src);
}

TEST(ImageOps, UpsampleStretchesBilinearly) {
    Bitmap strip(2, 1);
    strip.Pixel(0, 0) = {0, 0, 0, 255};
    strip.Pixel(1, 0) = {255, 255, 255, 255};
    Bitmap wide(4, 1);
    ImageOps::Upsample(strip, wide);
    // Pixel centres are mapped: column 1 of 4 falls at 1.5 * 2 / 4 - 0.5 = 0.25 between the two
    // source pixels, and 0.25 * 255 = 63.75 rounds to 64. Column 3 would fall at 1.25 and is held
    // at the last pixel.
    EXPECT_EQ(wide.Pixel(1, 0), (Color32{64, 64, 64, 255}));
    EXPECT_EQ(wide.Pixel(2, 0), (Color32{191, 191, 191, 255}));
    EXPECT_EQ(wide.Pixel(3, 0), (Color32{255, 255, 255, 255}));
    const Bitmap src = Numbered(5, 4);
    Bitmap same(5, 4);
    ImageOps::Upsample(src, same);
    EXPECT_EQ(same, src);
}

TEST(ImageOps, TintAndFillBlendStayInsideTheRegion) {
    Bitmap b(3, 1, {200, 100, 255, 255});
    // Tint multiplies channel by channel, with 255 as one: 200 * 128 / 255 is about 100.4, giving
    // 100. The region is cut to columns 1 and 2.
    ImageOps::Tint(b, {1, 0, 5, 5}, {128, 255, 0, 255});
    EXPECT_EQ(b.Pixel(0, 0), (Color32{200, 100, 255, 255}));
    EXPECT_EQ(b.Pixel(1, 0), (Color32{100, 100, 0, 255}));
    // Black at alpha 128 leaves 127 / 255 of what was there: 200 becomes 99.6, rounded to 100, and
    // 255 becomes 127. Alpha itself stays opaque.
    ImageOps::FillBlend(b, {0, 0, 1, 1}, {0, 0, 0, 128}, BlendMode::Alpha);
    EXPECT_EQ(b.Pixel(0, 0), (Color32{100, 50, 127, 255}));
    EXPECT_EQ(b.Pixel(2, 0), (Color32{100, 100, 0, 255}));
}

// Halving and doubling have their own loops; they must give what the general
// ones give: the mean of each block, and the bilinear sample at each centre.
TEST(ImageOps, HalvingAndDoublingMatchTheGeneralResults) {
    // 18 x 10 can be halved but not quartered, 8 x 4 and 20 x 12 allow both, and 33 x 7 takes part
    // in the enlarging checks alone.
    for (const auto& [w, h] : {std::pair{2, 2}, std::pair{8, 4}, std::pair{18, 10}, std::pair{33, 7}, std::pair{20, 12}}) {
        Bitmap src(w, h);
        uint32_t seed = 12345u + (uint32_t)w;
        for (int i = 0; i < w * h; ++i) {
            // Unsigned arithmetic wraps by definition, so each width gives the same picture on
            // every platform.
            seed = seed * 1664525u + 1013904223u;
            src.Data()[i] = {(uint8_t)(seed >> 24), (uint8_t)(seed >> 16), (uint8_t)(seed >> 8), (uint8_t)(seed >> 3)};
        }
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        if (w % 2 == 0 && h % 2 == 0) {
            Bitmap half;
            ImageOps::Downsample(src, half, 2);
            for (int y = 0; y < h / 2; ++y)
                for (int x = 0; x < w / 2; ++x) {
                    // Taking the address of r and indexing by c relies on the four channels lying
                    // next to each other in Color32.
                    const uint8_t* p[4] = {&src.Pixel(2 * x, 2 * y).r, &src.Pixel(2 * x + 1, 2 * y).r,
                                           &src.Pixel(2 * x, 2 * y + 1).r, &src.Pixel(2 * x + 1, 2 * y + 1).r};
                    for (int c = 0; c < 4; ++c)
                        ASSERT_EQ((&half.Pixel(x, y).r)[c], (p[0][c] + p[1][c] + p[2][c] + p[3][c] + 2) / 4) << x << ", " << y;
                }
        }
        if (w % 4 == 0 && h % 4 == 0) {
            Bitmap quarter;
            ImageOps::Downsample(src, quarter, 4);
            for (int y = 0; y < h / 4; ++y)
                for (int x = 0; x < w / 4; ++x)
                    for (int c = 0; c < 4; ++c) {
                        // Starting at 8, half of 16, makes the division round to nearest; the + 2
                        // above does the same for blocks of four.
                        int sum = 8;
                        // k runs over the 4 x 4 block, with k % 4 as column and k / 4 as row.
                        for (int k = 0; k < 16; ++k) sum += (&src.Pixel(4 * x + k % 4, 4 * y + k / 4).r)[c];
                        ASSERT_EQ((&quarter.Pixel(x, y).r)[c], sum / 16) << x << ", " << y;
                    }
        }
        for (int f : {2, 4}) {
            Bitmap larger = Bitmap::ForOverwrite(f * w, f * h);
            ImageOps::Upsample(src, larger);
            // The view points at src and does not own it. Texture v grows upward while bitmap rows
            // go down, hence the 1 - v below; adding 0.5 samples at pixel centres.
            const TextureView view{&src, FilterMode::Bilinear, WrapMode::Clamp};
            for (int y = 0; y < f * h; ++y)
                for (int x = 0; x < f * w; ++x)
                    ASSERT_EQ(larger.Pixel(x, y), SampleTexture(view, {(x + 0.5f) / (float)(f * w), 1.0f - (y + 0.5f) / (float)(f * h)}))
                        << "x" << f << " at " << x << ", " << y;
        }
    }
}
