#pragma once
// GameId: the mini-games. A game's solved flag is saved under "Game_" followed by
// the member name; GAME_NONE stands for no game and is never saved.

#include "game/core/EnumTable.h"

// 29 members, in value order.
#define GK_GAME_ID_MEMBERS(X) \
    X(GAME_NONE, 0) \
    X(B0A, 1) \
    X(B1A, 2) \
    X(B1B, 3) \
    X(B1C, 4) \
    X(B4A, 5) \
    X(C0A, 6) \
    X(D0A, 7) \
    X(D0B, 8) \
    X(F0A, 9) \
    X(G0A, 10) \
    X(G0B, 11) \
    X(G1A, 12) \
    X(G2A, 13) \
    X(H0A, 14) \
    X(H0B, 15) \
    X(I0A, 16) \
    X(I0B, 17) \
    X(I2A, 18) \
    X(J0A, 19) \
    X(K0A, 20) \
    X(K3A, 21) \
    X(B0B, 22) \
    X(A0A, 23) \
    X(B0C, 24) \
    X(B3A, 25) \
    X(B4B, 26) \
    X(W47, 27) \
    X(G3A, 28)

GK_GAME_ENUM(GameId, GK_GAME_ID_MEMBERS);
