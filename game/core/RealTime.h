#pragma once
// Time values that ignore the time scale (tweens that ignore it read these).

#include "engine/scene/Behaviour.h"

class RealTime : public eng::Behaviour {
public:
    static float time();            // seconds since start-up
    static float deltaTime();       // duration of the last frame
    static float fixedTime();       // time of the current fixed step
    static float fixedDeltaTime();  // length of a fixed step
};
