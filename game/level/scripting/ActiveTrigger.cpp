/*
 * Switches a single object active or inactive with the trigger. Both handlers call the base first
 * and then the virtual SetShow, so a subclass can change how the object is chosen without touching
 * the handlers.
 */
#include "game/level/scripting/ActiveTrigger.h"

#include "engine/reflect/Reg.h"

void ActiveTrigger::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void ActiveTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    SetShow(true);
}

void ActiveTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    SetShow(false);
}

void ActiveTrigger::SetShow(bool isShow) {
    eng::SceneObject* o = target.Get();
    if (!o) {
        o = GetObject();
        target = GetObject();
    }
    // The comparison makes show a polarity: with show false, on gives true == false, so inactive,
    // and off gives false == false, so active.
    if (o) o->SetActive(isShow == show);
}

ENG_REGISTER(ActiveTrigger) {
    eng::Reg<ActiveTrigger, TriggerObject>("ActiveTrigger")
        .Field("show", &ActiveTrigger::show)
        .Field("target", &ActiveTrigger::target)
        .Method("SetShow", &ActiveTrigger::SetShow)
        .Method("TurnOnHandle", &ActiveTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &ActiveTrigger::TurnOffHandle);
}
