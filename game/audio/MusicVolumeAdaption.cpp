/*
 * Adds the current track's own volume as a third factor to the base class's setting × ratio.
 */
#include "game/audio/MusicVolumeAdaption.h"

#include "game/audio/AppMusic.h"
#include "game/audio/AudioSystem.h"
#include "game/data/SerializeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reg.h"

void MusicVolumeAdaption::UpdateVolume() {
    // Without a fresh base volume the product below would build on its own last result and shrink
    // with each change.
    if (!ApplyVolume()) return;
    AudioSystem* system = AudioSystem::Instance();
    const AudioParam* param = system ? system->GetAudioParam(AppMusic::BgmId()) : nullptr;
    if (!param) return;
    // Setting 0.8, ratio 1 and track volume 0.5 give 0.4.
    if (eng::AudioSource* s = music.Get()) s->SetVolume(s->Volume() * param->volume);
}

void MusicVolumeAdaption::AddListener() { whileEnabled.Add(SerializeManager::On_MusicVolumeChanged(), ENG_BIND(UpdateVolume)); }

float MusicVolumeAdaption::Volume() const { return SerializeManager::MusicVolume(); }

ENG_REGISTER(MusicVolumeAdaption) { eng::Reg<MusicVolumeAdaption, VolumeAdaption>("MusicVolumeAdaption"); }
