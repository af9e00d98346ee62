/*
 * Mirrors the trigger's on/off state in a flag that other scripts can poll through IsBusy. The
 * flag changes after the base handler has returned, so code run by the base still sees the old
 * value.
 */
#include "game/level/scripting/BusyTrigger.h"

#include "engine/reflect/Reg.h"

void BusyTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    isBusy = true;
}

void BusyTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    isBusy = false;
}

ENG_REGISTER(BusyTrigger) {
    eng::Reg<BusyTrigger, TriggerObject>("BusyTrigger")
        .Field("isBusy", &BusyTrigger::isBusy)
        .Property("IsBusy", &BusyTrigger::IsBusy)
        .Method("TurnOnHandle", &BusyTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &BusyTrigger::TurnOffHandle);
}
