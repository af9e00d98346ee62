/*
 * Switching on runs the base trigger first and then resets the linked puzzle through the virtual
 * ResetGame. The warned flag keeps the missing-link warning to one per trigger.
 */
#include "game/minigames/ResetGameTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void ResetGameTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (BaseMiniGame* g = gameControl.Get()) g->ResetGame();
    else level::WarnOnce(warned, this, "ResetGameTrigger", "no gameControl; nothing is reset");
}

ENG_REGISTER(ResetGameTrigger) {
    eng::Reg<ResetGameTrigger, TriggerObject>("ResetGameTrigger")
        .Field("gameControl", &ResetGameTrigger::gameControl)
        .Method("TurnOnHandle", &ResetGameTrigger::TurnOnHandle);
}
