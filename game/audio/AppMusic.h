#pragma once
// AppMusic: the application manager's background music as the sound components
// reach it. VeskManager and LevelControlModule (core/) sit above this folder and
// install their calls at start-up; until they do, there is no current track, no
// clip name, and stopping or changing the music does nothing.

#include "game/audio/AudioId.h"

#include <functional>
#include <string>

class AppMusic {
public:
    struct Calls {
        std::function<AudioId()> bgmId;                          // VeskManager::BgmId: the track last asked for
        std::function<void(float)> stopBgm;                      // VeskManager::StopBgm(duration in seconds)
        std::function<std::string()> curBgmClipName;             // VeskManager::GetCurBgmClipName
        std::function<void(const std::string&)> changeLevelBgm;  // LevelControlModule::ChangeLevelBgm(level)
    };
    // Replaces every call (an empty one reads as not installed). Main thread.
    static void Install(Calls calls);
    static void Uninstall() { Install({}); }

    static AudioId BgmId();               // None when not installed
    static void StopBgm(float duration);
    static std::string CurBgmClipName();  // "" when not installed
    static void ChangeLevelBgm(const std::string& level);
};
