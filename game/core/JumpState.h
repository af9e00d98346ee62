#pragma once
// JumpState: how a level is entered. The level requests record it in
// LevelControlModule::CurJumpState; the arrival restores progress by it.

#include "game/core/EnumTable.h"

// 6 members, in value order.
#define GK_JUMP_STATE_MEMBERS(X) \
    X(newGame, 0)      /* pass count and scroll position start at zero */ \
    X(continueGame, 1) /* the saved scroll position is restored */ \
    X(nextLevel, 2) \
    X(lastLevel, 3)    /* the strip opens at its bottom */ \
    X(jumpLevel, 4)    /* a jump from a trigger inside a level */ \
    X(backMenu, 5)     /* back to the main menu, also the start-up load */

GK_GAME_ENUM(JumpState, GK_JUMP_STATE_MEMBERS);
