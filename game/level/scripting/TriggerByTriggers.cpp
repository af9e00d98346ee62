/*
 * Gates a list of triggers behind a check that the conditions are all off, made once per
 * on-action.
 */
#include "game/level/scripting/TriggerByTriggers.h"

#include "game/core/VeskTool.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void TriggerByTriggers::TurnOnHandle() {
    // Set before the check, so a blocked run counts as run too: without multiTurnOn it takes a
    // turn-off before the conditions are looked at again.
    hasTurnOn = true;
    for (const auto& c : conditions) {
        TriggerObject* t = c.Get();
        if (!t) {
            level::WarnOnce(warnedAbsent, this, "TriggerByTriggers", "an entry of conditions is missing; it counts as off");
            continue;
        }
        // isTurnOn is set before any delay, so a condition whose handle is still pending already
        // blocks.
        if (t->IsTurnOn()) return;
    }
    VeskTool::TurnTriggers(triggers, true);
}

ENG_REGISTER(TriggerByTriggers) {
    eng::Reg<TriggerByTriggers, TriggerObject>("TriggerByTriggers")
        .Field("conditions", &TriggerByTriggers::conditions)
        .Field("triggers", &TriggerByTriggers::triggers)
        .Method("TurnOnHandle", &TriggerByTriggers::TurnOnHandle);
}
