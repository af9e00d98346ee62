/*
 * Ties one play of a sound to the trigger's state. Off hands the stored source, not audioId, to
 * the audio system, so it addresses the play this trigger started; with no source it does nothing
 * further.
 */
#include "game/level/scripting/AudioTrigger.h"

#include "game/audio/AudioSystem.h"

#include "engine/reflect/Reg.h"

void AudioTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    mAudioSource = AudioSystem::PlayAudioWith(audioId, 0);
}

void AudioTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    if (eng::AudioSource* s = mAudioSource.Get()) AudioSystem::StopAudio(s, 0);
}

ENG_REGISTER(AudioTrigger) {
    eng::Reg<AudioTrigger, TriggerObject>("AudioTrigger")
        .Field("audioId", &AudioTrigger::audioId)
        .Method("TurnOnHandle", &AudioTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &AudioTrigger::TurnOffHandle);
}
