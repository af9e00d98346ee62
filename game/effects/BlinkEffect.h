#pragma once
// BlinkEffect: the eyelid-blink image effect on the game camera. Its openness
// time_ (0..1) is written from outside, frame by frame; OpenEffect and
// CloseEffect switch the effect on and off.

#include "engine/scene/Behaviour.h"

class BlinkEffect : public eng::Behaviour {
public:
    float time_ = 0;  // blink progress 0..1

    void OpenEffect() { SetEnabled(true); }
    void CloseEffect() { SetEnabled(false); }
};
