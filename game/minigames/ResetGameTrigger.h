#pragma once
// ResetGameTrigger: its on-action resets gameControl. It holds a puzzle, so it
// stands with the puzzles rather than with the other triggers. Without
// gameControl it logs once; the trigger still switches.

#include "game/level/scripting/TriggerObject.h"
#include "game/minigames/BaseMiniGame.h"

class ResetGameTrigger : public TriggerObject {
public:
    eng::Ref<BaseMiniGame> gameControl;

    void TurnOnHandle() override;

private:
    bool warned = false;
};
