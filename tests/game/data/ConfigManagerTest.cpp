/*
 * Runs the text and language tables through launches, language switches and broken files. Launch
 * saves a language number, then starts UserData and ConfigManager, which finds the language's row,
 * takes the file name from it and loads that text table. A later switch goes through UserData,
 * which keeps the old language when the manager cannot load the new one; On_LanguageChanged is
 * raised only after a load that worked. The manager's state is static, so the fixture resets it
 * around each test, and tests that launch more than once reset it themselves.
 */
#include "game/data/ConfigManager.h"

#include "game/data/CSV.h"
#include "game/data/UserData.h"
#include "tests/game/data/SavedStateFixture.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace eng;

namespace {

// The start of the message for a file that cannot be found; the table's path follows it, without
// an extension.
const char* kMissing = "csv文件不存在：";

// Four languages: Chinese, English and French have tables, Russian's file is missing.
const char* kLanguages =
    "id,file,name\n"
    "1001,zh,中文\n"
    "1002,en,English\n"
    "1006,fr,Français\n"
    "1003,ru,Русский\n";

const char* kEnglish =
    "id,dialog\n"
    "1001,New Game\n"
    "1022,Continue\n"
    "1101,Line one[n]Line two\n"
    "2001,A tip no DialogID member has\n"
    "11001,A bottle tip\n";

// There is no row 2001 here, so a switch from English can show that old texts do not linger.
const char* kFrench =
    "id,dialog\n"
    "1001,Nouvelle partie\n"
    "1022,Continuer\n";

// The full-width comma and stop in row 1022 are there to be replaced when the table is loaded.
const char* kChinese =
    "id,dialog\n"
    "1001,新游戏\n"
    "1022,继续，游戏。\n";

class ConfigManagerTest : public gktest::SavedStateTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and taken down last, so the manager's reset runs while
        // the base state still stands.
        SavedStateTest::SetUp();
        ConfigManager::ResetForTests();
        WriteContent("resources/Config/language.csv", kLanguages);
        WriteContent("resources/Config/en.csv", kEnglish);
        WriteContent("resources/Config/fr.csv", kFrench);
        WriteContent("resources/Config/zh.csv", kChinese);
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        SavedStateTest::TearDown();
    }
    // A launch with `language` saved, as the logic module starts up.
    void Launch(LanguageId language) {
        // The order matters: the number must be saved before UserData starts, and UserData must
        // know the language before ConfigManager picks a table.
        Prefs::SetInt("CurrentLanguage", EnumValue(language));
        UserData::Init();
        ConfigManager::Init();
    }
    static std::string Text(std::string_view id) { return ConfigManager::GetDialogText(id); }
    std::string SavedOnDisk() {
        Step();  // the store writes at the end of the frame
        // If the file cannot be opened the result is an empty string, so a caller's search for a
        // language number fails instead of passing by accident.
        std::ifstream in(dataDir / "prefs.json");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

} // namespace

// SetUp has written good tables but nothing has been launched, so the lookups must answer with
// empty values rather than load anything on demand.
TEST_F(ConfigManagerTest, NothingBeforeInit) {
    EXPECT_EQ(ConfigManager::GetDialogText(DialogID::newGameTitle), "");
    EXPECT_EQ(Text("newGameTitle"), "");
    EXPECT_FALSE(ConfigManager::GetDialogConfig(DialogID::newGameTitle).inited);
    EXPECT_FALSE(ConfigManager::GetLanguageConfig(LanguageId::English).inited);
    EXPECT_FALSE(ConfigManager::IsInited());
}

TEST_F(ConfigManagerTest, InitLoadsTheSavedLanguageOnce) {
    // The listener is attached before the launch, because the first load raises the event too.
    gktest::Listener<> changed(ConfigManager::On_LanguageChanged);
    Launch(LanguageId::English);
    EXPECT_TRUE(ConfigManager::IsInited());
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(ConfigManager::GetDialogText(DialogID::newGameTitle), "New Game");
    EXPECT_EQ(ConfigManager::GetCurLanguagId(), LanguageId::English);
    EXPECT_EQ(ConfigManager::LoadedLanguage(), LanguageId::English);

    // A second Init reads nothing again, even when the tables have changed.
    WriteContent("resources/Config/en.csv", "id,dialog\n1001,Changed\n");
    ConfigManager::Init();
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(ConfigManager::GetDialogText(DialogID::newGameTitle), "New Game");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ConfigManagerTest, LookUpsByIdNameAndNumber) {
    Launch(LanguageId::English);
    struct Case { std::string_view id; const char* text; };
    // An id is tried as a member name or as a number, and both ways end at the row's number:
    // "newGameTitle" and "1001" find the same text. The number must fill the whole string apart
    // from blanks, so "1001x" finds nothing.
    const Case cases[] = {
        {"newGameTitle", "New Game"},
        {"1001", "New Game"},
        {"continueGameTitle", "Continue"},
        {"HealthWarning", "Line one\nLine two"},
        {"2001", "A tip no DialogID member has"},  // tips share the number space
        {"11001", "A bottle tip"},
        {" 1022 ", "Continue"},   // blanks around a number are allowed
        {"optionTitle", ""},      // a member without a row
        {"NewGameTitle", ""},     // names match with their exact case
        {"nonsense", ""},
        {"", ""},
        {"1001x", ""},
        {"-1001", ""},
        {"99999999999", ""},      // beyond a 32-bit id
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.id), c.text) << "\"" << c.id << "\"";

    // A DialogID that holds a number without a member still works, because the lookup goes by the
    // number.
    EXPECT_EQ(ConfigManager::GetDialogText(static_cast<DialogID>(2001)), "A tip no DialogID member has");
    EXPECT_EQ(ConfigManager::ExchangeDialogId("levelUiTwelve"), DialogID::levelUiTwelve);
    // The English table has no row 6001, so turning a string into an id does not depend on a row
    // being there.
    EXPECT_EQ(ConfigManager::ExchangeDialogId("6001"), static_cast<DialogID>(6001));
    EXPECT_EQ(ConfigManager::ExchangeDialogId("nonsense"), std::nullopt);

    const DialogVO row = ConfigManager::GetDialogConfig(DialogID::continueGameTitle);
    EXPECT_TRUE(row.inited);
    // The record keeps its id as the text of the cell, not as a number.
    EXPECT_EQ(row.id, "1022");
    EXPECT_EQ(row.dialog, "Continue");

    const LanguageVO french = ConfigManager::GetLanguageConfig(LanguageId::French);
    EXPECT_TRUE(french.inited);
    EXPECT_EQ(french.id, "1006");
    EXPECT_EQ(french.file, "fr");
    EXPECT_EQ(french.name, "Français");
    EXPECT_EQ(french.languageId, LanguageId::French);
    EXPECT_FALSE(ConfigManager::GetLanguageConfig(LanguageId::Korean).inited);
}

TEST_F(ConfigManagerTest, TextMarksAreReplacedInOrder) {
    struct Case { const char* cell; const char* shown; };
    // The marks match exactly: "[N]" is not "[n]", and the look-alike comma marks in the eighth
    // case are left alone. Several marks can meet in one text, as in the seventh, where curly
    // quotes around "[n]" become straight quotes around a line break.
    const Case cases[] = {
        {"two[n]lines", "two\nlines"},
        {"[n][n]", "\n\n"},
        {"[N] stays", "[N] stays"},
        {"你好，世界。", "你好,世界."},
        {"问题：真的？是的！", "问题:真的?是的!"},
        {"他说“走”", "他说\"走\""},
        {"“[n]”", "\"\n\""},
        {"、 and ﹐ stay", "、 and ﹐ stay"},
        {"plain text, untouched", "plain text, untouched"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigManager::ReplaceTextMarks(c.cell), c.shown) << c.cell;

    // The same in every language's table, with the cell read through the reader.
    const std::string table = "id,dialog\n1001,\"“Hi”，[n]you？\"\n";
    // The outer straight quotes belong to the CSV cell and are removed by the reader; the curly
    // ones inside only become straight afterwards. Replacing them before the cell was parsed would
    // turn text into cell quoting and break the row.
    WriteContent("resources/Config/en.csv", table);
    WriteContent("resources/Config/zh.csv", table);
    Launch(LanguageId::English);
    EXPECT_EQ(Text("1001"), "\"Hi\",\nyou?");
    UserData::SetCurrentLanguage(LanguageId::Chinese);
    EXPECT_EQ(Text("1001"), "\"Hi\",\nyou?");
}

TEST_F(ConfigManagerTest, ChangingTheLanguage) {
    Launch(LanguageId::English);
    int seenInHandler = 0;
    std::string textInHandler;
    // Attached after the launch, so the first load is not counted. The handler looks a text up
    // while the event is being raised, which shows that the new table is in place before listeners
    // run.
    gktest::Listener<> changed(ConfigManager::On_LanguageChanged, [&] {
        ++seenInHandler;
        textInHandler = ConfigManager::GetDialogText(DialogID::newGameTitle);
    });

    UserData::SetCurrentLanguage(LanguageId::English);  // the same: nothing reloads
    // The repeat is stopped on the UserData side; the manager itself would reload and raise the
    // event, as a direct call to it does in a later test.
    EXPECT_EQ(changed.count, 0);

    UserData::SetCurrentLanguage(LanguageId::French);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(textInHandler, "Nouvelle partie");  // listeners see the new texts
    EXPECT_EQ(Text("2001"), "");                   // the English texts are gone
    // The choice is stored as the number of the LanguageId, 1006 for French.
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1006);

    UserData::SetCurrentLanguage(LanguageId::Chinese);
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(Text("newGameTitle"), "新游戏");
    EXPECT_EQ(Text("continueGameTitle"), "继续,游戏.");
    EXPECT_EQ(ConfigManager::GetCurLanguagId(), LanguageId::Chinese);
    EXPECT_EQ(ConfigManager::LoadedLanguage(), LanguageId::Chinese);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// A switch whose table cannot be used must not leave the new language saved
// under the old texts: the texts, the cache and the store all stay as they were.
TEST_F(ConfigManagerTest, FailedSwitchKeepsTextsAndSavedLanguage) {
    struct Case { const char* what; LanguageId to; const char* logged; };
    // Each case breaks at a different step. Russian has a row but no file; Korean has no row, so
    // its file name is empty and the logged path ends at "Config/"; French has a header and no
    // rows; Chinese has good rows behind a byte-order mark.
    const Case cases[] = {
        {"missing text table", LanguageId::Russian, "csv文件不存在：Config/ru"},
        {"language without a row", LanguageId::Korean, "csv文件不存在：Config/"},
        {"table with no text", LanguageId::French, "Config/fr holds no text"},
        {"table with a byte-order mark", LanguageId::Chinese, "byte-order mark"},
    };
    WriteContent("resources/Config/fr.csv", "id,dialog\n");
    WriteContent("resources/Config/zh.csv", std::string("\xEF\xBB\xBF") + kChinese);
    // English is launched with its own table untouched, so there are good texts and a saved
    // language to keep.
    Launch(LanguageId::English);
    // Called for its frame step: the write caused by the launch reaches the disk before the
    // switches begin.
    SavedOnDisk();
    gktest::Listener<> changed(ConfigManager::On_LanguageChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message left by an earlier case could satisfy the checks of the next
        // one.
        log.Clear();
        UserData::SetCurrentLanguage(c.to);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("The language stays English"));
        EXPECT_EQ(changed.count, 0);
        EXPECT_EQ(Text("newGameTitle"), "New Game");
        EXPECT_EQ(UserData::CurrentLanguage(), LanguageId::English);
        EXPECT_EQ(ConfigManager::GetCurLanguagId(), LanguageId::English);
        // The value in memory and the file on disk are both checked, since a failed switch could
        // restore one and leave the new number in the other.
        EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1002);
        EXPECT_NE(SavedOnDisk().find("1002"), std::string::npos);
    }
    // The way to a good table is still open afterwards.
    WriteContent("resources/Config/fr.csv", kFrench);
    UserData::SetCurrentLanguage(LanguageId::French);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(Text("newGameTitle"), "Nouvelle partie");
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1006);
}

TEST_F(ConfigManagerTest, DirectChangeThatFailsLeavesTheSavedLanguageAlone) {
    Launch(LanguageId::English);
    gktest::Listener<> changed(ConfigManager::On_LanguageChanged);
    // The direct call reports failure through its return value. The message about the language
    // staying comes from the switch through UserData, so it must not appear here, and the saved
    // language is not touched by either outcome.
    EXPECT_FALSE(ConfigManager::ChangeLanguage(LanguageId::Russian));
    EXPECT_TRUE(log.Contains(std::string(kMissing) + "Config/ru"));
    EXPECT_FALSE(log.Contains("The language stays"));
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(UserData::CurrentLanguage(), LanguageId::English);
    EXPECT_EQ(Text("1001"), "New Game");

    // Asked directly, the manager reloads even the language it holds.
    EXPECT_TRUE(ConfigManager::ChangeLanguage(LanguageId::English));
    EXPECT_EQ(changed.count, 1);
}

TEST_F(ConfigManagerTest, MissingTablesAtLaunch) {
    struct Case { const char* what; const char* remove; LanguageId saved; std::vector<std::string> logged; };
    // Without the language table two errors follow: one for that table, and one for a text table
    // whose name is empty because no row supplied it. With Russian saved only its own file is
    // missing, so there is one.
    const Case cases[] = {
        {"no language table", "resources/Config/language.csv", LanguageId::English,
         {std::string(kMissing) + "Config/language", std::string(kMissing) + "Config/"}},
        {"no table of the saved language", nullptr, LanguageId::Russian, {std::string(kMissing) + "Config/ru"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop launches twice within one test, so both the manager and UserData must go back
        // to their unstarted state.
        ConfigManager::ResetForTests();
        UserData::ResetForNewRun();
        if (c.remove) std::filesystem::remove(contentDir / c.remove);
        log.Clear();
        gktest::Listener<> changed(ConfigManager::On_LanguageChanged);
        Launch(c.saved);
        for (const std::string& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
        // Comparing the number of errors with the expected lines rules out extra messages.
        EXPECT_EQ(log.Count(LogType::Error), static_cast<int>(c.logged.size()));
        EXPECT_EQ(changed.count, 0);
        // A launch without texts still counts as started; LoadedLanguage being None is what shows
        // that no table is held, even though a language is saved.
        EXPECT_TRUE(ConfigManager::IsInited());
        EXPECT_EQ(Text("1001"), "");
        EXPECT_EQ(ConfigManager::LoadedLanguage(), LanguageId::None);
        EXPECT_EQ(UserData::CurrentLanguage(), c.saved);  // the player's choice is kept
        EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), EnumValue(c.saved));
        // Puts back the file that the first case removed, so the next case fails only for its own
        // reason.
        WriteContent("resources/Config/language.csv", kLanguages);
    }
}

TEST_F(ConfigManagerTest, TextTableAuthoringErrors) {
    // An empty id is skipped without a word; a duplicate stops the fill there.
    WriteContent("resources/Config/en.csv",
                 "id,dialog\n"
                 "1001,New Game\n"
                 ",an unnamed row\n"
                 "1022,Continue\n"
                 "1001,Again\n"
                 "1101,Never read\n");
    gktest::Listener<> changed(ConfigManager::On_LanguageChanged);
    Launch(LanguageId::English);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // Data rows are counted from 1 after the header, and the unnamed row counts too: 1001 is row
    // 1, the empty id row 2, 1022 row 3, and the second 1001 row 4.
    EXPECT_TRUE(log.Contains("Config/en (data row 4): duplicate id \"1001\""));
    EXPECT_EQ(Text("1001"), "New Game");
    EXPECT_EQ(Text("1022"), "Continue");
    EXPECT_EQ(Text("1101"), "");
    EXPECT_EQ(Text(""), "");
    // Only 1001 and 1022 remain. Unlike a table with no text, a table cut short by an authoring
    // error is still put to use.
    EXPECT_EQ(ConfigManager::LocalizeData().Count(), 2);
    EXPECT_EQ(changed.count, 1);  // the rows read are the new language's: the change stands
}

TEST_F(ConfigManagerTest, LanguageTableIds) {
    // A row's key is the id exactly as written, while a lookup by LanguageId uses the plain
    // number. "01002" is understood as English but stored as "01002", so a search for "1002"
    // misses it.
    WriteContent("resources/Config/language.csv",
                 "id,file,name\n"
                 "01002,en,English with a leading zero\n"
                 "French,fr,Français by name\n"
                 ",zh,no id\n"
                 "1004,de,Deutsch\n"
                 "Deutsch,de,neither number nor name\n"
                 "1005,ja,never read\n");
    // The fixture writes no German text table, so no texts load here; this test looks only at the
    // language rows.
    Launch(LanguageId::German);
    // Ids not written as the plain value are read but never found by it.
    EXPECT_FALSE(ConfigManager::GetLanguageConfig(LanguageId::English).inited);
    EXPECT_FALSE(ConfigManager::GetLanguageConfig(LanguageId::French).inited);
    EXPECT_TRUE(log.Contains("language id \"01002\" is never found; write it as 1002"));
    EXPECT_TRUE(log.Contains("language id \"French\" is never found; write it as 1006"));
    const auto& rows = ConfigManager::LanguageData().ItemList();
    ASSERT_EQ(rows.count("01002"), 1u);
    EXPECT_EQ(rows.at("01002").languageId, LanguageId::English);
    EXPECT_EQ(rows.at("French").languageId, LanguageId::French);

    EXPECT_EQ(ConfigManager::GetLanguageConfig(LanguageId::German).file, "de");
    // An id that cannot be turned into a language fails its row and ends the fill, which is why
    // the Japanese row below it is missing.
    EXPECT_TRUE(log.Contains("language id \"Deutsch\" is neither a number nor a LanguageId name"));
    EXPECT_FALSE(ConfigManager::GetLanguageConfig(LanguageId::Japanese).inited);
    // The three are "01002", "French" and "1004"; the row with the empty id is left out without
    // stopping the fill.
    EXPECT_EQ(ConfigManager::LanguageData().Count(), 3);
}

TEST_F(ConfigManagerTest, MissingColumnsAreNamed) {
    WriteContent("resources/Config/en.csv", "id,text\n1001,New Game\n");
    Launch(LanguageId::English);
    // A missing column is reported but does not reject the table: its rows load with empty text,
    // so an empty answer alone does not prove that a row is absent.
    EXPECT_TRUE(log.Contains("Config/en has no column \"dialog\""));
    EXPECT_EQ(Text("1001"), "");  // the row is there, its text empty
    EXPECT_TRUE(ConfigManager::GetDialogConfig(DialogID::newGameTitle).inited);
}

// The texts after an unclosed quote go blank, as the table format says; the designer
// learns which file and which line opened it.
TEST_F(ConfigManagerTest, ATextTableWithAnUnclosedQuoteNamesItsFileAndLine) {
    WriteContent("resources/Config/en.csv", "id,dialog\n1001,New Game\n1002,\"Continue\n1003,Options\n");
    Launch(LanguageId::English);
    EXPECT_EQ(ConfigManager::GetDialogText(DialogID::newGameTitle), "New Game");
    EXPECT_TRUE(log.Contains("resources/Config/en.csv:3: a quoted cell opened on this line is never closed"));
}
