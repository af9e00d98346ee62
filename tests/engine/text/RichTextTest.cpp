/*
 * Checks the two steps that turn a source string into styled characters: Utf8 decodes bytes into
 * code points, and RichText::Parse removes valid tags while giving each remaining character its
 * style, size, colour and link. Both are tolerant by design: a broken byte becomes U+FFFD, and a
 * tag that is malformed or has no partner stays in the output as text. Visible joins the parsed
 * characters back into a string, so a test can compare what would be drawn before it looks at
 * single characters by index.
 */
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

std::string Visible(const ParsedText& p) {
    std::string s;
    for (const StyledChar& c : p.chars) Utf8::Append(s, c.codepoint);
    return s;
}

} // namespace

TEST(Utf8, DecodesMultiByteAndReplacesBrokenBytes) {
    // "aЖ中😀" then a lone continuation byte, a truncated sequence and an overlong '/'.
    const std::string text = "a\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80" "\x80" "\xE4\xB8" "\xC0\xAF";
    const std::vector<Utf8Char> chars = Utf8::Decode(text);
    // The four good characters take 1, 2, 3 and 4 bytes. The five bytes after them are all broken
    // and give one U+FFFD each: one for the lone 80, two for E4 B8 and two for C0 AF.
    const std::vector<char32_t> expected = {U'a', 0x416, 0x4E2D, 0x1F600, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD};
    ASSERT_EQ(chars.size(), expected.size());
    // Each character must start where the one before it ended, and the sum must reach the end of
    // the text, so no byte is skipped or counted twice.
    int offset = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].codepoint, expected[i]) << i;
        EXPECT_EQ(chars[i].offset, offset) << i;
        offset += chars[i].length;
    }
    EXPECT_EQ(offset, (int)text.size());
    EXPECT_EQ(Utf8::Encode(0x4E2D), "\xE4\xB8\xAD");
    EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
}

TEST(RichText, ColorTagsSetTheColourOfTheirSpanOnly) {
    struct Case { const char* text; Color32 color; };
    // Six hex digits leave alpha at 255; with eight, the last pair is the alpha, so 40 gives 64.
    // Tag names, colour names and quotes are accepted in any of the forms listed, upper or lower
    // case.
    const Case cases[] = {
        {"a<color=#FF8000>b</color>c", {255, 128, 0, 255}},
        {"a<color=#10203040>b</color>c", {16, 32, 48, 64}},
        {"a<color=red>b</color>c", {255, 0, 0, 255}},
        {"a<COLOR=\"Yellow\">b</Color>c", {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        const ParsedText p = RichText::Parse(c.text, true, 20, false, false);
        // Stops the test on a wrong result, because the lines below index the characters directly.
        ASSERT_EQ(Visible(p), "abc") << c.text;
        EXPECT_FALSE(p.chars[0].hasColor) << c.text;
        EXPECT_TRUE(p.chars[1].hasColor) << c.text;
        EXPECT_EQ(p.chars[1].color, c.color) << c.text;
        EXPECT_FALSE(p.chars[2].hasColor) << c.text;
        // The source index of b points past the opening tag.
        EXPECT_EQ(std::string(c.text).substr((size_t)p.chars[1].sourceIndex, 1), "b") << c.text;
    }
}

TEST(RichText, StyleSizeAndLinkTags) {
    const ParsedText p =
        RichText::Parse("<b>B<i>I</i></b><size=40>S<size=50%>h</size></size><link=id_01>L<link=x>n</link></link>", true,
                        20, false, false);
    ASSERT_EQ(Visible(p), "BIShLn");
    EXPECT_TRUE(p.chars[0].bold);
    EXPECT_FALSE(p.chars[0].italic);
    EXPECT_TRUE(p.chars[1].bold && p.chars[1].italic);
    EXPECT_FLOAT_EQ(p.chars[0].size, 20);
    EXPECT_FLOAT_EQ(p.chars[2].size, 40);
    EXPECT_FLOAT_EQ(p.chars[3].size, 20);  // 50 % of the enclosing 40
    ASSERT_EQ(p.links.size(), 2u);
    EXPECT_EQ(p.links[0].id, "id_01");
    EXPECT_EQ(p.links[1].id, "x");
    // A character's link is an index into p.links, numbered in the order the links open, or -1
    // outside any link.
    EXPECT_EQ(p.chars[4].link, 0);
    EXPECT_EQ(p.chars[5].link, 1);  // the inner link wins
    EXPECT_EQ(p.chars[3].link, -1);
}

TEST(RichText, UnknownBrokenAndUnbalancedTagsAreDrawnAsText) {
    struct Case { const char* text; const char* shown; };
    // An opening and a closing tag count only as a pair, so when one is bad or absent the other is
    // shown too. A stray "<" does not hide a later tag: in "1 <2 <b>3</b>" the bold pair still
    // works.
    const Case cases[] = {
        {"<u>x</u>", "<u>x</u>"},                       // unknown tag
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},  // bad colour: both become text
        {"<color=nocolour>x</color>", "<color=nocolour>x</color>"},
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"<link=>x</link>", "<link=>x</link>"},
        {"<b>x", "<b>x"},                               // never closed
        {"x</b>", "x</b>"},                             // never opened
        {"<b><b>x</b>", "<b>x"},                        // the outer one has no partner
        {"a < b > c", "a < b > c"},
        {"1 <2 <b>3</b>", "1 <2 3"},
        {"<", "<"},
        {"<b", "<b"},
        {"<b>x</b=1>", "<b>x</b=1>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Visible(RichText::Parse(c.text, true, 20, false, false)), c.shown) << c.text;
    // Tags of different kinds may cross; each closes its own kind.
    const ParsedText crossed = RichText::Parse("<b>a<i>b</b>c</i>", true, 20, false, false);
    ASSERT_EQ(Visible(crossed), "abc");
    // "b" lies inside both spans. After </b> only the italic span is still open, so "c" must lose
    // bold and keep italic.
    EXPECT_TRUE(crossed.chars[1].bold && crossed.chars[1].italic);
    EXPECT_TRUE(!crossed.chars[2].bold && crossed.chars[2].italic);
    // Without rich text every tag is literal.
    EXPECT_EQ(Visible(RichText::Parse("<b>x</b>", false, 20, false, false)), "<b>x</b>");
}
