/*
 * Repeats a sound by polling its source each frame. Starting stores the source and the time; while
 * the source plays, Update keeps moving curTime forward, so the silence is measured from the last
 * frame in which it was heard.
 */
#include "game/level/scripting/AudioLoopTrigger.h"

#include "game/audio/AudioSystem.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

void AudioLoopTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    StartLoop();
}

void AudioLoopTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    CloseLoop();
}

void AudioLoopTrigger::StartLoop() {
    openLoop = true;
    curTime = eng::Time::Seconds();
    mAudioSource = AudioSystem::PlayAudioWith(audioId, fadeTime);
}

void AudioLoopTrigger::CloseLoop() {
    // Cleared whether or not a source exists, since this flag is what keeps Update from starting
    // another play once the sound has ended.
    openLoop = false;
    if (eng::AudioSource* s = mAudioSource.Get()) AudioSystem::StopAudio(s, fadeTime);
}

void AudioLoopTrigger::Update() {
    if (!openLoop) return;
    const double now = eng::Time::Seconds();
    eng::AudioSource* s = mAudioSource.Get();
    if (s && s->IsPlaying()) curTime = now;
    // With playInterval 2 and the sound last heard at 10.0, the replay comes in the first frame at
    // or after 12.0.
    if (now - curTime >= playInterval) {
        // Restarts the wait even if no source comes back, so failed plays are retried once per
        // interval.
        curTime = now;
        mAudioSource = AudioSystem::PlayAudioWith(audioId, 0);
    }
}

ENG_REGISTER(AudioLoopTrigger) {
    eng::Reg<AudioLoopTrigger, TriggerObject>("AudioLoopTrigger")
        .Field("audioId", &AudioLoopTrigger::audioId)
        .Field("playInterval", &AudioLoopTrigger::playInterval)
        .Field("fadeTime", &AudioLoopTrigger::fadeTime)
        .Method("StartLoop", &AudioLoopTrigger::StartLoop)
        .Method("CloseLoop", &AudioLoopTrigger::CloseLoop)
        .Method("TurnOnHandle", &AudioLoopTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &AudioLoopTrigger::TurnOffHandle);
}
