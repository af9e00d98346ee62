#pragma once
// VeskInputManager: the framework's own finger pipeline, a static hub. Init
// makes a finger source and steps it once a frame from the frame scheduler
// (VeskFrameManager); each step updates every finger, then raises down and up
// notices (with taps), then OnFingersUpdated, on which the motion detectors
// raise finger 0's move notices. Destroy stops the steps (the source stays).
// The application manager runs Init when created with fingerGestureEnable and
// Destroy when disabled. Positions are screen pixels; times game seconds.

#include "game/input/BaseVeskFingerInput.h"

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

#include <cstdint>
#include <memory>

class VeskInputManager {
public:
    VeskInputManager() = delete;

    enum SwipeDirection : int32_t { None = 0, Right = 1, Left = 2, Horizontal = 3, Up = 4, Down = 8, Vertical = 12, All = 15 };

    static inline eng::Event<int, eng::Vector2> OnFingerDown;
    static inline eng::Event<int, eng::Vector2, float> OnFingerUp;  // (finger, position, seconds held)
    static inline eng::Event<int, eng::Vector2, int> OnFingerTap;   // (finger, position, tap count: always 1)
    static inline eng::Event<int, eng::Vector2> OnFingerMoveBegin, OnFingerMove, OnFingerMoveEnd;
    static inline eng::Event<int, eng::Vector2, int32_t, float> OnFingerSwipe;  // never raised
    static inline eng::Event<> OnFingersUpdated;

    // Ignored while inited. The touch source unless one is given (tests script theirs).
    static void Init();
    static void Init(std::unique_ptr<BaseVeskFingerInput> source);
    static void Destroy();
    static bool Inited() { return inited; }
    static BaseVeskFingerInput* CurrentInput() { return input.get(); }
    // One step by hand (what the frame scheduler calls).
    static void OnUpdateHandle();
    // Destroy, and the source dropped.
    static void ResetForTests();

    static void DoFingerDownEvent(int finger, eng::Vector2 pos);
    static void DoFingerUpEvent(int finger, eng::Vector2 pos, float timeHeldDown);
    static void DoFingerTapEvent(int finger, eng::Vector2 pos, int tapCount);
    static void DoFingerMoveBeginEvent(int finger, eng::Vector2 pos);
    static void DoFingerMoveEvent(int finger, eng::Vector2 pos);
    static void DoFingerMoveEndEvent(int finger, eng::Vector2 pos);
    static void DoFingerSwipeEvent(int finger, eng::Vector2 startPos, int32_t direction, float velocity);

private:
    static inline bool inited = false;
    static inline std::unique_ptr<BaseVeskFingerInput> input;
};
