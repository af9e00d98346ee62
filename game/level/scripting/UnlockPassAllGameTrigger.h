#pragma once
// UnlockPassAllGameTrigger: its on-action marks unlockLevel passed and the game
// as finished once (the change event is raised).

#include "game/level/scripting/LevelName.h"
#include "game/level/scripting/TriggerObject.h"

class UnlockPassAllGameTrigger : public TriggerObject {
public:
    LevelName unlockLevel;

    void TurnOnHandle() override;
};
