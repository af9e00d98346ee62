/*
 * Checks how a localisation label fills the text component on its own object: which text and font
 * it writes, when it writes them and when On_LanguageUpdated fires. Outside the last test, labels
 * are built inactive, so the enable that follows already finds the dialog id. The tests then
 * switch the language, step frames or call the label's setters, and read the outcome from the text
 * component. The last test uses the shipped tables and fonts, the others the small tables of the
 * fixture.
 */
#include "game/ui/LocalizationLabel.h"

#include "tests/game/ui/LocalizationFixture.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/TextServices.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>
#include <string>

using namespace eng;
using gktest::Listener;

namespace {

class LocalizationLabelTest : public gktest::LocalizationTest {
protected:
    // An object with an interface text typed "typed" and a label for `id`, created active.
    LocalizationLabel* MakeLabel(DialogID id, SceneObject** outObject = nullptr) {
        SceneObject* o = SceneObject::Create("Label");
        // Adding the label to an active object would enable it before dialogId is set, and the
        // first fill would miss the id.
        o->SetActive(false);
        o->AddComponent<CanvasText>()->text = "typed";
        auto* l = o->AddComponent<LocalizationLabel>();
        l->dialogId = id;
        if (outObject) *outObject = o;
        o->SetActive(true);
        return l;
    }
    // Dereferences without a check, so it is only for labels whose object has a CanvasText, as
    // those from MakeLabel do.
    static CanvasText& TextOf(LocalizationLabel* l) { return *l->GetComponent<CanvasText>(); }
};

} // namespace

TEST_F(LocalizationLabelTest, FollowsTheLanguageWithTextAndFont) {
    MakeFontModule({{LanguageId::Chinese, "DroidSansFallback"}, {LanguageId::Korean, "NanumGothic"}});
    LocalizationLabel* l = MakeLabel(DialogID::newGameTitle);
    Listener<> updated(l->On_LanguageUpdated);

    EXPECT_EQ(TextOf(l).text, "New Game");
    EXPECT_EQ(TextOf(l).font, "DejaVuSans");  // English has no entry: the default

    Switch(LanguageId::Chinese);
    EXPECT_EQ(TextOf(l).text, "新游戏");
    EXPECT_EQ(TextOf(l).font, "DroidSansFallback");
    Switch(LanguageId::Korean);
    EXPECT_EQ(TextOf(l).text, "새 게임");
    EXPECT_EQ(TextOf(l).font, "NanumGothic");
    Switch(LanguageId::Russian);
    EXPECT_EQ(TextOf(l).text, "Новая игра");
    EXPECT_EQ(TextOf(l).font, "DejaVuSans");
    // One event for each of the three switches. No frame is stepped, so the label's start adds
    // none.
    EXPECT_EQ(updated.count, 3);
}

TEST_F(LocalizationLabelTest, FilledOnEnableAndAgainOnStart) {
    LocalizationLabel* l = MakeLabel(DialogID::newGameTitle);
    Listener<> updated(l->On_LanguageUpdated);
    // Without this change the text would already read "New Game" from the enable, and the check
    // below could not tell whether the start writes it again.
    TextOf(l).text = "changed by hand";
    Step();
    EXPECT_EQ(TextOf(l).text, "New Game");
    EXPECT_EQ(updated.count, 1);  // the start; the enable ran before the listener was there
}

TEST_F(LocalizationLabelTest, AnInactiveLabelCatchesUpWhenEnabled) {
    SceneObject* o = nullptr;
    LocalizationLabel* l = MakeLabel(DialogID::newGameTitle, &o);
    Step();
    o->SetActive(false);
    Switch(LanguageId::Chinese);
    // The switch passed the inactive label by, so it keeps the English text until it is enabled.
    EXPECT_EQ(TextOf(l).text, "New Game");
    o->SetActive(true);
    EXPECT_EQ(TextOf(l).text, "新游戏");

    // A disabled label is no longer listening either.
    l->SetEnabled(false);
    Switch(LanguageId::Russian);
    EXPECT_EQ(TextOf(l).text, "新游戏");
    l->SetEnabled(true);
    EXPECT_EQ(TextOf(l).text, "Новая игра");
}

TEST_F(LocalizationLabelTest, NoneKeepsTheTypedTextAndStaysQuiet) {
    LocalizationLabel* l = MakeLabel(DialogID::none);
    Listener<> updated(l->On_LanguageUpdated);
    Step();
    Switch(LanguageId::Chinese);
    // Even a direct call has to leave the typed text alone and raise no event.
    l->UpdateLanguage();
    EXPECT_EQ(TextOf(l).text, "typed");
    EXPECT_EQ(updated.count, 0);
}

TEST_F(LocalizationLabelTest, AMissingTextBecomesEmpty) {
    LocalizationLabel* l = MakeLabel(DialogID::newGameTitle);
    l->ChangeDialog(DialogID::exitTitle);  // no row in any table
    EXPECT_EQ(TextOf(l).text, "");
    // The id is stored although it has no text, so later language changes look up exitTitle and no
    // longer newGameTitle.
    EXPECT_EQ(l->dialogId, DialogID::exitTitle);
}

TEST_F(LocalizationLabelTest, ChangeDialogByKeyIsForgottenOnTheNextLanguageChange) {
    LocalizationLabel* l = MakeLabel(DialogID::newGameTitle);
    Listener<> updated(l->On_LanguageUpdated);

    // The string overload writes the text but leaves dialogId as it was and raises no event, which
    // is why the switch below brings back the new game title.
    l->ChangeDialog(std::string("2001"));  // a tip's number: no DialogID member has it
    EXPECT_EQ(TextOf(l).text, "A tip");
    EXPECT_EQ(l->dialogId, DialogID::newGameTitle);
    EXPECT_EQ(updated.count, 0);

    Switch(LanguageId::Chinese);
    EXPECT_EQ(TextOf(l).text, "新游戏");

    l->ChangeDialog(DialogID::continueGameTitle);
    EXPECT_EQ(TextOf(l).text, "继续");
    // One event from the switch and one from ChangeDialog by id; the change by key added nothing.
    EXPECT_EQ(updated.count, 2);
}

TEST_F(LocalizationLabelTest, CurrentTextWritesWithoutFontCheckOrEvent) {
    MakeFontModule({{LanguageId::Chinese, "DroidSansFallback"}});
    LocalizationLabel* l = MakeLabel(DialogID::newGameTitle);
    Listener<> updated(l->On_LanguageUpdated);
    // A font that neither the module's entry nor its default names, so a font check would be seen
    // to replace it.
    TextOf(l).font = "DejaVuSerif";

    l->SetCurrentText("hello");
    EXPECT_EQ(l->CurrentText(), "hello");
    EXPECT_EQ(TextOf(l).font, "DejaVuSerif");
    EXPECT_EQ(updated.count, 0);

    l->ChangeText("hello again");  // ChangeText checks the font
    // The language is still English, which has no entry here, so the check picks the module's
    // default.
    EXPECT_EQ(TextOf(l).font, "DejaVuSans");
}

// The first text component present takes the text and its kind's font check:
// interface text, then 3D text mesh, then world rich text, then interface rich text.
TEST_F(LocalizationLabelTest, TheFirstTextComponentInOrderTakesTheText) {
    // Plain and rich text get different fonts for English, so the font found on a component shows
    // which kind of check ran.
    MakeFontModule({{LanguageId::English, "DejaVuSerif"}}, {{LanguageId::English, "DroidSansFallback", {}}});
    struct Case {
        const char* what;
        bool canvas, mesh, world, rich;
        const char* written;  // which one gets the text
        const char* font;
    };
    const Case cases[] = {
        {"all four", true, true, true, true, "canvas", "DejaVuSerif"},
        {"mesh and rich texts", false, true, true, true, "mesh", "DejaVuSerif"},
        {"both rich texts", false, false, true, true, "world", "DroidSansFallback"},
        {"interface rich text", false, false, false, true, "rich", "DroidSansFallback"},
        {"interface text and rich text", true, false, false, true, "canvas", "DejaVuSerif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* o = SceneObject::Create(c.what);
        o->SetActive(false);
        std::map<std::string, TextFields*> texts;
        if (c.canvas) texts["canvas"] = o->AddComponent<CanvasText>();
        if (c.mesh) texts["mesh"] = o->AddComponent<WorldTextMesh>();
        if (c.world) texts["world"] = o->AddComponent<WorldRichText>();
        if (c.rich) texts["rich"] = o->AddComponent<CanvasRichText>();
        for (auto& [name, t] : texts) t->text = "typed";
        o->AddComponent<LocalizationLabel>()->dialogId = DialogID::newGameTitle;
        o->SetActive(true);
        // The components passed over must keep their font as well as their text, so the loop
        // checks every one and not just the chosen one.
        for (auto& [name, t] : texts) {
            const bool chosen = name == c.written;
            EXPECT_EQ(t->text, chosen ? "New Game" : "typed") << name;
            EXPECT_EQ(t->font, chosen ? c.font : "") << name;
        }
    }
}

TEST_F(LocalizationLabelTest, ALabelWithoutTextComponentStillAnnounces) {
    SceneObject* o = SceneObject::Create("Bare");
    o->SetActive(false);
    auto* l = o->AddComponent<LocalizationLabel>();
    l->dialogId = DialogID::newGameTitle;
    // Attached before activation, unlike in the tests above, so the event raised by the enable is
    // the one counted.
    Listener<> updated(l->On_LanguageUpdated);
    o->SetActive(true);
    EXPECT_EQ(l->CurrentText(), "");
    EXPECT_EQ(updated.count, 1);
}

// All ten languages of the shipped tables: each label text comes with a font
// that has every one of its characters, so nothing falls back to boxes.
class ShippedLabelTest : public gktest::ShippedLocalizationTest {};

TEST_F(ShippedLabelTest, EveryLanguageGetsAFontWithItsGlyphs) {
    // The module's entries are the shipped fonts setting's fonts by language.
    std::vector<FontModule::FontData> fonts;
    for (const EnumMember<LanguageId>& m : EnumMembers<LanguageId>())
        fonts.push_back({m.value, TextServices::Fonts().KeyForLanguage(std::string(m.name))});
    MakeFontModule(fonts);
    SceneObject* o = SceneObject::Create("Label");
    auto* text = o->AddComponent<CanvasText>();
    auto* l = o->AddComponent<LocalizationLabel>();
    // The object was active when the label was added, so the id is set through ChangeDialog. It
    // has to be the overload taking an id, because that one is remembered across the switches
    // below.
    l->ChangeDialog(DialogID::newGameTitle);

    std::set<std::string> seen;
    int languages = 0;
    for (const EnumMember<LanguageId>& m : EnumMembers<LanguageId>()) {
        if (m.value == LanguageId::None) continue;
        SCOPED_TRACE(std::string(m.name));
        ++languages;
        Switch(m.value);
        // Stops here if the tables did not load, since the checks below would then judge the
        // previous language's text.
        ASSERT_EQ(ConfigManager::LoadedLanguage(), m.value);
        ASSERT_FALSE(text->text.empty());
        // insert reports false for a text already in the set, so a label stuck on an earlier
        // language fails here even though its glyphs would pass.
        EXPECT_TRUE(seen.insert(text->text).second) << "the same text as another language: " << text->text;
        std::shared_ptr<const Font> font = TextServices::Fonts().GetFont(text->font);
        ASSERT_TRUE(font);
        // Comparing keys shows that the library returned the very font the label named and not
        // another one in its place.
        EXPECT_EQ(font->Key(), text->font);
        for (const Utf8Char& ch : Utf8::Decode(text->text)) {
            // A space draws nothing, so a font is not required to have a glyph for it.
            if (ch.codepoint == U' ') continue;
            EXPECT_TRUE(font->HasGlyph(ch.codepoint))
                << text->font << " has no glyph U+" << std::hex << (uint32_t)ch.codepoint << " of " << text->text;
        }
    }
    // Guards against a loop that passes because it ran over too few languages.
    EXPECT_EQ(languages, 10);
}
