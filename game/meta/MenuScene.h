#pragma once
// MenuScene: the main menu screen. Only the road from the menu into the game
// is here so far: New Game (after a 1 s switch effect the saved progress is
// deleted and the level "World" loads with the new-game jump state), the
// options window and the exit. The buttons are interface buttons of the
// screen's template, wired when the screen starts.

#include "game/ui/VeskScene.h"

#include "engine/core/Ref.h"

namespace eng {
class Button;
}

class MenuScene : public VeskScene {
public:
    eng::Ref<eng::Button> newGameButton;
    eng::Ref<eng::Button> optionButton;
    eng::Ref<eng::Button> exitButton;

    void ClickNewGame();
    // After the switch effect: delete the progress, mark game data, load "World".
    void StartNewGame();
    void ClickOption();
    // Asks the phone's native activity to exit (the desktop quits).
    void ClickExit();

    void OnStart() override;
    void OnDestroy() override;

private:
    void Wire(bool on);
};
