/*
 * Takes the static Prefs store through its full cycle: values set in memory, written to prefs.json
 * in the fixture's data folder, and loaded again after Reset. The tests work on that one store and
 * one folder, so order matters: a damaged or leftover file is put in place first, and the next
 * access then has to deal with it. ReadAll and ModeOf look at the disk directly, so what they
 * report does not depend on the store's own reading. The last test leaves the store out and calls
 * DataPath::WriteAtomically itself.
 */
#include "engine/storage/Prefs.h"
#include "engine/storage/DataPath.h"
#include "tests/support/EngineFixture.h"

#include <fstream>

using namespace eng;

using PrefsTest = gktest::EngineTest;

// Binary mode keeps every byte as it is on disk, so comparisons are exact. A file that cannot be
// opened gives an empty string, not an error.
static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PrefsTest, KeepsKindsAndWritesAtomicallyAtFrameEnd) {
    Prefs::SetInt("Level", 3);
    Prefs::SetFloat("Volume", 0.5f);
    Prefs::SetString("Name", "Kite \"one\"");
    EXPECT_EQ(Prefs::GetInt("Volume", -1), -1);  // a float is not an int
    EXPECT_EQ(Prefs::GetString("Missing", "x"), "x");
    // The setters change memory only; the file first appears once Step has run a frame, without
    // any call to Save.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json"));
    Step();
    std::string text = ReadAll(dataDir / "prefs.json");
    EXPECT_NE(text.find("\"Level\": 3"), std::string::npos);
    EXPECT_NE(text.find("\"Volume\": 0.5"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.tmp"));

    Prefs::Reset();  // read back from the file
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("Name"), "Kite \"one\"");
    Prefs::DeleteKey("Level");
    EXPECT_FALSE(Prefs::HasKey("Level"));
    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::Store().Count(), 0u);
}

TEST_F(PrefsTest, ACorruptFileIsKeptBesideAndTheStoreStartsEmpty) {
    // The text stops inside a string, after a complete "Level" pair. HasKey("Level") being false
    // below therefore shows that nothing is taken from the readable front part.
    const std::string broken = "{\"Level\": 3, \"Name\": \"tru";
    std::ofstream(dataDir / "prefs.json") << broken;
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_TRUE(log.Contains("unreadable"));
    EXPECT_EQ(ReadAll(dataDir / "prefs.json.corrupt-1"), broken);
    Prefs::SetInt("Level", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadAll(dataDir / "prefs.json.corrupt-1"), broken);  // the copy stays
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("Level"), 1);
}

TEST_F(PrefsTest, AFailedWriteKeepsTheStoreDirty) {
    // A folder under the temporary name blocks opening a file there. It is empty, so the plain
    // remove further down can clear it and the second Save goes through.
    std::filesystem::create_directories(dataDir / "prefs.json.tmp");  // the temporary file cannot be made
    Prefs::SetInt("A", 1);
    EXPECT_FALSE(Prefs::Save());
    // Dirty has to survive the failure, otherwise a later Save could take the value for already
    // written and lose it.
    EXPECT_TRUE(Prefs::Store().Dirty());
    std::filesystem::remove(dataDir / "prefs.json.tmp");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::Store().Dirty());
}

// The mask keeps the nine read, write and execute bits, so results compare directly with octal
// modes such as 0600.
static unsigned ModeOf(const std::filesystem::path& p) {
    return (unsigned)std::filesystem::status(p).permissions() & 0777u;
}

// A string that is not UTF-8 used to be written as it was: the next start could not
// read the file and set every preference aside.
TEST_F(PrefsTest, StringsThatAreNotUtf8AreSavedAsTextTheFileCanBeReadBackWith) {
    Prefs::SetInt("CurrentLanguage", 1002);
    // Each byte that cannot be decoded turns into its own U+FFFD, which is EF BF BD in UTF-8: the
    // two bytes E4 BD give two of them, the three surrogate bytes give three. The first literal is
    // split because "\xFFb" would be read as one longer hex escape.
    const std::pair<const char*, const char*> cases[] = {
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},          // a stray byte
        {"\xE4\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},    // half a character
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},    // an overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xE9\xA3\x8E\xF0\x9F\x98\x80", "\xE9\xA3\x8E\xF0\x9F\x98\x80"},  // good text stays
    };
    for (auto [in, out] : cases) {
        Prefs::SetString("Name", in);
        ASSERT_TRUE(Prefs::Save());
        // Starts after the Save, so only messages from reading the file back are counted. It hides
        // the fixture's own log inside the loop.
        gktest::LogCapture log;
        Prefs::Reset();
        EXPECT_EQ(log.Count(LogType::Error), 0) << in;
        EXPECT_EQ(Prefs::GetString("Name"), out);
        // An untouched neighbour coming back shows that the file as a whole was readable, not just
        // the one string.
        EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1002);
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.corrupt-1"));
}

TEST_F(PrefsTest, NumbersPastTheirKindAreIgnoredWithAWarningAndTheRestLoads) {
    // 99999999999 is above 2147483647 and 1e300 is above the float maximum of about 3.4e38, while
    // -2147483648 is exactly the lowest int and must still load.
    std::ofstream(dataDir / "prefs.json") << R"({"Big": 1e300, "Huge": 99999999999, "Min": -2147483648, "Ok": 7})";
    // Has to exist before the first Get, since that call loads the file and gives the warnings
    // checked below.
    gktest::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("Ok"), 7);
    EXPECT_EQ(Prefs::GetInt("Min"), INT32_MIN);
    EXPECT_FALSE(Prefs::HasKey("Huge"));
    EXPECT_TRUE(log.Contains("\"Huge\" holds 99999999999, past a 32-bit integer"));
    EXPECT_FALSE(Prefs::HasKey("Big"));
    EXPECT_TRUE(log.Contains("\"Big\" holds 1e+300, past a float"));
}

TEST_F(PrefsTest, TheFileIsPrivateAndStaysSoOnEveryRewrite) {
    // With the folder gone, Save has to make it again, so the 0700 checked below comes from the
    // storage code and not from the fixture.
    std::filesystem::remove_all(dataDir);
    Prefs::Reset();
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ModeOf(dataDir), 0700u);
    EXPECT_EQ(ModeOf(dataDir / "prefs.json"), 0600u);
    // Loosens the file on purpose: the next Save must bring back 0600 rather than carry over the
    // mode it finds.
    std::filesystem::permissions(dataDir / "prefs.json", std::filesystem::perms(0644));
    Prefs::SetInt("A", 2);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ModeOf(dataDir / "prefs.json"), 0600u);
    // copies of a damaged file are private too, and only the newest few are kept
    for (int i = 0; i < 8; ++i) {
        std::ofstream(dataDir / "prefs.json") << "{broken";
        std::filesystem::permissions(dataDir / "prefs.json", std::filesystem::perms(0644));
        gktest::LogCapture log;
        Prefs::Reset();
        EXPECT_FALSE(Prefs::HasKey("A"));
    }
    int copies = 0;
    for (auto& e : std::filesystem::directory_iterator(dataDir))
        if (e.path().filename().string().starts_with("prefs.json.corrupt-")) {
            ++copies;
            EXPECT_EQ(ModeOf(e.path()), 0600u) << e.path();
        }
    // Eight rounds number their copies 1 to 8. Keeping the newest five leaves 4 to 8, which is why
    // 8 must exist and 3 must not.
    EXPECT_EQ(copies, 5);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json.corrupt-8"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.corrupt-3"));
}

TEST_F(PrefsTest, AStaleTemporaryOfAKilledWriteIsRemovedAtOpen) {
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    std::ofstream(dataDir / "prefs.json.tmp") << "{\"A\": 2";  // killed between write and rename
    // The leftover says 2 and the real file 1, so reading 1 shows that the temporary is not taken
    // for data.
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.tmp"));
}

TEST_F(PrefsTest, AWriteIntoAMissingFolderFailsWithoutMakingIt) {
    std::string error;
    const auto file = dataDir / "gone" / "x.json";
    EXPECT_FALSE(DataPath::WriteAtomically(file, "{}", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dataDir / "gone"));
    // a check that refuses what was written keeps the old file
    ASSERT_TRUE(DataPath::WriteAtomically(dataDir / "y.json", "old"));
    // The callback gets to judge the write and refuses it, so "new" must not replace "old" and the
    // temporary must be cleaned up.
    EXPECT_FALSE(DataPath::WriteAtomically(dataDir / "y.json", "new", &error, [](const std::string&) { return false; }));
    EXPECT_EQ(ReadAll(dataDir / "y.json"), "old");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "y.json.tmp"));
}
