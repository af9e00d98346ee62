/*
 * Checks UserData, the game's saved progress and settings, against the Prefs store beneath it.
 * Tests call a setter and look at the raw keys, or write raw keys and ask the getters, which pins
 * key names, stored values and defaults from both sides. The language and the current level are
 * also held in memory, and ResetForNewRun lets a test start over while Prefs keeps its keys.
 * Listeners count the announced changes. The last tests fill the store, delete, and compare what
 * is left.
 */
#include "game/data/UserData.h"

#include "engine/storage/Prefs.h"
#include "game/data/ids/DisplayID.h"
#include "game/data/ids/GameId.h"
#include "tests/game/data/SavedStateFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using eng::Prefs;
using eng::SystemLanguage;

namespace {

// Adds nothing of its own: log and dataDir come from the base, and so does the empty store that
// the expected counts of 0 rely on.
class UserDataTest : public gktest::SavedStateTest {};

// Languages without an entry of their own end up at English: Italian, Thai and Unknown all save
// 1002. Plain Chinese saves 1001, the same as simplified Chinese.
TEST_F(UserDataTest, FirstStartSavesTheSystemLanguageAsTheGameKnowsIt) {
    struct Case {
        SystemLanguage system;
        int saved;
    };
    const Case cases[] = {
        {SystemLanguage::ChineseTraditional, 1007}, {SystemLanguage::Italian, 1002}, {SystemLanguage::ChineseSimplified, 1001},
        {SystemLanguage::Chinese, 1001},            {SystemLanguage::English, 1002}, {SystemLanguage::Russian, 1003},
        {SystemLanguage::German, 1004},             {SystemLanguage::Japanese, 1005}, {SystemLanguage::French, 1006},
        {SystemLanguage::Portuguese, 1008},         {SystemLanguage::Spanish, 1009}, {SystemLanguage::Korean, 1010},
        {SystemLanguage::Unknown, 1002},            {SystemLanguage::Thai, 1002},
    };
    for (const Case& c : cases) {
        // Each round needs both steps to count as a first start: a key left in Prefs would win
        // over the system language, and the reset drops the language held in memory from the round
        // before.
        Prefs::DeleteKey("CurrentLanguage");
        UserData::ResetForNewRun();
        eng::Device::SetLanguage(c.system);
        UserData::Init();
        EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), c.saved) << (int)c.system;
        EXPECT_EQ((int)UserData::CurrentLanguage(), c.saved);
    }
}

TEST_F(UserDataTest, LaterStartsKeepTheSavedLanguage) {
    eng::Device::SetLanguage(SystemLanguage::German);
    UserData::Init();
    UserData::ResetForNewRun();
    eng::Device::SetLanguage(SystemLanguage::Korean);
    UserData::Init();
    EXPECT_EQ(UserData::CurrentLanguage(), LanguageId::German);
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1004);
}

TEST_F(UserDataTest, BeforeInitTheLanguageIsTheSystemsAndNothingIsSaved) {
    eng::Device::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(UserData::CurrentLanguage(), LanguageId::French);
    EXPECT_FALSE(Prefs::HasKey("CurrentLanguage"));
}

// 77 is no LanguageId, so Init falls back to the system language, overwrites the key with 1009 and
// logs the refused value.
TEST_F(UserDataTest, ASavedValueThatIsNoLanguageIsReplacedWithALogLine) {
    Prefs::SetInt("CurrentLanguage", 77);
    eng::Device::SetLanguage(SystemLanguage::Spanish);
    UserData::Init();
    EXPECT_EQ(UserData::CurrentLanguage(), LanguageId::Spanish);
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1009);
    EXPECT_TRUE(log.Contains("The saved language 77"));
}

TEST_F(UserDataTest, SettingTheLanguageItAlreadyHasWritesAndAnnouncesNothing) {
    eng::Device::SetLanguage(SystemLanguage::English);
    UserData::Init();
    std::vector<LanguageId> handed;
    UserData::SetLanguageChangeHandler([&](LanguageId l) { handed.push_back(l); });
    Prefs::SetInt("CurrentLanguage", 1);  // would be overwritten by any write

    // The comparison is with the language in memory, not with the key: Prefs holds 1 by now, yet
    // English counts as unchanged and causes neither a write nor a handler call.
    UserData::SetCurrentLanguage(LanguageId::English);
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1);
    EXPECT_TRUE(handed.empty());

    UserData::SetCurrentLanguage(LanguageId::Japanese);
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1005);
    EXPECT_EQ(handed, std::vector<LanguageId>{LanguageId::Japanese});
    EXPECT_EQ(UserData::CurrentLanguage(), LanguageId::Japanese);
}

TEST_F(UserDataTest, FirstStartReadsTheDefaults) {
    EXPECT_EQ(UserData::CurrentLevel(), "World");
    EXPECT_EQ(UserData::GetSaveLevel(), "World");
    EXPECT_EQ(UserData::GetScenePassCount("B1"), 0);
    EXPECT_EQ(UserData::GetWrapY("B1"), 0.0f);
    EXPECT_FALSE(UserData::LevelIsUnLock("B1"));
    EXPECT_FALSE(UserData::HaveFirstShowDragDownGuide());
    EXPECT_FALSE(UserData::HaveFirstShowDragUpGuide());
    EXPECT_FALSE(UserData::HasGameData());
    EXPECT_EQ(UserData::GetCaptureCount(), 0);
    EXPECT_EQ(UserData::RandomSeed(), 0);
    EXPECT_EQ(Prefs::Store().Count(), 0u);  // reading writes nothing
}

TEST_F(UserDataTest, PerLevelProgressUsesThePrefixedKeys) {
    UserData::UpdateScenePassCount("B1", 3);
    UserData::UpdateWrapPosY("B1", -12.5f);
    UserData::UnlockPassLevel("C0");
    UserData::UnlockPassLevel("D0", false);
    EXPECT_EQ(Prefs::GetInt("PassCount_B1"), 3);
    EXPECT_EQ(Prefs::GetFloat("WrapY_B1"), -12.5f);
    EXPECT_EQ(Prefs::GetInt("PassLevel_C0"), 1);
    // The default -1 tells a stored 0 from a missing key: locking a level writes 0 instead of
    // removing the key.
    EXPECT_EQ(Prefs::GetInt("PassLevel_D0", -1), 0);
    EXPECT_EQ(UserData::GetScenePassCount("B1"), 3);
    EXPECT_EQ(UserData::GetWrapY("B1"), -12.5f);
    EXPECT_TRUE(UserData::LevelIsUnLock("C0"));
    EXPECT_FALSE(UserData::LevelIsUnLock("D0"));
    Prefs::SetInt("PassLevel_E0", 5);  // any non-zero integer is true
    EXPECT_TRUE(UserData::LevelIsUnLock("E0"));
    EXPECT_EQ(UserData::GetGameKey("B1A"), "Game_B1A");
}

// SetCurrentLevel changes the value in memory alone. CurrentLevel gives C0 at once, while
// GetSaveLevel reads the store and stays at World until SaveCurLevel writes the key.
TEST_F(UserDataTest, TheCurrentLevelIsCachedUntilSaved) {
    UserData::SetCurrentLevel("C0");
    EXPECT_EQ(UserData::CurrentLevel(), "C0");
    EXPECT_FALSE(Prefs::HasKey("CurrentLevel"));
    EXPECT_EQ(UserData::GetSaveLevel(), "World");
    UserData::SaveCurLevel();
    EXPECT_EQ(Prefs::GetString("CurrentLevel"), "C0");
    EXPECT_TRUE(log.Contains("保存场景C0"));
}

TEST_F(UserDataTest, UnlockingAGameWritesItsFlagAndAnnouncesIt) {
    std::vector<GameId> raised;
    gktest::Listener<GameId> unlocked(UserData::On_UnlockGame(), [&](GameId g) { raised.push_back(g); });

    UserData::UnlockGame(GameId::GAME_NONE);
    EXPECT_EQ(Prefs::Store().Count(), 0u);
    EXPECT_TRUE(raised.empty());

    UserData::UnlockGame(GameId::B1A);
    EXPECT_EQ(Prefs::GetInt("Game_B1A"), 1);
    EXPECT_EQ(raised, std::vector<GameId>{GameId::B1A});
    EXPECT_TRUE(UserData::GameIsUnLock(GameId::B1A));
    EXPECT_TRUE(UserData::CheckUnlockGame(GameId::B1A));
    EXPECT_FALSE(UserData::GameIsUnLock(GameId::B1B));

    // Locking again writes 0 and raises the event as well, so raised grows to 2. The event carries
    // the game but not its new state, so a listener has to ask GameIsUnLock for that.
    UserData::UnlockGame(GameId::B1A, false);
    EXPECT_EQ(Prefs::GetInt("Game_B1A", -1), 0);
    EXPECT_EQ(raised.size(), 2u);

    UserData::UnlockGame(static_cast<GameId>(999));  // no member: no key "Game_"
    EXPECT_FALSE(Prefs::HasKey("Game_"));
    EXPECT_EQ(raised.size(), 2u);
}

// Collectible keys carry no prefix, so A0PineCone is stored under its bare member name. Unlocking
// one leaves On_CollectDataChanged silent; the bulk calls tested below raise it.
TEST_F(UserDataTest, CollectiblesAreKeyedByMemberNameWithoutAnEventEach) {
    gktest::Listener<> changed(UserData::On_CollectDataChanged());
    UserData::UnlockCollect(DisplayID::None);
    EXPECT_EQ(Prefs::Store().Count(), 0u);
    UserData::UnlockCollect(DisplayID::A0PineCone);
    EXPECT_EQ(Prefs::GetInt("A0PineCone"), 1);
    EXPECT_TRUE(UserData::CollectIsUnLock("A0PineCone"));
    EXPECT_TRUE(UserData::CollectIsUnLock(DisplayID::A0PineCone));
    EXPECT_FALSE(UserData::CollectIsUnLock(DisplayID::A0Cassette));
    EXPECT_EQ(changed.count, 0);
}

TEST_F(UserDataTest, AllCollectedCountsFromTheThirdPaperOn) {
    const auto members = EnumMembers<DisplayID>();
    // Starting at index 3 leaves out None, B2Paper1 and B2Paper2, the first three members. The
    // check still reports everything as collected, so those two papers don't count, while B2Paper3
    // and the final member do.
    for (size_t i = 3; i < members.size(); ++i) UserData::UnlockCollect(members[i].value);
    EXPECT_FALSE(UserData::CollectIsUnLock(DisplayID::B2Paper1));
    EXPECT_FALSE(UserData::CollectIsUnLock(DisplayID::B2Paper2));
    EXPECT_TRUE(UserData::IsUnlockAllCollect());

    UserData::UnlockCollect(DisplayID::B2Paper3, false);
    EXPECT_FALSE(UserData::IsUnlockAllCollect());
    UserData::UnlockCollect(DisplayID::B2Paper3);
    UserData::UnlockCollect(DisplayID::B0PinePuppet, false);  // the last one counts too
    EXPECT_FALSE(UserData::IsUnlockAllCollect());
}

TEST_F(UserDataTest, UnlockingAndDeletingAllCollectiblesAnnounceOnce) {
    gktest::Listener<> changed(UserData::On_CollectDataChanged());
    UserData::UnlockAllCollectData();
    EXPECT_EQ(changed.count, 1);
    EXPECT_TRUE(UserData::IsUnlockAllCollect());
    EXPECT_TRUE(UserData::CollectIsUnLock(DisplayID::B2Paper1));
    EXPECT_FALSE(Prefs::HasKey("None"));
    // One key for each member except None: 34 members give 33 keys, and a single event covers all
    // of these writes.
    EXPECT_EQ(Prefs::Store().Count(), EnumMembers<DisplayID>().size() - 1);

    UserData::DeleteCollectData();
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(Prefs::Store().Count(), 0u);
}

TEST_F(UserDataTest, FlagSettersAnnounceAfterWriting) {
    bool seenInside = false;
    // The listener reads the flag from inside the event, so seenInside turns true only if the
    // value was stored before the event was raised.
    gktest::Listener<> passed(UserData::On_PassGameDataChanged(), [&] { seenInside = UserData::IsPassGame(); });
    std::vector<bool> shown;
    gktest::Listener<bool> guide(UserData::On_ShowUiGuideDataChanged(), [&](bool v) { shown.push_back(v); });

    UserData::SetIsPassGame(true);
    EXPECT_EQ(passed.count, 1);
    EXPECT_TRUE(seenInside);
    UserData::SetIsShowMenuGuide(true);
    UserData::SetIsShowMenuGuide(false);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(Prefs::GetInt("IsShowUIGuide", -1), 0);

    UserData::SetRandomSeed(42);
    EXPECT_EQ(UserData::RandomSeed(), 42);
    EXPECT_TRUE(log.Contains("随机种子:42"));
}

TEST_F(UserDataTest, TheDeletionKeyListHasTheSameShapeEveryTime) {
    const std::vector<std::string> keys = UserData::DeleteKeys();
    // Three keys for each of 32 levels fill indices 0 to 95, the 29 GameId members follow from 96,
    // and five single keys close the list: 96 + 29 + 5 = 130.
    ASSERT_EQ(keys.size(), 32u * 3 + EnumMembers<GameId>().size() + 5);
    EXPECT_EQ(keys, UserData::DeleteKeys());
    EXPECT_EQ(keys[0], "PassCount_A0");
    EXPECT_EQ(keys[1], "WrapY_A0");
    EXPECT_EQ(keys[2], "PassLevel_A0");
    EXPECT_EQ(keys[95], "PassLevel_World");
    EXPECT_EQ(keys[96], "Game_GAME_NONE");
    const std::vector<std::string> tail(keys.end() - 5, keys.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"CurrentLevel", "CurrentCapCount", "IsFirstShowGameMenu", "HavePlayEndingAnim", "HasData"}));
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

// Every game-data key written, plus every key a deletion must keep.
struct SavedGame {
    std::vector<std::string> kept = {"CurrentLanguage",  "A0PineCone",      "B2Paper1",    "IsPassGame",
                                     "IsShowUIGuide",    "HaveFirstShowDragDownGuide", "HaveFirstShowDragUpGuide",
                                     "RandomSeed",       "SoundVolume",     "MusicVolume", "AntiAddiction_IsGuest"};
    // Order matters: the loops give every key an integer first, then later lines replace some with
    // the values the tests check, such as the level name C0 over the 7 and 1004 over the 3.
    void Write() {
        for (const std::string& k : UserData::DeleteKeys()) Prefs::SetInt(k, 7);
        Prefs::SetString("CurrentLevel", "C0");
        for (const std::string& k : kept) Prefs::SetInt(k, 3);
        Prefs::SetInt("CurrentLanguage", 1004);
        Prefs::SetFloat("SoundVolume", 0.25f);
    }
};

TEST_F(UserDataTest, DeletingGameDataRemovesExactlyTheGameKeys) {
    SavedGame game;
    game.Write();
    const std::string shots = (dataDir / "gloamKite").string();
    std::filesystem::create_directories(shots);
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // deletion has to remove it.
    std::ofstream(shots + "/gloamKite_1.png") << "png";
    UserData::SetCurrentLevel("C0");
    gktest::Listener<> changed(UserData::On_UserDataChanged());

    UserData::DeleteGameData();

    EXPECT_EQ(changed.count, 1);
    for (const std::string& k : UserData::DeleteKeys())
        if (k != "IsFirstShowGameMenu") {
            EXPECT_FALSE(Prefs::HasKey(k)) << k;
        }
    // The one game key that is still there afterwards: Write stored 7, and the deletion leaves 1
    // in its place.
    EXPECT_EQ(Prefs::GetInt("IsFirstShowGameMenu"), 1);
    for (const std::string& k : game.kept) EXPECT_TRUE(Prefs::HasKey(k)) << k;
    EXPECT_EQ(Prefs::Store().Count(), game.kept.size() + 1);
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 1004);
    EXPECT_EQ(Prefs::GetFloat("SoundVolume"), 0.25f);
    // SetCurrentLevel also put C0 in memory, so World shows that the deletion resets the cached
    // level as well as the key.
    EXPECT_EQ(UserData::CurrentLevel(), "World");
    EXPECT_EQ(UserData::CurrentLanguage(), LanguageId::German);
    EXPECT_TRUE(std::filesystem::is_directory(shots));
    EXPECT_TRUE(std::filesystem::is_empty(shots));

    UserData::DeleteGameData();  // a second deletion finds nothing more to remove
    EXPECT_EQ(Prefs::Store().Count(), game.kept.size() + 1);
    EXPECT_EQ(changed.count, 2);
}

TEST_F(UserDataTest, DeletingAllDataAlsoRemovesCollectiblesAndThePassAndGuideFlags) {
    SavedGame game;
    game.Write();
    UserData::DeleteAllData();
    // Of the 11 kept keys six stay here; both collectibles, IsPassGame and the two drag guide
    // flags go. With IsFirstShowGameMenu that makes 7 keys.
    const std::set<std::string> left = {"CurrentLanguage", "IsShowUIGuide", "RandomSeed", "SoundVolume", "MusicVolume",
                                        "AntiAddiction_IsGuest", "IsFirstShowGameMenu"};
    for (const std::string& k : game.kept) EXPECT_EQ(Prefs::HasKey(k), left.count(k) == 1) << k;
    EXPECT_EQ(Prefs::Store().Count(), left.size());
}

} // namespace
