#pragma once
// AudioTrigger: on plays audioId (no fade) and keeps the source; off stops that
// source. Without a sound system no source comes back and off stops nothing.

#include "game/audio/AudioId.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/audio/AudioSource.h"

class AudioTrigger : public TriggerObject {
public:
    AudioId audioId = AudioId::None;
    eng::Ref<eng::AudioSource> mAudioSource;  // state

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
