// The language table and the text tables the game ships with.

#include "game/data/ConfigManager.h"

#include "game/data/UserData.h"
#include "tests/game/data/SavedStateFixture.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace eng;

namespace {

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes) {
    // The index moves by the length of each sequence, so every pass starts at a lead byte.
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The leading bits give the length: 0xE4 >> 4 is 0xE, so three bytes. A continuation byte
        // in this place, or a lead of 0xF8 and above, gives 0 and is refused.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Checking the remaining size here keeps the inner loop from reading past the end of a
        // cut-off sequence.
        if (n == 0 || i + n > bytes.size()) return false;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. Each continuation byte then adds six more.
        std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Smallest code point that needs n bytes, indexed by n. C0 80 decodes to 0, which is below
        // 0x80, so it is refused as overlong. Four bytes can also hold values beyond 0x10FFFF,
        // hence the upper bound.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// The fatal check guards the dereferences below it, but it leaves just this helper; the calling
// test goes on.
void ExpectCleanFile(const std::string& resource) {
    const std::optional<std::string> text = Resources::LoadText(resource);
    ASSERT_TRUE(text.has_value()) << resource;
    EXPECT_FALSE(text->starts_with("\xEF\xBB\xBF")) << resource << " starts with a byte-order mark";
    EXPECT_TRUE(IsUtf8(*text)) << resource << " is not UTF-8";
    EXPECT_EQ(text->find('\r'), std::string::npos) << resource << " has CR line ends";
}

class ShippedTables : public gktest::SavedStateTest {
protected:
    // Keeps the inherited settings and points the content root at the source tree, so the real
    // tables are read.
    WorldConfig Config() override {
        WorldConfig c = SavedStateTest::Config();
        c.contentRoot = (gktest::SourceDir() / "content").string();
        return c;
    }
    void SetUp() override {
        SavedStateTest::SetUp();
        ConfigManager::ResetForTests();
    }
    void TearDown() override {
        // The tables are static state. They are dropped before the base class tears down, in
        // mirror image of SetUp, so that none carry over into another test.
        ConfigManager::ResetForTests();
        SavedStateTest::TearDown();
    }
};

// Texts every language must have: what the menus and the boot notice show.
const DialogID kInterface[] = {
    DialogID::newGameTitle,  DialogID::exitTitle,      DialogID::optionTitle,   DialogID::creditTitle,
    DialogID::backTitle,     DialogID::optionWindowTitle, DialogID::musicTitle, DialogID::soundTitle,
    DialogID::languageTitle, DialogID::doneTitle,      DialogID::continueGameTitle,
    DialogID::levelUiOne,    DialogID::levelUiTwo,     DialogID::levelUiThree,  DialogID::levelUiFour,
    DialogID::levelUiFive,   DialogID::levelUiSix,     DialogID::levelUiSeven,  DialogID::levelUiEight,
    DialogID::levelUiNine,   DialogID::levelUiTen,     DialogID::levelUiEleven, DialogID::levelUiTwelve,
    DialogID::collectTitle,  DialogID::skipText,       DialogID::quitText,      DialogID::HealthWarning,
};

} // namespace

TEST_F(ShippedTables, EveryLanguageLoadsCleanlyWithTheSameTexts) {
    ExpectCleanFile("Config/language");
    // Stored before UserData::Init, so that the start language is English and the ids collected
    // below are the English ones.
    Prefs::SetInt("CurrentLanguage", EnumValue(LanguageId::English));
    UserData::Init();
    ConfigManager::Init();
    EXPECT_EQ(ConfigManager::LanguageData().Count(), 10);

    std::set<std::string> englishIds;
    for (const auto& [id, row] : ConfigManager::LocalizeData().ItemList()) englishIds.insert(id);

    std::set<std::string> files, names;
    for (const auto& member : EnumMembers<LanguageId>()) {
        if (member.value == LanguageId::None) continue;
        SCOPED_TRACE(std::string(member.name));
        const LanguageVO row = ConfigManager::GetLanguageConfig(member.value);
        // Fatal because the file name in this row is used right below.
        ASSERT_TRUE(row.inited);
        EXPECT_EQ(row.languageId, member.value);
        EXPECT_FALSE(row.name.empty());
        files.insert(row.file);
        names.insert(row.name);
        ExpectCleanFile("Config/" + row.file);

        // Changing the language through UserData has to reload the texts by itself: the test makes
        // no loading call to ConfigManager in between.
        UserData::SetCurrentLanguage(member.value);
        EXPECT_EQ(ConfigManager::LoadedLanguage(), member.value);
        std::set<std::string> ids;
        for (const auto& [id, text] : ConfigManager::LocalizeData().ItemList()) {
            ids.insert(id);
            EXPECT_FALSE(text.dialog.empty()) << id;
            // Marks are replaced when loaded; none may be left for a label to show.
            EXPECT_EQ(text.dialog.find("[n]"), std::string::npos) << id;
        }
        // Comparing whole sets catches ids that a language lacks as well as ids that it has on
        // top.
        EXPECT_EQ(ids, englishIds);
        for (DialogID id : kInterface) EXPECT_NE(ConfigManager::GetDialogText(id), "") << EnumName(id);
        // The health notice is laid out in four lines in every language.
        const std::string notice = ConfigManager::GetDialogText(DialogID::HealthWarning);
        // Three line breaks separate four lines.
        EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 3);
    }
    // The sets drop duplicates, so ten entries mean that no two languages share a file or a name.
    EXPECT_EQ(files.size(), 10u);
    EXPECT_EQ(names.size(), 10u);
    // Covers the whole run: loading and switching through the languages may not log a single error
    // or warning.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}
