/*
 * Drives the preference-backed and the cloud-backed store through the same calls: typed reads and
 * writes, slot prefixes, debug logging, bulk deletion and loading. Many checks write through a
 * store and then read the global Prefs directly, so they fix the stored key and form as well as
 * the round trip. The exact Prefs counts hold only when a test starts from empty preferences, and
 * the messages are read from the fixture's `log`.
 */
#include "game/data/BaseSaveData.h"

#include "engine/storage/Prefs.h"
#include "game/data/SaveDataForICloud.h"
#include "game/data/SaveDataForPrefkeep.h"
#include "tests/game/data/SavedStateFixture.h"

#include <gtest/gtest.h>

using eng::Prefs;
using Veskgame::SaveDataForICloud;
using Veskgame::SaveDataForPrefkeep;

namespace {

class BaseSaveDataTest : public gktest::SavedStateTest {};

TEST_F(BaseSaveDataTest, BooleansAreIntegersAndAnAbsentOneIsFalse) {
    SaveDataForPrefkeep store;
    // The default of true has no effect here: a key that was never written reads false.
    EXPECT_FALSE(store.GetBool("flag", true));
    store.SetBool("flag", true);
    EXPECT_TRUE(store.GetBool("flag"));
    EXPECT_EQ(Prefs::GetInt("flag"), 1);
    store.SetBool("flag", false);
    EXPECT_FALSE(store.GetBool("flag", true));
    EXPECT_TRUE(store.HasKey("flag"));
    // A stored 5 also reads as true, so the read must not compare with exactly 1.
    Prefs::SetInt("flag", 5);
    EXPECT_TRUE(store.GetBool("flag"));
}

TEST_F(BaseSaveDataTest, ASlotPrefixesEveryKey) {
    SaveDataForPrefkeep slot("U");
    slot.SetInt("A", 4);
    slot.SetString("S", "text");
    slot.SetFloat("F", 0.5f);
    EXPECT_TRUE(slot.HasKey("A"));
    // Slot "U" and key "A" become "U_A" in the shared preferences, and the bare "A" stays unused.
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_EQ(Prefs::GetInt("U_A"), 4);
    EXPECT_EQ(slot.GetInt("A", 0), 4);
    EXPECT_EQ(slot.GetString("S", ""), "text");
    EXPECT_EQ(slot.GetFloat("F", 0), 0.5f);
    EXPECT_EQ(slot.GetInt("missing", -3), -3);
    slot.DeleteKey("A");
    EXPECT_FALSE(Prefs::HasKey("U_A"));
    EXPECT_EQ(slot.UserId(), "U");
}

TEST_F(BaseSaveDataTest, DebugModeLogsWritesAndDeletionsOfPresentKeysOnly) {
    SaveDataForPrefkeep slot("3");
    slot.SetInt("quiet", 1);
    EXPECT_EQ(log.CountContaining("[Debug Slot_"), 0);

    slot.debugMode = true;
    slot.SetInt("A", 1);
    slot.SetString("B", "x");
    // Deleting a key that is not there must stay silent; the last check searches for the bare
    // name, so the line would be caught with or without its prefix.
    slot.DeleteKey("absent");
    slot.DeleteKey("A");
    EXPECT_TRUE(log.Contains("[Debug Slot_3]:SetInt:key=3_A value=1"));
    EXPECT_TRUE(log.Contains("[Debug Slot_3]:SetString:key=3_B value=x"));
    EXPECT_TRUE(log.Contains("[Debug Slot_3]:DeleteKey:key=3_A"));
    EXPECT_FALSE(log.Contains("absent"));
}

TEST_F(BaseSaveDataTest, ThePreferencesStoreRefusesToDeleteEverything) {
    SaveDataForPrefkeep store;
    store.SetInt("A", 1);
    store.SetInt("B", 2);
    store.DeleteAll();
    EXPECT_TRUE(log.Contains("不允许Prefkeep删除所有数据"));
    // The refusal only logs, so both keys written above are still counted.
    EXPECT_EQ(Prefs::Store().Count(), 2u);
}

TEST_F(BaseSaveDataTest, LoadingEndsAtOnceAndDropsTheCallbacks) {
    SaveDataForPrefkeep store;
    int ok = 0, failed = 0;
    // The load ends before the call returns, which is why the counters can be checked without
    // stepping a frame.
    store.LoadData([&] { ++ok; }, [&](const std::string&) { ++failed; });
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(failed, 0);
    // a load started from inside the success callback keeps its own callbacks
    int nested = 0;
    store.LoadData([&] { store.LoadData([&] { ++nested; }, nullptr); }, nullptr);
    EXPECT_EQ(nested, 1);
}

TEST_F(BaseSaveDataTest, TheCloudStoreKeepsNothingWithTheEmptyBridge) {
    SaveDataForICloud cloud;
    cloud.SetInt("A", 5);
    cloud.SetString("S", "x");
    EXPECT_FALSE(cloud.HasKey("A"));
    EXPECT_EQ(cloud.GetInt("A", 9), 9);
    EXPECT_EQ(cloud.GetFloat("A", 0.5f), 0.5f);
    EXPECT_EQ(cloud.GetString("S", "d"), "");  // the bridge answers "" for text
    cloud.DeleteAll();
    EXPECT_TRUE(log.Contains("iCloud暂不支持删除所有数据!"));
    int ok = 0;
    cloud.LoadData([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    // The cloud writes above must not fall through to the local preferences.
    EXPECT_EQ(Prefs::Store().Count(), 0u);
}

} // namespace
