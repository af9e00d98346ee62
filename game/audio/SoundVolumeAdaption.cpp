#include "game/audio/SoundVolumeAdaption.h"

#include "game/data/SerializeManager.h"

#include "engine/reflect/Reg.h"

void SoundVolumeAdaption::AddListener() { SerializeManager::On_SoundVolumeChanged().Add(ENG_BIND(UpdateVolume)); }

void SoundVolumeAdaption::RemoveListener() { SerializeManager::On_SoundVolumeChanged().Remove(ENG_BIND(UpdateVolume)); }

float SoundVolumeAdaption::Volume() const { return SerializeManager::SoundVolume(); }

ENG_REGISTER(SoundVolumeAdaption) { eng::Reg<SoundVolumeAdaption, VolumeAdaption>("SoundVolumeAdaption"); }
