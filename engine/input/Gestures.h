#pragma once
// The gesture service: finger notices made from eng::Input's fingers (mouse,
// touches, the --input timeline and the Feed calls of tests alike), raised as
// static events in the input phase of each frame, after the input state and
// before the canvas and its event system. So a handler of a finger down runs
// before the event system sees the same press (a strip can classify the press
// before any begin-drag of it).
//
// Per finger, in finger order each frame:
//   down      the frame the finger touches;
//   drag      begin once it is DragThreshold pixels from where it went down
//             (begin carries the press point), then move every frame it moves,
//             end when it lifts;
//   swipe     at the end of a drag whose last SwipeWindow seconds covered at
//             least SwipeMinSpeed pixels a second (direction by the larger axis);
//   up        when it lifts, with the seconds it was held;
//   tap       after the up, when it was held at most TapMaxSeconds and never
//             dragged; taps within MultiTapSeconds and MultiTapPixels of the
//             last one count up (1, 2, 3 ...).
// Times are unscaled seconds; positions screen pixels, origin bottom left.
// A finger that vanishes without lifting is lifted where it was last seen.

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

namespace eng {

enum class SwipeDirection { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };

class Gestures {
public:
    Gestures() = delete;

    static constexpr float DragThreshold = 10;     // pixels from the press
    static constexpr float TapMaxSeconds = 0.25f;  // longest press that taps
    static constexpr float MultiTapSeconds = 0.3f; // between two taps that count up
    static constexpr float MultiTapPixels = 40;    // between two taps that count up
    static constexpr float SwipeWindow = 0.1f;     // seconds of motion the swipe speed is taken over
    static constexpr float SwipeMinSpeed = 600;    // pixels a second

    static inline Event<int, Vector2> OnFingerDown;               // (finger, position)
    static inline Event<int, Vector2, float> OnFingerUp;          // (finger, position, seconds held)
    static inline Event<int, Vector2, int> OnFingerTap;           // (finger, position, tap count)
    static inline Event<int, Vector2, Vector2> OnDragBegin;       // (finger, position, press position)
    static inline Event<int, Vector2, Vector2> OnDragMove;        // (finger, position, delta since last)
    static inline Event<int, Vector2> OnDragEnd;                  // (finger, position)
    static inline Event<int, Vector2, SwipeDirection, float> OnSwipe;  // (finger, press position, direction, px/s)

    // The finger is down now (as the service saw it this frame).
    static bool IsFingerDown(int finger);
};

} // namespace eng
