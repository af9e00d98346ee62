/*
 * Runs a callback list from an on-action that can be repeated without a turn-off in between.
 */
#include "game/level/scripting/VeskMessage.h"

#include "engine/reflect/Reg.h"

void VeskMessage::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void VeskMessage::TurnOnHandle() {
    // The base goes first, so callbacks that read hasTurnOn already see true.
    TriggerObject::TurnOnHandle();
    EventDelegate::Execute(handles);
}

ENG_REGISTER(VeskMessage) {
    eng::Reg<VeskMessage, TriggerObject>("VeskMessage")
        .Field("handles", &VeskMessage::handles)
        .Method("TurnOnHandle", &VeskMessage::TurnOnHandle);
}
