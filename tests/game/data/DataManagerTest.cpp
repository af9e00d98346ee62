/*
 * Checks that DataManager stores values in eng::Prefs under the caller's own keys, refuses to
 * delete everything, and chooses its cloud store by platform. Values are written through one class
 * and read through the other, so an altered key would show.
 */
#include "game/data/DataManager.h"

#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "game/data/ICloudManager.h"
#include "tests/game/data/SavedStateFixture.h"

#include <gtest/gtest.h>

using eng::Prefs;

namespace {

class DataManagerTest : public gktest::SavedStateTest {
protected:
    void TearDown() override {
        // This hook is static and would otherwise decide the outcome of later tests.
        ICloudManager::supportICloud = nullptr;
        SavedStateTest::TearDown();
    }
};

TEST_F(DataManagerTest, KeysReachThePreferencesStoreUnchanged) {
    DataManager::SetData("I", 3);
    DataManager::SetData("F", 0.75f);
    DataManager::SetData("B", true);
    DataManager::SetData("S", "text");
    EXPECT_EQ(Prefs::GetInt("I"), 3);
    EXPECT_EQ(Prefs::GetFloat("F"), 0.75f);
    // A bool is stored as the integer 1.
    EXPECT_EQ(Prefs::GetInt("B"), 1);
    EXPECT_EQ(Prefs::GetString("S"), "text");
    EXPECT_EQ(DataManager::GetData("S", "d"), "text");
    EXPECT_EQ(DataManager::GetData("missing", "d"), "d");
    // Unlike the string overload, a missing key gives false here although true is passed.
    EXPECT_FALSE(DataManager::GetData("missing", true));
    EXPECT_TRUE(DataManager::HasData("I"));
    DataManager::DeleteData("I");
    EXPECT_FALSE(Prefs::HasKey("I"));
}

TEST_F(DataManagerTest, DeletingEverythingIsRefusedAndEveryKeyStays) {
    DataManager::SetData("A", 1);
    DataManager::DeleteAllData();
    EXPECT_TRUE(Prefs::HasKey("A"));
    EXPECT_EQ(log.Count(eng::LogType::Error), 1);
}

TEST_F(DataManagerTest, TheCloudStoreIsTheDefaultOffAnIPhone) {
    eng::Device::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(&DataManager::iCloud(), &DataManager::Default());

    eng::Device::SetPlatform(eng::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(ICloudManager::IcloudAllowd());
    EXPECT_NE(&DataManager::iCloud(), &DataManager::Default());
    // Repeated calls return the same store object.
    EXPECT_EQ(&DataManager::iCloud(), &DataManager::iCloud());

    // With no hook set the iPhone platform alone allows the cloud; a hook returning false
    // overrides it.
    ICloudManager::supportICloud = [] { return false; };
    EXPECT_FALSE(ICloudManager::IcloudAllowd());
    EXPECT_EQ(&DataManager::iCloud(), &DataManager::Default());
}

} // namespace
