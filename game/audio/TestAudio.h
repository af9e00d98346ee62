#pragma once
// TestAudio: inspection aid on every pooled source's object; mirrors the
// source's playing flag in `isPlaying` each frame. Nothing reads it.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

class TestAudio : public BaseObject {
public:
    bool isPlaying = false;

    void OnStart() override;
    void Update() override;

private:
    eng::Ref<eng::AudioSource> source;
};
