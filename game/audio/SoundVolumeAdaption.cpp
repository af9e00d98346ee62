/*
 * Supplies just the setting and its change event; the write itself stays the base class's
 * ApplyVolume, reached through UpdateVolume.
 */
#include "game/audio/SoundVolumeAdaption.h"

#include "game/data/SerializeManager.h"

#include "engine/reflect/Reg.h"

void SoundVolumeAdaption::AddListener() { whileEnabled.Add(SerializeManager::On_SoundVolumeChanged(), ENG_BIND(UpdateVolume)); }

float SoundVolumeAdaption::Volume() const { return SerializeManager::SoundVolume(); }

ENG_REGISTER(SoundVolumeAdaption) { eng::Reg<SoundVolumeAdaption, VolumeAdaption>("SoundVolumeAdaption"); }
