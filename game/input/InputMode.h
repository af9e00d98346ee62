#pragma once
// InputMode: the global input mode the application manager keeps
// (VeskManager::InputMode, Normal from the start) and the mode each finger
// input carries. An input reacts when its own mode is Either or equals the
// global one.

#include "game/core/EnumTable.h"

// 5 members, in value order.
#define GK_INPUT_MODE_MEMBERS(X) \
    X(None, 0) \
    X(Normal, 1) \
    X(PopGame, 2) \
    X(Either, 3) \
    X(Dialog, 4)

GK_GAME_ENUM(InputMode, GK_INPUT_MODE_MEMBERS);
