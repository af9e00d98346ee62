#pragma once
// SoundVolumeAdaption: follows the sound-effect volume setting; every pooled
// effect source has one, with the sound's own volume as its ratio.

#include "game/audio/VolumeAdaption.h"

class SoundVolumeAdaption : public VolumeAdaption {
public:
    void AddListener() override;
    float Volume() const override;  // SerializeManager::SoundVolume
};
