/*
 * Lets callbacks be attached to a trigger as data instead of code. Each handler completes the base
 * handler before it executes its list, so the callbacks run after the base's own work for that
 * switch.
 */
#include "game/level/scripting/CustomTrigger.h"

#include "engine/reflect/Reg.h"

void CustomTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    EventDelegate::Execute(turnOnHandles);
}

void CustomTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    EventDelegate::Execute(turnOffHandles);
}

ENG_REGISTER(CustomTrigger) {
    eng::Reg<CustomTrigger, TriggerObject>("CustomTrigger")
        .Field("turnOnHandles", &CustomTrigger::turnOnHandles)
        .Field("turnOffHandles", &CustomTrigger::turnOffHandles)
        .Method("TurnOnHandle", &CustomTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &CustomTrigger::TurnOffHandle);
}
