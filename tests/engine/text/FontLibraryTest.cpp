/*
 * Checks how a FontLibrary turns a JSON setting into usable fonts, and how it picks a face for a
 * key, a style or a single character. Tests about lookup use the library from SharedFonts; tests
 * about loading build their own, so that their settings and log counts stay apart. Loading and
 * opening are separate steps: a bad entry is reported while the setting loads, but a font file
 * that is missing shows up only when GetFont asks for it. Throughout, a failed lookup is expected
 * to end in some working font plus a log message. Several tests need the DejaVu fonts to be
 * installed on the system.
 */
#include "engine/text/FontLibrary.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace eng;
using namespace eng::test;

namespace {

// A scratch folder that lives as long as the object. The path is built from the random seed and
// the test's name, so it has to be created inside a running test, and two of them in one test
// would share a folder that the first destructor deletes.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("gk_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    // Replaces a file of the same name and returns its full path. Only the top folder exists, so a
    // name with a subfolder in it would write nothing, and no error would be raised.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
};

} // namespace

TEST(FontLibrary, ShippedSettingLoadsWithoutComplaint) {
    // Created before the library, so that messages from loading are recorded too.
    LogRecorder log;
    FontLibrary fonts;
    EXPECT_TRUE(fonts.LoadSettingsFile(FontsSetting(), ContentRoot()));
    const FontSettings s = fonts.Settings();
    EXPECT_EQ(s.defaultKey, "DejaVuSans");
    for (const char* key : {"DejaVuSans", "DejaVuSans-Bold", "DroidSansFallback", "NanumGothic"}) {
        auto font = fonts.GetFont(key);
        ASSERT_TRUE(font) << key;
        EXPECT_EQ(font->Key(), key);
    }
    EXPECT_EQ(fonts.KeyForLanguage("Korean"), "NanumGothic");
    EXPECT_EQ(fonts.KeyForLanguage("English"), "DejaVuSans");
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
}

TEST(FontLibrary, EachScriptComesFromItsFont) {
    FontLibrary& fonts = SharedFonts();
    struct Case { char32_t cp; const char* key; const char* what; };
    const Case cases[] = {
        {U'A', "DejaVuSans", "Latin"},
        {0x00E9, "DejaVuSans", "Latin accented"},
        {0x0416, "DejaVuSans", "Cyrillic Zhe"},
        {0x044F, "DejaVuSans", "Cyrillic ya"},
        {0x4E2D, "DroidSansFallback", "Chinese zhong"},
        {0x8AAA, "DroidSansFallback", "Traditional Chinese shuo"},
        {0x3042, "DroidSansFallback", "Hiragana a"},
        {0x30AB, "DroidSansFallback", "Katakana ka"},
        {0x3002, "DroidSansFallback", "ideographic full stop"},
        {0xD55C, "NanumGothic", "Hangul han"},
        {0xAD6D, "NanumGothic", "Hangul guk"},
    };
    for (const Case& c : cases) {
        // The requested font is DejaVuSans in every case, so another key in the result can only
        // come from the fallback search. The HasGlyph check below then makes sure the chosen font
        // really holds the character.
        const FontFace face = fonts.FaceForCharacter("DejaVuSans", false, false, c.cp);
        ASSERT_TRUE(face) << c.what;
        EXPECT_EQ(face.font->Key(), c.key) << c.what;
        EXPECT_TRUE(face.font->HasGlyph(c.cp)) << c.what;
    }
    // A character no font has stays with the requested font (drawn as its missing-glyph box).
    EXPECT_EQ(fonts.FaceForCharacter("DejaVuSans", false, false, 0x10FFFD).font->Key(), "DejaVuSans");
}

TEST(FontLibrary, BoldAndItalicUseRealFacesOrSyntheticStyles) {
    FontLibrary& fonts = SharedFonts();
    // Bold and italic are settled separately: a real face is used where the family has one and
    // only the rest is imitated. NanumGothic has a bold face but no italic one, so bold italic
    // gives NanumGothic-Bold with just the slant synthetic.
    struct Case { const char* key; bool bold, italic; const char* face; bool fakeBold, fakeItalic; };
    const Case cases[] = {
        {"DejaVuSans", false, false, "DejaVuSans", false, false},
        {"DejaVuSans", true, false, "DejaVuSans-Bold", false, false},
        {"DejaVuSans", false, true, "DejaVuSans-Oblique", false, false},
        {"DejaVuSans", true, true, "DejaVuSans-BoldOblique", false, false},
        {"NanumGothic", true, false, "NanumGothic-Bold", false, false},
        {"NanumGothic", false, true, "NanumGothic", false, true},
        {"NanumGothic", true, true, "NanumGothic-Bold", false, true},
        {"DroidSansFallback", true, true, "DroidSansFallback", true, true},
    };
    for (const Case& c : cases) {
        const FontFace f = fonts.GetFace(c.key, c.bold, c.italic);
        ASSERT_TRUE(f) << c.key;
        EXPECT_EQ(f.font->Key(), c.face) << c.key << c.bold << c.italic;
        EXPECT_EQ(f.synthetic.bold, c.fakeBold) << c.key << c.bold << c.italic;
        EXPECT_EQ(f.synthetic.italic, c.fakeItalic) << c.key << c.bold << c.italic;
    }
    // Bold Chinese falls back to the CJK font with synthetic emboldening.
    const FontFace cjkBold = fonts.FaceForCharacter("DejaVuSans", true, false, 0x4E2D);
    EXPECT_EQ(cjkBold.font->Key(), "DroidSansFallback");
    EXPECT_TRUE(cjkBold.synthetic.bold);
}

TEST(FontLibrary, SyntheticStylesChangeTheGlyph) {
    auto font = SharedFonts().GetFont("DroidSansFallback");
    // A glyph index is only meaningful in the font it came from, so all three renderings use this
    // same font object.
    const uint32_t g = font->GlyphIndex(0x4E2D);
    const RenderedGlyph plain = font->Render(g, 32);
    const RenderedGlyph bold = font->Render(g, 32, {true, false});
    const RenderedGlyph italic = font->Render(g, 32, {false, true});
    // Adds up the coverage of all pixels, which measures how much is drawn whatever the size of
    // the bitmap.
    auto ink = [](const RenderedGlyph& r) {
        long sum = 0;
        for (uint8_t a : r.alpha) sum += a;
        return sum;
    };
    ASSERT_GT(plain.width, 0);
    // Bold must carry over a tenth more ink: a plain sum of 1000 asks for more than 1100.
    // Multiplying before dividing keeps the integer arithmetic from losing the fraction.
    EXPECT_GT(ink(bold), ink(plain) * 11 / 10);
    EXPECT_GT(bold.advance, plain.advance);
    EXPECT_GT(italic.width, plain.width);  // the shear widens the box
    // The slant changes the shape only; the pen moves on as far as for the plain glyph, so line
    // widths stay the same.
    EXPECT_FLOAT_EQ(italic.advance, plain.advance);
}

TEST(FontLibrary, UnknownKeyLogsOnceAndUsesTheDefault) {
    LogRecorder log;
    FontLibrary fonts;
    ASSERT_TRUE(fonts.LoadSettingsFile(FontsSetting(), ContentRoot()));
    auto a = fonts.GetFont("NoSuchFont");
    auto b = fonts.GetFont("NoSuchFont");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Key(), "DejaVuSans");
    // Both calls must return the same font object. Together with the warning count of 1 below,
    // this shows that the second lookup neither loads again nor complains again.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"NoSuchFont\" is not in the fonts setting"));
    EXPECT_EQ(fonts.GetFont("")->Key(), "DejaVuSans");  // no key: the default, without a warning
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST(FontLibrary, BrokenSettingsFallBackToSystemFonts) {
    TempDir dir;
    // A null json means that no file is written and the path points at absent.json, which covers
    // the case of a missing setting.
    struct Case { const char* name; const char* json; const char* logged; };
    const Case cases[] = {
        {"missing", nullptr, "cannot open fonts setting"},
        {"notjson", "{ fonts: ", "not valid JSON"},
        {"nofonts", "{\"default\": \"x\"}", "\"fonts\" must be an object"},
        {"empty", "{\"fonts\": {\"a\": {}}}", "no usable font entry"},
    };
    for (const Case& c : cases) {
        // A new recorder and a new library for each case keep one case's messages or fonts from
        // satisfying the next.
        LogRecorder log;
        const std::string path = c.json ? dir.Write(std::string(c.name) + ".json", c.json)
                                        : (dir.path / "absent.json").string();
        FontLibrary fonts;
        // False means the setting was not used, not that the library is unusable: the GetFont call
        // below must still give a font that can draw an "A".
        EXPECT_FALSE(fonts.LoadSettingsFile(path, dir.path.string())) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, c.logged)) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, "using the built-in system fonts")) << c.name;
        auto font = fonts.GetFont("DejaVuSans");
        ASSERT_TRUE(font) << c.name;
        EXPECT_TRUE(font->HasGlyph(U'A'));
    }
}

TEST(FontLibrary, BadEntriesAreSkippedWithTheirNames) {
    TempDir dir;
    LogRecorder log;
    const std::string path = dir.Write("fonts.json", R"({
        "default": "Missing",
        "fonts": {
            "Sans": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "bold": "Nope"},
            "Escapes": "../../etc/passwd",
            "Missing": "fonts/none.ttf",
            "NoFile": {"bold": "Sans"}
        },
        "fallback": ["Sans", "Unknown", {"font": "Sans", "scripts": ["klingon"]}]
    })");
    FontLibrary fonts;
    EXPECT_TRUE(fonts.LoadSettingsFile(path, dir.path.string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "font \"Escapes\": \"../../etc/passwd\" leaves the content folder"));
    EXPECT_TRUE(log.Contains(LogType::Error, "font \"NoFile\": needs a \"file\""));
    EXPECT_TRUE(log.Contains(LogType::Warning, "unknown variant \"Nope\""));
    EXPECT_TRUE(log.Contains(LogType::Warning, "fallback names the unknown font \"Unknown\""));
    EXPECT_TRUE(log.Contains(LogType::Warning, "unknown script \"klingon\""));
    const FontSettings s = fonts.Settings();
    // Of the four entries, "Escapes" and "NoFile" are dropped. "Missing" is kept although its file
    // does not exist, because loading the setting does not open the font files.
    EXPECT_EQ(s.fonts.size(), 2u);
    // Only one of the three fallback entries remains: the unknown font and the entry whose only
    // script is unknown add nothing.
    EXPECT_EQ(s.fallback.size(), 1u);
    // A relative file is resolved against the content root given to LoadSettingsFile. The
    // normalisation works on the text of the path alone, so the file need not exist.
    EXPECT_EQ(s.Find("Missing")->file, (dir.path / "fonts/none.ttf").lexically_normal().string());

    // The default's file does not open: one error, then any font that opens serves.
    auto font = fonts.GetFont("Missing");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Key(), "Sans");
    EXPECT_TRUE(log.Contains(LogType::Error, "Font \"Missing\": cannot open font file"));
    // The variant "Nope" was discarded, so bold has no face of its own here and must be synthetic.
    EXPECT_EQ(fonts.GetFace("Sans", true, false).synthetic.bold, true);
}

TEST(FontLibrary, FontFromBrokenBytesFails) {
    // Four bytes are too few for a font. The failure comes back in the Result, and its text names
    // the key so that a log reader can find the entry.
    Result<std::shared_ptr<const Font>> r = Font::LoadMemory({1, 2, 3, 4}, "junk");
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.Error().find("junk"), std::string::npos);
    EXPECT_FALSE(Font::LoadFile("/no/such/font.ttf", "x").Ok());
}

TEST(FontLibrary, FamiliesComeFromFontconfigBeforeTheirPaths) {
    TempDir dir;
    LogRecorder log;
    // The three entries cover the order of choice: an installed family with a useless path, an
    // unknown family with a good path, and an unknown family with no path at all.
    const std::string path = dir.Write("fonts.json", R"({
        "default": "Sans",
        "fonts": {
            "Sans": {"family": "DejaVu Sans", "style": "Bold", "file": "moved/away.ttf"},
            "Shipped": {"family": "No Such Family", "file": "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"},
            "Gone": {"family": "No Such Family", "style": "Bold"}
        }
    })");
    FontLibrary fonts;
    EXPECT_TRUE(fonts.LoadSettingsFile(path, dir.path.string()));
    const FontSettings s = fonts.Settings();
    // installed: wherever the system keeps it, whatever the shipped path says
    EXPECT_EQ(std::filesystem::path(s.Find("Sans")->file).filename(), "DejaVuSans-Bold.ttf");
    // not installed: the shipped path; fontconfig's nearest substitute is not taken
    EXPECT_EQ(s.Find("Shipped")->file, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    // The entry stays in the settings with an empty file, and loading logs no error for it. The
    // complaint is held back until the font is asked for.
    EXPECT_EQ(s.Find("Gone")->file, "");
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // neither: one error naming the family, the default serves
    for (int i = 0; i < 3; ++i) {
        // Asking three times must log one error in total, so the failure has to be remembered
        // after the first attempt.
        auto font = fonts.GetFont("Gone");
        ASSERT_TRUE(font);
        EXPECT_EQ(font->Key(), "Sans");
    }
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Font \"Gone\" (family \"No Such Family Bold\" is not installed): no file"));
}
