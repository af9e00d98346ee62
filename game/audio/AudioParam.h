#pragma once
// AudioParam: how one sound plays, one record per AudioId (entry i of
// AudioSystem::audioParams belongs to the id of value i). Only volume, pitch and
// isLoop are read while playing; the rest is designer bookkeeping.

#include "game/audio/AudioId.h"

#include <cstdint>
#include <string>

struct AudioParam {
    AudioFolder folder = AudioFolder::None;
    std::string name;   // the clip's file name in the project (the audio table: Sound/<name>.wav)
    float volume = 1;   // the sound's own volume, multiplied by the player's sound volume
    float pitch = 1;    // playback speed, 1 normal
    bool isLoop = false;
    bool editorFold = false;
    int32_t index = 0;
};
