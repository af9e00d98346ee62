/*
 * Forwards SwitchTrigger to the target's Flip, which chooses a direction from isTurnOn; the
 * target's CanTurnOn or CanTurnOff can still refuse it.
 */
#include "game/level/scripting/TriggerSwitcher.h"

#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void TriggerSwitcher::SwitchTrigger() {
    if (TriggerObject* t = controlTrigger.Get()) t->Flip();
}

ENG_REGISTER(TriggerSwitcher) {
    eng::Reg<TriggerSwitcher, BaseObject>("TriggerSwitcher")
        .Field("controlTrigger", &TriggerSwitcher::controlTrigger)
        .Method("SwitchTrigger", &TriggerSwitcher::SwitchTrigger);
}
