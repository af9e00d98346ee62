#pragma once
// SerializeManager: the player's two settings outside the game's progress, the
// sound-effect and music volumes (factors, 1 = full volume), saved as the floats
// "SoundVolume" and "MusicVolume" (absent: 1). Read from the store once and
// cached; a change is written and announced (listeners read the new value).
// A deletion of game data leaves both in place.

#include "engine/scene/Event.h"

class SerializeManager {
public:
    using VolumeChanged = eng::Delegate<void()>;

    static float SoundVolume();
    // Nothing when equal to the cache; else cached, written and On_SoundVolumeChanged raised.
    // A negative or NaN volume is taken as 0; one read from the store as 1 (logged).
    static void SetSoundVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);
    // Both caches back to "not loaded": the next reads load from the store again.
    static void CleanCache();

    static eng::Event<>& On_SoundVolumeChanged();
    static eng::Event<>& On_MusicVolumeChanged();
};
