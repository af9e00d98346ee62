#include "game/data/SerializeManager.h"

#include "engine/core/Log.h"
#include "game/core/VeskTool.h"
#include "game/data/DataManager.h"

#include <cmath>

namespace {

// -1: not loaded yet
float soundVolume = -1;
float musicVolume = -1;

// A negative or NaN volume in the store would also read as "not loaded" for ever.
float LoadVolume(const char* key) {
    const float v = DataManager::GetData(key, 1.0f);
    if (std::isnan(v) || v < 0) {
        eng::Log::Warning(std::string("The saved ") + key + " is not a volume; using 1");
        return 1.0f;
    }
    return v;
}

float ValidVolume(float v) { return std::isnan(v) || v < 0 ? 0.0f : v; }

// The core's sound helper reads the setting through an installed call.
const bool toolVolumeInstalled = (VeskTool::soundVolume = &SerializeManager::SoundVolume, true);

} // namespace

eng::Event<>& SerializeManager::On_SoundVolumeChanged() {
    static eng::Event<> e;
    return e;
}

eng::Event<>& SerializeManager::On_MusicVolumeChanged() {
    static eng::Event<> e;
    return e;
}

float SerializeManager::SoundVolume() {
    if (soundVolume < 0) soundVolume = LoadVolume("SoundVolume");
    return soundVolume;
}

// Compared with the cache even before a read, so a first set always writes and notifies.
void SerializeManager::SetSoundVolume(float value) {
    value = ValidVolume(value);
    if (value == soundVolume) return;
    soundVolume = value;
    DataManager::SetData("SoundVolume", value);
    On_SoundVolumeChanged().Raise();
}

float SerializeManager::MusicVolume() {
    if (musicVolume < 0) musicVolume = LoadVolume("MusicVolume");
    return musicVolume;
}

void SerializeManager::SetMusicVolume(float value) {
    value = ValidVolume(value);
    if (value == musicVolume) return;
    musicVolume = value;
    DataManager::SetData("MusicVolume", value);
    On_MusicVolumeChanged().Raise();
}

void SerializeManager::CleanCache() {
    soundVolume = -1;
    musicVolume = -1;
}
