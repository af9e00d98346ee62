#pragma once
// MenuScene: the main menu screen. Only the road from the menu into the game
// is here so far: New Game (after a 1 s switch effect the saved progress is
// deleted and the level "World" loads with the new-game jump state), the
// options window and the exit. The screen's buttons call these by name from
// their onClick lists (the template wires them).

#include "game/ui/VeskScene.h"

class MenuScene : public VeskScene {
public:
    void ClickStartGame();
    // After the switch effect: delete the progress, mark game data, load "World".
    void StartNewGame();
    void ClickOption();
    // Asks the phone's native activity to exit (the desktop quits).
    void ClickExit();
};
