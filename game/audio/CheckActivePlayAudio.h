#pragma once
// CheckActivePlayAudio: runs a PlayAudio only while a given object's own
// active flag is set.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

class PlayAudio;

class CheckActivePlayAudio : public BaseObject {
public:
    eng::Ref<eng::SceneObject> checkTarget;
    eng::Ref<PlayAudio> playAudio;

    // playAudio.AudioPlay when checkTarget exists and is active in itself.
    void AudioPlay();
};
