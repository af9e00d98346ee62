#pragma once
// MusicVolumeAdaption: follows the music volume setting on a music source (the
// designer puts it there). On a change the source gets setting × ratio × the
// `volume` parameter of the application manager's current track (AppMusic::BgmId)
// when the audio system has that entry. The manager's own music start uses
// setting × the track's volume, so keep ratio 1 on the manager's music source.

#include "game/audio/VolumeAdaption.h"

class MusicVolumeAdaption : public VolumeAdaption {
public:
    void UpdateVolume() override;
    void AddListener() override;
    float Volume() const override;  // SerializeManager::MusicVolume
};
