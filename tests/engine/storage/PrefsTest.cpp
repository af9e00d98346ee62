#include "engine/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

#include <fstream>

using namespace eng;

using PrefsTest = gktest::EngineTest;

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
    std::filesystem::create_directories(dataDir / "prefs.json.tmp");  // the temporary file cannot be made
    Prefs::SetInt("A", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(Prefs::Store().Dirty());
    std::filesystem::remove(dataDir / "prefs.json.tmp");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::Store().Dirty());
}
