/*
 * Chooses between two callback lists by asking another trigger whether it is busy.
 */
#include "game/level/scripting/TriggerByBusy.h"

#include "game/level/scripting/LevelLog.h"
#include "game/level/scripting/BusyTrigger.h"

#include "engine/reflect/Reg.h"

void TriggerByBusy::OnAwake() {
    TriggerObject::OnAwake();
    // hasTurnOn stays set after a run, so without this flag CanTurnOn would refuse the next TurnOn
    // until a turn-off.
    multiTurnOn = true;
}

void TriggerByBusy::TurnOnHandle() {
    hasTurnOn = true;
    BusyTrigger* busy = busyTrigger.Get();
    if (!busy) {
        level::WarnOnce(warnedNoBusy, this, "TriggerByBusy", "no busyTrigger; nothing runs");
        return;
    }
    // The busy state is read when the handle runs, so after any turnOnDelay, not when TurnOn was
    // called.
    EventDelegate::Execute(busy->IsBusy() ? afterHandles : beforeHandles);
}

ENG_REGISTER(TriggerByBusy) {
    eng::Reg<TriggerByBusy, TriggerObject>("TriggerByBusy")
        .Field("busyTrigger", &TriggerByBusy::busyTrigger)
        .Field("beforeHandles", &TriggerByBusy::beforeHandles)
        .Field("afterHandles", &TriggerByBusy::afterHandles)
        .Method("TurnOnHandle", &TriggerByBusy::TurnOnHandle);
}
