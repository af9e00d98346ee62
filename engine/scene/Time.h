#pragma once
// Time of the running world. Headless and in tests the clock is virtual: every
// frame lasts exactly 1/60 s, so runs are deterministic. Inside a fixed step,
// DeltaTime() is the fixed step and Seconds() the fixed time.

#include <cstdint>

namespace eng {

struct TimeState {
    double time = 0;            // scaled seconds since start
    double unscaledTime = 0;    // seconds since start, ignoring the scale
    double realtime = 0;        // wall-clock (virtual when headless) seconds since start
    float deltaTime = 0;        // scaled seconds of the last frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};

class Time {
public:
    static double Seconds();
    static float DeltaTime();
    static double UnscaledSeconds();
    static float UnscaledDeltaTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float s);  // negative values are taken as 0
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float s);
    static double FixedSeconds();
    static double FixedUnscaledSeconds();
    static int64_t FrameCount();
    static bool InFixedStep();
};

} // namespace eng
