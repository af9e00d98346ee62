#pragma once
// InputMode: the global input mode (GlobalInputMode, which the application
// manager's VeskManager::InputMode reads and writes; Normal from the start) and
// the mode each finger input carries. An input reacts when its own mode is
// Either or equals the global one.

#include "game/core/EnumTable.h"

// 5 members, in value order.
#define GK_INPUT_MODE_MEMBERS(X) \
    X(None, 0) \
    X(Normal, 1) \
    X(PopGame, 2) \
    X(Either, 3) \
    X(Dialog, 4)

GK_GAME_ENUM(InputMode, GK_INPUT_MODE_MEMBERS);

// The run's global input mode, kept here so that the inputs read it without the
// application manager above them.
class GlobalInputMode {
public:
    static ::InputMode Get() { return mode; }
    // True when the value changed.
    static bool Set(::InputMode m) {
        if (m == mode) return false;
        mode = m;
        return true;
    }
    static void Reset() { mode = ::InputMode::Normal; }

private:
    static inline ::InputMode mode = ::InputMode::Normal;
};
