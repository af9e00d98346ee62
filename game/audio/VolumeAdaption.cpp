/*
 * Turns a settings change into a volume write on the object's own source. OnEnable calls the
 * AddListener hook, where a subclass ties its event to UpdateVolume, which ends in ApplyVolume.
 */
#include "game/audio/VolumeAdaption.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"

#include <cmath>

void VolumeAdaption::SetRadio(float radio) {
    // NaN fails every comparison, so it could slip through a clamp and spoil each later volume.
    if (std::isnan(radio)) return;
    ratio = eng::Mathf::Clamp(radio, 0.0f, 5.0f);
}

void VolumeAdaption::OnAwake() {
    BaseObject::OnAwake();
    music = GetObject()->GetComponent<eng::AudioSource>();
}

void VolumeAdaption::OnStart() { BaseObject::OnStart(); }

void VolumeAdaption::OnEnable() {
    BaseObject::OnEnable();
    AddListener();
}

void VolumeAdaption::OnDisable() {
    BaseObject::OnDisable();
    RemoveListener();
}

bool VolumeAdaption::ApplyVolume() {
    eng::AudioSource* s = music.Get();
    // The result lets an override such as MusicVolumeAdaption scale the volume only after a fresh
    // write.
    if (!isStarted || !s) return false;
    s->SetMute(false);
    s->SetVolume(Volume() * ratio);
    return true;
}

void VolumeAdaption::UpdateVolume() { ApplyVolume(); }

ENG_REGISTER(VolumeAdaption) {
    eng::Reg<VolumeAdaption, BaseObject>("VolumeAdaption")
        .Field("ratio", &VolumeAdaption::ratio)
        .Method("SetRadio", &VolumeAdaption::SetRadio)
        .Method("UpdateVolume", &VolumeAdaption::UpdateVolume);
}
