/*
 * Checks the cached sound and music volumes, their storage in Prefs and the events raised when
 * they change. CleanCache stands in for a restart: it forces the next read to come from the store,
 * which shows what was really kept. The last test follows the sound volume into
 * VeskTool::PlayAudio.
 */
#include "game/data/SerializeManager.h"

#include "engine/storage/Prefs.h"
#include "game/core/VeskTool.h"
#include "game/data/UserData.h"
#include "tests/game/data/SavedStateFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using eng::Prefs;

namespace {

class SerializeManagerTest : public gktest::SavedStateTest {};

TEST_F(SerializeManagerTest, FirstStartReadsFullVolumeWithoutWriting) {
    EXPECT_EQ(SerializeManager::SoundVolume(), 1.0f);
    EXPECT_EQ(SerializeManager::MusicVolume(), 1.0f);
    // Reading the default must not store it.
    EXPECT_EQ(Prefs::Store().Count(), 0u);
}

TEST_F(SerializeManagerTest, AChangeIsWrittenAndAnnouncedOnce) {
    gktest::Listener<> sound(SerializeManager::On_SoundVolumeChanged());
    gktest::Listener<> music(SerializeManager::On_MusicVolumeChanged());
    SerializeManager::SetSoundVolume(0.3f);
    // The same value again is no change and must not raise the event.
    SerializeManager::SetSoundVolume(0.3f);
    EXPECT_EQ(sound.count, 1);
    EXPECT_EQ(music.count, 0);
    EXPECT_EQ(Prefs::GetFloat("SoundVolume"), 0.3f);
}

TEST_F(SerializeManagerTest, MutedMusicReadsBackAsZero) {
    // No valid volume is negative, so a 0 heard later proves that the handler ran. It also proves
    // that the new value is readable before the event is raised.
    float heard = -1;
    gktest::Listener<> music(SerializeManager::On_MusicVolumeChanged(), [&] { heard = SerializeManager::MusicVolume(); });
    SerializeManager::SetMusicVolume(0);
    EXPECT_EQ(heard, 0.0f);
    // After a reload the stored 0 must not be mistaken for a missing entry, which would give 1.
    SerializeManager::CleanCache();
    EXPECT_EQ(SerializeManager::MusicVolume(), 0.0f);
}

TEST_F(SerializeManagerTest, TheCacheReloadsFromTheStoreAfterCleaning) {
    EXPECT_EQ(SerializeManager::SoundVolume(), 1.0f);
    Prefs::SetFloat("SoundVolume", 0.6f);
    EXPECT_EQ(SerializeManager::SoundVolume(), 1.0f);  // cached
    SerializeManager::CleanCache();
    EXPECT_EQ(SerializeManager::SoundVolume(), 0.6f);
}

TEST_F(SerializeManagerTest, VolumesSurviveADeletionOfGameData) {
    SerializeManager::SetSoundVolume(0.2f);
    SerializeManager::SetMusicVolume(0.4f);
    UserData::DeleteGameData();
    SerializeManager::CleanCache();
    EXPECT_EQ(SerializeManager::SoundVolume(), 0.2f);
    EXPECT_EQ(SerializeManager::MusicVolume(), 0.4f);
}

TEST_F(SerializeManagerTest, ANegativeVolumeIsNeverTakenForNotLoaded) {
    // A bad stored value falls back to full volume with a log line, whereas a negative value
    // passed to the setter becomes 0.
    Prefs::SetFloat("MusicVolume", -0.5f);
    EXPECT_EQ(SerializeManager::MusicVolume(), 1.0f);
    EXPECT_TRUE(log.Contains("MusicVolume is not a volume"));
    SerializeManager::SetSoundVolume(-2.0f);
    EXPECT_EQ(SerializeManager::SoundVolume(), 0.0f);
    // The default of 9 tells a stored 0 from an absent key.
    EXPECT_EQ(Prefs::GetFloat("SoundVolume", 9), 0.0f);
}

// The core's one-shot sounds read this setting (installed by this folder).
TEST_F(SerializeManagerTest, NothingPlaysAtASoundVolumeOfZero) {
    // One second of mono sound: 8000 samples at 8000 per second.
    auto made = eng::AudioClip::FromSamples("beep", 1, 8000, std::vector<float>(8000, 0.25f));
    ASSERT_TRUE(made.Ok());
    std::shared_ptr<const eng::AudioClip> clip = made.Value();
    eng::SceneObject* o = eng::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->AddComponent<eng::Camera>();
    SerializeManager::SetSoundVolume(0);
    EXPECT_EQ(VeskTool::PlayAudio(clip), nullptr);
    SerializeManager::SetSoundVolume(0.5f);
    EXPECT_EQ(VeskTool::PlayAudio(clip, 0.02f), nullptr);  // 0.01 is not above 0.01
    // 0.03 * 0.5 is 0.015, just above the threshold.
    EXPECT_NE(VeskTool::PlayAudio(clip, 0.03f), nullptr);
}

} // namespace
