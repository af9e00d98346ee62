#pragma once
// AudioLoopTrigger: between on (or StartLoop) and off (or CloseLoop) audioId
// repeats with playInterval seconds of silence between the end of one play and
// the next; on and off fade by fadeTime, replays start without fade. A missing
// source (no sound system, or the source gone) counts as not playing, so the
// replay is asked for again each interval.

#include "game/audio/AudioId.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/audio/AudioSource.h"

class AudioLoopTrigger : public TriggerObject {
public:
    AudioId audioId = AudioId::None;
    float playInterval = 0;  // seconds of silence before a replay
    float fadeTime = 0;      // seconds
    eng::Ref<eng::AudioSource> mAudioSource;  // state
    double curTime = 0;                       // state: last time the sound was heard
    bool openLoop = false;                    // state

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void StartLoop();
    void CloseLoop();
    void Update() override;
};
