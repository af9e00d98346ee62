#include "engine/text/GlyphCache.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::test;

namespace {

FontFace Sans() { return SharedFonts().GetFace("DejaVuSans", false, false); }

} // namespace

TEST(GlyphCache, GlyphPixelsAreWhiteWithCoverageAsAlpha) {
    GlyphCache cache(64, 256);
    const FontFace face = Sans();
    const uint32_t gi = face.font->GlyphIndex(U'M');
    const AtlasGlyph g = cache.Glyph(face, 24, gi);
    ASSERT_TRUE(g.packed);
    ASSERT_FALSE(g.Blank());
    const RenderedGlyph r = face.font->Render(gi, 24);
    ASSERT_EQ(g.width, r.width);
    ASSERT_EQ(g.height, r.height);
    EXPECT_EQ(g.left, r.left);
    EXPECT_EQ(g.top, r.top);
    const Bitmap& atlas = cache.Atlas();
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const Color32 p = atlas.Pixel(g.x + x, g.y + y);
            ASSERT_EQ(p.r, 255);
            ASSERT_EQ(p.g, 255);
            ASSERT_EQ(p.b, 255);
            ASSERT_EQ(p.a, r.alpha[(size_t)y * r.width + x]);
        }
    // The padding around the glyph stays clear.
    EXPECT_EQ(atlas.PixelOr(g.x - 1, g.y).a, 0);
    EXPECT_EQ(atlas.PixelOr(g.x + g.width, g.y).a, 0);

    // UVs: v counts from the bottom row, so the glyph's top row has the larger v.
    const Rect uv = cache.UvRect(g);
    EXPECT_FLOAT_EQ(uv.xMin(), g.x / 64.0f);
    EXPECT_FLOAT_EQ(uv.xMax(), (g.x + g.width) / 64.0f);
    EXPECT_FLOAT_EQ(uv.yMax(), 1.0f - g.y / 64.0f);
    EXPECT_FLOAT_EQ(uv.yMin(), 1.0f - (g.y + g.height) / 64.0f);
}

TEST(GlyphCache, KeysOnFontSizeGlyphAndStyle) {
    GlyphCache cache(256, 1024);
    const FontFace face = Sans();
    const uint32_t a = face.font->GlyphIndex(U'a');
    const AtlasGlyph first = cache.Glyph(face, 20, a);
    const uint32_t revision = cache.Revision();
    const AtlasGlyph again = cache.Glyph(face, 20, a);
    EXPECT_EQ(cache.Revision(), revision);  // a hit rasterises nothing
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(cache.GlyphCount(), 1);

    cache.Glyph(face, 21, a);
    cache.Glyph({face.font, {true, false}}, 20, a);
    cache.Glyph({face.font, {false, true}}, 20, a);
    cache.Glyph(SharedFonts().GetFace("DejaVuSans", true, false), 20, SharedFonts().GetFont("DejaVuSans-Bold")->GlyphIndex(U'a'));
    EXPECT_EQ(cache.GlyphCount(), 5);

    // A blank glyph takes no room and is not drawn.
    const AtlasGlyph space = cache.Glyph(face, 20, face.font->GlyphIndex(U' '));
    EXPECT_TRUE(space.Blank());
    EXPECT_GT(space.advance, 0);
}

TEST(GlyphCache, GrowsWhenFullKeepingGlyphsAndThenClearsAtTheMaximum) {
    GlyphCache cache(64, 128);
    const FontFace face = Sans();
    const uint32_t version = cache.Version();
    const AtlasGlyph first = cache.Glyph(face, 30, face.font->GlyphIndex(U'A'));
    std::vector<uint8_t> before;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) before.push_back(cache.Atlas().Pixel(first.x + x, first.y + y).a);

    // Distinct glyphs until the atlas has grown.
    char32_t cp = U'B';
    while (cache.Atlas().Width() == 64 && cp < U'z') cache.Glyph(face, 30, face.font->GlyphIndex(cp++));
    EXPECT_EQ(cache.Atlas().Width(), 128);
    EXPECT_NE(cache.Version(), version);
    const AtlasGlyph kept = cache.Glyph(face, 30, face.font->GlyphIndex(U'A'));
    EXPECT_EQ(kept.x, first.x);
    EXPECT_EQ(kept.y, first.y);
    std::vector<uint8_t> after;
    for (int y = 0; y < kept.height; ++y)
        for (int x = 0; x < kept.width; ++x) after.push_back(cache.Atlas().Pixel(kept.x + x, kept.y + y).a);
    EXPECT_EQ(before, after);

    // Past the maximum the atlas is cleared and refilled, never grown further.
    const uint32_t grown = cache.Version();
    for (char32_t c = 0x410; c < 0x450; ++c) cache.Glyph(face, 30, face.font->GlyphIndex(c));
    EXPECT_EQ(cache.Atlas().Width(), 128);
    EXPECT_EQ(cache.Atlas().Height(), 128);
    EXPECT_NE(cache.Version(), grown);
    EXPECT_LT(cache.GlyphCount(), 0x40 + 60);

    // A glyph larger than the whole atlas is refused with a warning, not packed.
    LogRecorder log;
    const AtlasGlyph huge = cache.Glyph(face, 400, face.font->GlyphIndex(U'W'));
    EXPECT_FALSE(huge.packed);
    EXPECT_TRUE(log.Contains(LogType::Warning, "larger than the glyph atlas"));
}

TEST(GlyphCache, MetricsMatchTheFont) {
    GlyphCache cache;
    const FontFace face = Sans();
    const FontLineMetrics m = cache.LineMetrics(*face.font, 32);
    EXPECT_FLOAT_EQ(m.ascender, 30);   // DejaVu Sans: 1901/2048 em, rounded up by hinting
    EXPECT_FLOAT_EQ(m.descender, 8);
    EXPECT_FLOAT_EQ(m.lineHeight, 38);  // the font asks for 37, less than the rounded ascender + descender
    const uint32_t A = face.font->GlyphIndex(U'A'), V = face.font->GlyphIndex(U'V');
    EXPECT_LT(cache.Kerning(face, 32, A, V), 0);  // DejaVu kerns "AV"
    EXPECT_EQ(cache.Advance(face, 32, A), face.font->Advance(A, 32));
}
