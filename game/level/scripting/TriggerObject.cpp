/*
 * Implements the two-stage switch that the other triggers build on: the logical state changes at
 * once, the action follows directly or as a delayed call. TurnOn and TurnOff share isTurnOn and
 * the pending calls, so the latest accepted switch replaces whatever was waiting.
 */
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void TriggerObject::TurnOn() {
    if (!CanTurnOn()) return;
    ReadyTurnOn();
    // Set before the handle can run, so a handle that switches this same trigger meets the new
    // state; ReadyTurnOn above still sees the old one.
    isTurnOn = true;
    DeleteInvokes();
    const float delay = TurnOnDelay();
    if (delay > 0) Invoke("TurnOnHandle", delay);
    else TurnOnHandle();
}

void TriggerObject::TurnOff() {
    if (!CanTurnOff()) return;
    ReadyTurnOff();
    isTurnOn = false;
    // With a turnOnDelay of 2, a TurnOff after 1 second drops the waiting on-action, which then
    // never runs.
    DeleteInvokes();
    const float delay = TurnOffDelay();
    if (delay > 0) Invoke("TurnOffHandle", delay);
    else TurnOffHandle();
}

void TriggerObject::Flip() {
    // Follows isTurnOn, not hasTurnOn, so a flip during a delayed turn-on asks for a turn-off.
    if (isTurnOn) TurnOff();
    else TurnOn();
}

void TriggerObject::DeleteInvokes() {
    CancelInvoke("TurnOnHandle");
    CancelInvoke("TurnOffHandle");
}

ENG_REGISTER(TriggerObject) {
    eng::Reg<TriggerObject, BaseObject>("TriggerObject")
        .Field("turnOnDelay", &TriggerObject::turnOnDelay)
        .Field("turnOffDelay", &TriggerObject::turnOffDelay)
        .Field("multiTurnOn", &TriggerObject::multiTurnOn)
        .Field("multiTurnOff", &TriggerObject::multiTurnOff)
        .Property("isTurnOn", &TriggerObject::IsTurnOn)
        .Property("hasTurnOn", &TriggerObject::HasTurnOn)
        .Method("TurnOn", &TriggerObject::TurnOn)
        .Method("TurnOff", &TriggerObject::TurnOff)
        .Property("CanTurnOn", &TriggerObject::CanTurnOn)
        .Property("CanTurnOff", &TriggerObject::CanTurnOff)
        .Property("TurnOnDelay", &TriggerObject::TurnOnDelay)
        .Property("TurnOffDelay", &TriggerObject::TurnOffDelay)
        .Method("Flip", &TriggerObject::Flip)
        .Method("DeleteInvokes", &TriggerObject::DeleteInvokes)
        .Method("TurnOnHandle", &TriggerObject::TurnOnHandle)
        .Method("TurnOffHandle", &TriggerObject::TurnOffHandle);
}
