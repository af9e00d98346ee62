#pragma once
// ChangeBGMTrigger: on (when canPlay) fades the music out over stopTime unless
// audioId already plays, then changes it to audioId stopTime + delayTime seconds
// later (the delayed call "PlayBgm"; at most one pending). Off (when canPlay)
// cancels a pending change and fades the music out.

#include "game/audio/AudioId.h"
#include "game/level/scripting/TriggerObject.h"

class ChangeBGMTrigger : public TriggerObject {
public:
    bool canPlay = true;
    AudioId audioId = AudioId::None;
    float stopTime = 1;   // seconds
    float delayTime = 0;  // seconds

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void ChangeBgm(AudioId audio);
    void PlayBgm() { ChangeBgm(audioId); }
    void StopBgm();
};
