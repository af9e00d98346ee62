/*
 * Checks TextGenerator from settings to finished geometry: line breaking, measuring, alignment,
 * truncation, best fit, links and colours. Generate takes the settings, the shared fonts and a
 * glyph cache, and returns a layout of characters, lines and links; TextMesh::FromLayout then
 * turns its visible characters into quads. PreferredSize measures the same text without an
 * alignment box, and many tests use it to work out their box widths, so they do not rely on fixed
 * font numbers. A layout's texture coordinates belong to one atlas version, which ties the layout
 * to the cache it was made with.
 */
#include "engine/text/TextGenerator.h"

#include "engine/text/TextMesh.h"
#include "TextTestSupport.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::test;

namespace {

// GoogleTest builds a new fixture object for every test, so each one starts with an empty glyph
// cache, while the fonts are shared between tests. The helpers pass both on, so that measuring and
// layout in one test work from the same glyphs.
class TextGeneratorTest : public ::testing::Test {
protected:
    FontLibrary& fonts = SharedFonts();
    GlyphCache cache;

    TextLayout Layout(const TextSettings& s) { return TextGenerator::Generate(s, fonts, cache); }
    // Measures without a width limit, so only newlines in the text start new lines.
    Vector2 Preferred(const std::string& text, float size = 20) {
        TextSettings s = Settings(text);
        s.fontSize = size;
        return TextGenerator::PreferredSize(s, fonts, cache);
    }
    // Width of text on one line at 20 points.
    float WidthOf(const std::string& text) { return Preferred(text).x; }
};

// Joins the code points of a layout back into a string. With visibleOnly it leaves out characters
// that draw nothing, such as spaces, newlines and those removed by truncation.
std::string Chars(const TextLayout& layout, bool visibleOnly) {
    std::string s;
    for (const TextCharacter& c : layout.characters)
        if (!visibleOnly || c.visible) Utf8::Append(s, c.codepoint);
    return s;
}

} // namespace

TEST_F(TextGeneratorTest, OneQuadPerVisibleCharacterInCornerOrder) {
    const std::string text = "Ab c<b>d</b>\n\te\xE4\xB8\xAD";  // tags, a space, a newline and a tab draw nothing
    const TextLayout layout = Layout(Settings(text));
    EXPECT_EQ(Chars(layout, false), "Ab cd\n\te\xE4\xB8\xAD");
    EXPECT_EQ(Chars(layout, true), "Abcde\xE4\xB8\xAD");
    // A, b, c, d, e and the Chinese character make six; the tags are not characters at all, and
    // the space, newline and tab are characters without a quad.
    EXPECT_EQ(layout.visibleCount, 6);
    EXPECT_EQ(layout.atlasVersion, cache.Version());

    int expectedQuad = 0;
    for (const TextCharacter& c : layout.characters) {
        if (!c.visible) {
            EXPECT_EQ(c.quad, -1);
            continue;
        }
        // Quads are numbered without gaps, skipping undrawn characters, so a quad number is also
        // the position among the visible characters.
        EXPECT_EQ(c.quad, expectedQuad++);
        const auto& v = c.vertices;  // bottom-left, top-left, top-right, bottom-right
        EXPECT_EQ(v[0].x, v[1].x);
        EXPECT_EQ(v[2].x, v[3].x);
        EXPECT_LT(v[0].x, v[2].x);
        EXPECT_EQ(v[0].y, v[3].y);
        EXPECT_EQ(v[1].y, v[2].y);
        EXPECT_LT(v[0].y, v[1].y);
        EXPECT_EQ(c.bounds, Rect::MinMax(v[0].x, v[0].y, v[2].x, v[2].y));
        EXPECT_GT(c.uv.width, 0);
        EXPECT_GT(c.uv.height, 0);
    }
    // Source indices point at the characters in the tagged text.
    for (const TextCharacter& c : layout.characters)
        EXPECT_EQ(Utf8::DecodeAt(text, c.sourceIndex).codepoint, c.codepoint);
    // Tags take no place in the list: A, b, space and c are 0 to 3, so "d" is 4, although its
    // source index lies behind the opening tag.
    EXPECT_EQ(text.substr((size_t)layout.characters[4].sourceIndex, 1), "d");
    EXPECT_TRUE(layout.characters[4].bold);

    // The mesh holds the same quads in the same order.
    const TextMesh mesh = TextMesh::FromLayout(layout);
    // Six visible characters with four vertices each.
    ASSERT_EQ(mesh.vertices.size(), 24u);
    const auto visible = layout.VisibleCharacters();
    for (int q = 0; q < 6; ++q) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Vector2(mesh.vertices[(size_t)q * 4 + k].position), visible[(size_t)q]->vertices[(size_t)k]);
        }
        const Rect& uv = visible[(size_t)q]->uv;
        // Corner 0 is the bottom left and takes the smallest u and v; corner 2 is the top right
        // and takes the largest. Swapping them would draw the glyph mirrored and upside down.
        EXPECT_EQ(mesh.vertices[(size_t)q * 4 + 0].uv, Vector2(uv.xMin(), uv.yMin()));
        EXPECT_EQ(mesh.vertices[(size_t)q * 4 + 2].uv, Vector2(uv.xMax(), uv.yMax()));
    }
}

TEST_F(TextGeneratorTest, LatinLinesBreakAtSpacesAndNewlines) {
    // The wider of the two words plus one unit is a box that holds either word alone but not both,
    // whatever the font's exact widths are.
    const float hello = std::max(WidthOf("hello"), WidthOf("world"));
    struct Case { const char* text; float width; HorizontalOverflow overflow; std::vector<std::string> lines; };
    const Case cases[] = {
        {"hello world", hello + 1, HorizontalOverflow::Wrap, {"hello", "world"}},
        {"hello world", 1000, HorizontalOverflow::Wrap, {"hello world"}},
        {"hello   world", hello + 1, HorizontalOverflow::Wrap, {"hello", "world"}},  // spaces hang
        {"hello world", hello + 1, HorizontalOverflow::Overflow, {"hello world"}},
        {"a\nb\n\nc", 1000, HorizontalOverflow::Wrap, {"a", "b", "", "c"}},
        {"a\n", 1000, HorizontalOverflow::Wrap, {"a", ""}},
        {"helloworld", hello + 1, HorizontalOverflow::Wrap, {"hello", "world"}},  // a word too long is cut
        {"hi helloworld", hello + 1, HorizontalOverflow::Wrap, {"hi", "hello", "world"}},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80", WidthOf("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82") + 1,
         HorizontalOverflow::Wrap, {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xD0\xBC\xD0\xB8\xD1\x80"}},  // Привет мир
    };
    for (const Case& c : cases) {
        TextSettings s = Settings(c.text, c.width);
        s.horizontalOverflow = c.overflow;
        // Lines come back without the spaces or newline they were broken at, and an empty line is
        // listed as an empty string, so "a\\n" gives two lines.
        EXPECT_EQ(Lines(Layout(s)), c.lines) << c.text << " at " << c.width;
    }
}

TEST_F(TextGeneratorTest, CjkBreaksBetweenCharactersButKeepsPunctuationAttached) {
    const float em = WidthOf("\xE4\xB8\xAD");  // 中
    // Room for three full-width characters, with one unit to spare so that rounding cannot push
    // the third one out.
    const float three = em * 3 + 1;
    struct Case { const char* text; std::vector<std::string> lines; };
    // A break that punctuation forbids moves to an earlier place. In the second case three
    // characters would fit, but the full stop would then start the next line; so the line ends
    // after two, and the third goes down with the stop. In the third case the opening bracket
    // would be the last of three, so it moves down to the character it encloses.
    const Case cases[] = {
        // 中文字符测试
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6\xE6\xB5\x8B\xE8\xAF\x95",
         {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", "\xE7\xAC\xA6\xE6\xB5\x8B\xE8\xAF\x95"}},
        // 中文字。测试: the full stop may not start a line, so 字 moves down with it
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE3\x80\x82\xE6\xB5\x8B\xE8\xAF\x95",
         {"\xE4\xB8\xAD\xE6\x96\x87", "\xE5\xAD\x97\xE3\x80\x82\xE6\xB5\x8B", "\xE8\xAF\x95"}},
        // 中文「字」测: the opening bracket may not end a line
        {"\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x8C\xE5\xAD\x97\xE3\x80\x8D\xE6\xB5\x8B",
         {"\xE4\xB8\xAD\xE6\x96\x87", "\xE3\x80\x8C\xE5\xAD\x97\xE3\x80\x8D", "\xE6\xB5\x8B"}},
        // あいちょう: the small kana stays with the kana before it
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86",
         {"\xE3\x81\x82\xE3\x81\x84", "\xE3\x81\xA1\xE3\x82\x87\xE3\x81\x86"}},
        // 한국어텍스트: Hangul breaks between syllables too
        {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\xED\x85\x8D\xEC\x8A\xA4\xED\x8A\xB8",
         {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", "\xED\x85\x8D\xEC\x8A\xA4\xED\x8A\xB8"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(Layout(Settings(c.text, three))), c.lines) << c.text;

    // Latin next to CJK may break at the boundary; Latin words stay whole.
    const std::string mixed = "ab\xE4\xB8\xAD";  // ab中
    // The box holds "ab" but not the character after it, and no space is needed for the break.
    EXPECT_EQ(Lines(Layout(Settings(mixed, WidthOf("ab") + 1))), (std::vector<std::string>{"ab", "\xE4\xB8\xAD"}));
}

TEST_F(TextGeneratorTest, CjkAndCyrillicDrawFromTheirFonts) {
    const TextLayout layout = Layout(Settings("A\xD0\x96\xE4\xB8\xAD\xE3\x81\x82\xED\x95\x9C"));  // AЖ中あ한
    ASSERT_EQ(layout.visibleCount, 5);
    struct Case { int index; const char* font; };
    const Case cases[] = {{0, "DejaVuSans"}, {1, "DejaVuSans"}, {2, "DroidSansFallback"}, {3, "DroidSansFallback"},
                          {4, "NanumGothic"}};
    for (const Case& c : cases) {
        const TextCharacter& ch = layout.characters[(size_t)c.index];
        auto font = fonts.GetFont(c.font);
        ASSERT_TRUE(font->HasGlyph(ch.codepoint)) << c.font;
        // The font is checked through its metrics: the laid-out advance must equal what the
        // expected font itself reports for that glyph at size 20.
        EXPECT_FLOAT_EQ(ch.advance, font->Advance(font->GlyphIndex(ch.codepoint), 20)) << c.font;
    }
}

TEST_F(TextGeneratorTest, PreferredSizeFollowsFontMetrics) {
    const auto font = fonts.GetFont("DejaVuSans");
    const FontLineMetrics m = cache.LineMetrics(*font, 20);
    const FontFace face{font, {}};
    const uint32_t A = font->GlyphIndex(U'A'), V = font->GlyphIndex(U'V');
    // Advances alone would be wrong for this pair, since DejaVu kerns "AV"; the expected width has
    // to include that correction.
    const float av = font->Advance(A, 20) + font->Advance(V, 20) + cache.Kerning(face, 20, A, V);

    EXPECT_EQ(Preferred("AV"), Vector2(av, m.ascender + m.descender));
    EXPECT_EQ(Preferred("AV   "), Vector2(av, m.ascender + m.descender));  // trailing spaces are not measured
    const float gap = m.lineHeight - m.ascender - m.descender;
    EXPECT_FLOAT_EQ(Preferred("AV\nA").y, m.ascender + m.lineHeight + m.descender - gap + gap);
    // Text without any characters measures zero in both directions, not one empty line, and tags
    // around nothing change nothing.
    EXPECT_EQ(Preferred(""), Vector2(0, 0));
    EXPECT_EQ(Preferred("<b></b>"), Vector2(0, 0));

    TextSettings spaced = Settings("A\nA\nA");
    spaced.lineSpacing = 2;
    // Three lines have two steps between baselines, and a spacing of 2 makes each step two line
    // heights, hence 4. The first ascender and the last descender are not scaled.
    EXPECT_FLOAT_EQ(TextGenerator::PreferredSize(spaced, fonts, cache).y, m.ascender + 4 * m.lineHeight + m.descender);

    // For a width, lines wrap and the height grows.
    TextSettings s = Settings("hello world");
    const float widest = std::max(WidthOf("hello"), WidthOf("world"));
    // This overload takes a width to wrap at. The x it returns is the widest resulting line, not
    // the width that was offered.
    const Vector2 wrapped = TextGenerator::PreferredSize(s, widest + 1, fonts, cache);
    EXPECT_FLOAT_EQ(wrapped.x, widest);
    EXPECT_FLOAT_EQ(wrapped.y, m.ascender + m.lineHeight + m.descender);

    // A size tag makes its line taller.
    EXPECT_GT(Preferred("a<size=40>b</size>").y, Preferred("ab").y * 1.8f);
}

TEST_F(TextGeneratorTest, UnitsFollowPixelsPerUnitAndRasterScale) {
    TextSettings canvas = Settings("Hello");
    TextSettings world = canvas;
    world.pixelsPerUnit = 10;
    // The box shrinks by the same factor that pixelsPerUnit grows, so both settings describe the
    // same area in pixels and the measured sizes differ by exactly ten.
    world.size = canvas.size / 10.0f;
    EXPECT_EQ(TextGenerator::PreferredSize(world, fonts, cache), TextGenerator::PreferredSize(canvas, fonts, cache) / 10.0f);

    // A higher raster scale draws bigger glyphs into the atlas for the same geometry.
    TextSettings sharp = canvas;
    sharp.rasterScale = 2;
    const TextLayout a = Layout(canvas), b = Layout(sharp);
    EXPECT_NEAR(b.meshBounds.width, a.meshBounds.width, 2);
    // A UV height is a fraction of the atlas, so multiplying by the atlas height gives the glyph's
    // height in atlas pixels. Scale 2 should double it; the tolerance allows for glyph boxes being
    // whole pixels.
    const float texelsA = a.characters[0].uv.height * cache.Atlas().Height();
    const float texelsB = b.characters[0].uv.height * cache.Atlas().Height();
    EXPECT_NEAR(texelsB, texelsA * 2, 2);
}

TEST_F(TextGeneratorTest, AlignmentPlacesTheTextInTheRectangleAroundThePivot) {
    const auto font = fonts.GetFont("DejaVuSans");
    const FontLineMetrics m = cache.LineMetrics(*font, 20);
    const float w = WidthOf("Hi");
    const float h = m.ascender + m.descender;
    // left and top are the expected edges of the text in local units, with y pointing up. For
    // LowerLeft with pivot (1, 1) the rectangle runs from -200 to 0 and from -100 to 0, so the
    // text starts at x = -200 and its top is h above -100.
    struct Case { TextAlignment align; Vector2 pivot; float left, top; };
    // The rectangle is 200 x 100; the pivot is the local origin.
    const Case cases[] = {
        {TextAlignment::UpperLeft, {0, 0}, 0, 100},
        {TextAlignment::UpperLeft, {0.5f, 0.5f}, -100, 50},
        {TextAlignment::UpperRight, {0.5f, 0.5f}, 100 - w, 50},
        {TextAlignment::MiddleCenter, {0.5f, 0.5f}, -w / 2, h / 2},
        {TextAlignment::LowerLeft, {1, 1}, -200, -100 + h},
        {TextAlignment::LowerRight, {0, 1}, 200 - w, -100 + h},
    };
    for (const Case& c : cases) {
        TextSettings s = Settings("Hi", 200, 100);
        s.alignment = c.align;
        s.pivot = c.pivot;
        const TextLayout layout = Layout(s);
        EXPECT_EQ(layout.rect, Rect(-c.pivot.x * 200, -c.pivot.y * 100, 200, 100));
        ASSERT_EQ(layout.lines.size(), 1u);
        // Line origins sit on whole pixels.
        EXPECT_NEAR(layout.lines[0].left, c.left, 0.5f) << (int)c.align;
        // The top of a line is its baseline plus its ascender, because y grows upwards.
        EXPECT_NEAR(layout.lines[0].baseline + layout.lines[0].ascender, c.top, 0.5f) << (int)c.align;
        EXPECT_EQ(layout.textBounds, layout.lines[0].Box());
    }
}

TEST_F(TextGeneratorTest, TruncationDropsWhatDoesNotFit) {
    const auto font = fonts.GetFont("DejaVuSans");
    const FontLineMetrics m = cache.LineMetrics(*font, 20);
    // The height of two lines: the first ascender, one step between baselines and the last
    // descender. One unit more still leaves no room for the third line.
    const float twoLines = m.ascender + m.lineHeight + m.descender;

    TextSettings s = Settings("one\ntwo\nthree", 200, twoLines + 1);
    s.verticalOverflow = VerticalOverflow::Truncate;
    TextLayout layout = Layout(s);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Chars(layout, true), "onetwo");
    // Truncated characters stay in the list, so indices still match the text; they only lose their
    // line, marked by -1, and their quad.
    EXPECT_EQ(layout.characters.back().line, -1);
    s.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_EQ(Layout(s).lines.size(), 3u);

    TextSettings h = Settings("hello world", WidthOf("hello") + 1, 100);
    // Unlike Wrap, this never starts a second line: what does not fit in the width is dropped.
    h.horizontalOverflow = HorizontalOverflow::Truncate;
    layout = Layout(h);
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(Chars(layout, true), "hello");
    EXPECT_LE(layout.meshBounds.xMax(), layout.rect.xMax());
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = Settings("The quick brown fox jumps over the lazy dog", 200, 80);
    // With autoSize on, the size is searched between minSize and maxSize for the 200 by 80 box,
    // and the layout reports the result in fontSize.
    s.autoSize = true;
    s.minSize = 8;
    s.maxSize = 60;
    const TextLayout layout = Layout(s);
    const float chosen = layout.fontSize;
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 60);
    // Only whole sizes are tried, which is why the check further down can use chosen + 1 as the
    // next candidate.
    EXPECT_EQ(chosen, std::floor(chosen));
    EXPECT_LE(layout.textBounds.height, 80.01f);
    EXPECT_EQ(TextGenerator::BestFitSize(s, fonts, cache), chosen);
    EXPECT_EQ(layout.characters[0].pointSize, chosen);

    // Proves that the choice is the largest: with the search off, the chosen size fits the height
    // of 80 and one size more does not. The extra 0.01 absorbs float error.
    TextSettings at = s;
    at.autoSize = false;
    at.fontSize = chosen;
    EXPECT_LE(TextGenerator::PreferredSize(at, 200, fonts, cache).y, 80.01f);
    at.fontSize = chosen + 1;
    EXPECT_GT(TextGenerator::PreferredSize(at, 200, fonts, cache).y, 80.01f);

    // A short text grows to the maximum; a box too small for anything gives the minimum.
    s.text = "Hi";
    EXPECT_EQ(Layout(s).fontSize, 60);
    s.text = "The quick brown fox";
    // Even size 8 does not fit in this box. The search stops at minSize all the same, and the text
    // is allowed to stick out.
    s.size = {5, 5};
    EXPECT_EQ(Layout(s).fontSize, 8);
    // Size tags scale with the chosen size.
    s.size = {200, 80};
    s.text = "a<size=10>b</size>";
    s.fontSize = 20;
    const TextLayout tagged = Layout(s);
    // The tag's 10 is half of the nominal fontSize of 20, and that ratio is kept: if 60 were
    // chosen, "b" would be laid out at 30.
    EXPECT_FLOAT_EQ(tagged.characters[1].pointSize, tagged.fontSize / 2);
}

TEST_F(TextGeneratorTest, LinkHitTestFindsTheLinkUnderAPoint) {
    // Just wide enough for the first three words, so the line breaks in the middle of the link.
    const float width = WidthOf("Tap here and") + 1;
    const TextLayout layout = Layout(Settings("Tap <link=id_02>here and there</link> now", width, 200));
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"Tap here and", "there now"}));
    ASSERT_EQ(layout.links.size(), 1u);
    const TextLink& link = layout.links[0];
    EXPECT_EQ(link.id, "id_02");
    // "here and there" has 14 characters with its two spaces, so the link covers indices 4 to 17,
    // and "n" of "now" is 19.
    EXPECT_EQ(link.characterCount, 14);
    EXPECT_EQ(link.rects.size(), 2u);  // the link runs over two lines

    auto centre = [&](int i) { return layout.characters[(size_t)i].cell.center(); };
    const TextLink* hit = layout.LinkAt(centre(4));  // 'h'
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->id, "id_02");
    // The same pointer is expected from the second line: both rectangles belong to one link, not
    // to two links with equal ids.
    EXPECT_EQ(layout.LinkAt(centre(13)), hit);        // 't' of "there", second line
    EXPECT_EQ(layout.LinkAt(centre(19)), nullptr);    // "now"
    EXPECT_EQ(layout.LinkAt(centre(0)), nullptr);     // "Tap"
    EXPECT_EQ(layout.LinkAt({-500, -500}), nullptr);  // outside
    EXPECT_EQ(layout.CharacterAt(centre(4)), 4);
}

TEST_F(TextGeneratorTest, ColourTagsColourTheirVertices) {
    TextSettings s = Settings("a<color=#FF000080>b</color><color=blue>c</color>d");
    s.color = {255, 255, 255, 128};
    const TextMesh mesh = TextMesh::FromLayout(Layout(s));
    ASSERT_EQ(mesh.QuadCount(), 4);
    // The text's own alpha still applies inside a tag: 0x80 with 128 gives 128 * 128 / 255, about
    // 64. The blue tag names no alpha and counts as 255, so it ends up at 128.
    const Color32 expected[] = {{255, 255, 255, 128}, {255, 0, 0, 64}, {0, 0, 255, 128}, {255, 255, 255, 128}};
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(mesh.vertices[(size_t)q * 4 + k].color, expected[q]) << q;
}

TEST_F(TextGeneratorTest, StylesWidenTheText) {
    EXPECT_GT(WidthOf("<b>mmmm</b>"), WidthOf("mmmm"));
    TextSettings bold = Settings("mmmm");
    bold.style = FontStyle::Bold;
    // Bold set for the whole text and bold set by a tag must lead to the same face, and so to
    // exactly the same width.
    EXPECT_EQ(TextGenerator::PreferredSize(bold, fonts, cache).x, WidthOf("<b>mmmm</b>"));
    // Bold CJK has no face of its own: synthetic emboldening widens it too.
    EXPECT_GT(WidthOf("<b>\xE4\xB8\xAD</b>"), WidthOf("\xE4\xB8\xAD"));
}

TEST_F(TextGeneratorTest, BadSettingsGiveASafeResult) {
    LogRecorder log;
    TextSettings zero = Settings("Hello");
    zero.fontSize = 0;
    const TextLayout empty = Layout(zero);
    // A font size of zero gives a layout without characters and a warning, so a caller has to
    // expect an empty list here.
    EXPECT_TRUE(empty.characters.empty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "font size"));

    TextSettings odd = Settings("Hello world");
    // A width that is not a number and a negative height must not stop the layout: all ten letters
    // of "Hello world" still get a quad.
    odd.size = {std::nanf(""), -5};
    odd.lineSpacing = -1;
    odd.pixelsPerUnit = 0;
    const TextLayout l = Layout(odd);
    EXPECT_EQ(l.visibleCount, 10);
    EXPECT_TRUE(log.Contains(LogType::Warning, "pixelsPerUnit"));

    TextSettings unknown = Settings("Hello");
    unknown.fontKey = "Nope";
    // A key that is not in the fonts setting falls back to another font, so the five letters are
    // still drawn.
    EXPECT_EQ(Layout(unknown).visibleCount, 5);
}

TEST(TextGeneratorAtlas, UvsMatchTheAtlasAfterItGrowsDuringLayout) {
    // Starts so small that the atlas must grow while this one text is being laid out. Growing
    // changes the atlas size that UVs are fractions of, so coordinates worked out for earlier
    // glyphs would no longer fit.
    GlyphCache cache(64, 2048);
    TextSettings s = Settings("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
    s.fontSize = 30;
    const TextLayout layout = TextGenerator::Generate(s, SharedFonts(), cache);
    // Without growth the checks below would pass trivially, so the test stops here if the atlas is
    // still at its first size.
    ASSERT_GT(cache.Atlas().Width(), 64);
    EXPECT_EQ(layout.atlasVersion, cache.Version());
    const float w = (float)cache.Atlas().Width(), h = (float)cache.Atlas().Height();
    for (const TextCharacter* c : layout.VisibleCharacters()) {
        // One atlas pixel per local unit here, so the UV box is the quad's size in texels...
        EXPECT_NEAR(c->uv.width * w, c->bounds.width, 1e-3f) << (char)c->codepoint;
        EXPECT_NEAR(c->uv.height * h, c->bounds.height, 1e-3f) << (char)c->codepoint;
        // ...and it covers ink.
        int ink = 0;
        // Finds the top-left atlas pixel of the glyph. v counts from the bottom while rows count
        // from the top, so the top row is (1 - yMax) * h; rounding removes the small float error
        // of the division.
        const int x0 = (int)std::lround(c->uv.xMin() * w), y0 = (int)std::lround((1 - c->uv.yMax()) * h);
        for (int y = 0; y < (int)c->bounds.height; ++y)
            for (int x = 0; x < (int)c->bounds.width; ++x) ink += cache.Atlas().Pixel(x0 + x, y0 + y).a;
        // A stale coordinate could still have the right size but point at an empty part of the
        // atlas; summed coverage of zero would reveal that.
        EXPECT_GT(ink, 0) << (char)c->codepoint;
    }

    // A text with more glyphs than the largest atlas holds warns and still lays out.
    LogRecorder log;
    GlyphCache tiny(64, 64);
    s.fontSize = 40;
    const TextLayout crowded = TextGenerator::Generate(s, SharedFonts(), tiny);
    // 26 small letters, 26 capitals and 10 digits make 62. All of them keep their quads even
    // though a fixed 64 by 64 atlas cannot hold their images at once.
    EXPECT_EQ(crowded.visibleCount, 62);
    EXPECT_TRUE(log.Contains(LogType::Warning, "more glyphs than the glyph atlas holds"));
}
