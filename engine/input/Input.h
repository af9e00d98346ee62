#pragma once
// Fingers, mouse, keys and acceleration as the game reads them during a frame.
// Positions are screen pixels with the origin at the bottom left. Fingers come
// from touch or the mouse (a window's mouse is finger 0), from the scripted
// timeline headless, or from tests through the Feed calls; finger 0 also drives
// mouse button 0. Fed events take effect at the next frame's input step, one
// event per finger per frame (a later one waits for the next frame).

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};
    Vector2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0;
    int tapCount = 1;
};

enum class KeyCode {
    None, Escape, Space, Return, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);  // a default Touch when out of range
    static const std::vector<Touch>& Touches();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    // Text typed this frame (UTF-8).
    static const std::string& InputString();

    static Vector3 Acceleration();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // ---- feeding ----
    static void FeedFingerDown(int finger, Vector2 screenPos);
    static void FeedFingerMove(int finger, Vector2 screenPos);
    static void FeedFingerUp(int finger, Vector2 screenPos);
    static void FeedKey(KeyCode k, bool down);
    static void FeedText(const std::string& utf8);
    static void SetAcceleration(Vector3 a);
    static KeyCode KeyFromName(const std::string& name);  // "Escape", "A", "F1"...; None when unknown
};

} // namespace eng
