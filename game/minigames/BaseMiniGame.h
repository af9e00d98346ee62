#pragma once
// BaseMiniGame: base of the puzzles placed on panels. Only the reset that level
// scripting calls is here so far; the puzzles add the rest.

#include "game/core/BaseObject.h"

class BaseMiniGame : public BaseObject {
public:
    // Puts the puzzle back to its first state. The base has nothing to reset.
    virtual void ResetGame() {}
};
