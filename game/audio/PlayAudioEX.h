#pragma once
// PlayAudioEX: a PlayAudio that can stop with a fade (AudioFadeStop, over
// fadeOutTime seconds) and be silenced for good (SetNotPlay).

#include "game/audio/PlayAudio.h"

class PlayAudioEX : public PlayAudio {
public:
    float fadeOutTime = 0;
    bool notPlay = false;

    // AudioStop with a fade of fadeOutTime.
    void AudioFadeStop();
    // From now on nothing plays.
    void SetNotPlay();

    bool IsInCurItem() override;
};
