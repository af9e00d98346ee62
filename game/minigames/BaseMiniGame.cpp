/*
 * Exposes ResetGame by name; the virtual call reaches the puzzle's override.
 */
#include "game/minigames/BaseMiniGame.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(BaseMiniGame) {
    eng::Reg<BaseMiniGame, BaseObject>("BaseMiniGame").Method("ResetGame", &BaseMiniGame::ResetGame);
}
