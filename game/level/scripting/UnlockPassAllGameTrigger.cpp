/*
 * Writes two pieces of progress to UserData when its on-action runs.
 */
#include "game/level/scripting/UnlockPassAllGameTrigger.h"

#include "game/data/UserData.h"

#include "engine/reflect/Reg.h"

void UnlockPassAllGameTrigger::TurnOnHandle() {
    // Without multiTurnOn this blocks a second TurnOn until the off-action has cleared it, so the
    // writes are not repeated.
    hasTurnOn = true;
    UserData::UnlockPassLevel(unlockLevel.Level());
    UserData::SetIsPassGame(true);
}

ENG_REGISTER(UnlockPassAllGameTrigger) {
    eng::Reg<UnlockPassAllGameTrigger, TriggerObject>("UnlockPassAllGameTrigger")
        .Field("unlockLevel", &UnlockPassAllGameTrigger::unlockLevel)
        .Method("TurnOnHandle", &UnlockPassAllGameTrigger::TurnOnHandle);
}
