#pragma once
// MenuScene: the main menu screen. Only the road from the menu into the game
// is here so far: New Game (after a 1 s switch effect the saved progress is
// deleted and the level "World" loads with the new-game jump state), the
// options window and the exit, and Continue (the level saved when it was
// clicked, after the same 1 s effect, with the continue jump state; the button
// shows only once "HasData" is set). The screen's buttons call these by name from
// their onClick lists (the template wires them).

#include "game/ui/VeskScene.h"

#include "engine/core/Ref.h"

#include <string>

class MenuScene : public VeskScene {
public:
    // The continue button, shown while there is a saved game (HasData).
    eng::Ref<eng::SceneObject> continueButton;

    void ClickStartGame();
    void ClickContinueGame();
    // After the switch effect: load the level read at the click.
    void ContinueGame();
    // After the switch effect: delete the progress, mark game data, load "World".
    void StartNewGame();
    void ClickOption();
    // Asks the phone's native activity to exit (the desktop quits).
    void ClickExit();

    void OnShowIng(const Args& arg) override;

private:
    std::string continueLevel;
};
