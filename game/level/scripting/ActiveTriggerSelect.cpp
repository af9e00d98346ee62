#include "game/level/scripting/ActiveTriggerSelect.h"

#include "engine/reflect/Reg.h"

void ActiveTriggerSelect::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void ActiveTriggerSelect::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    SetShow(true);
}

void ActiveTriggerSelect::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    SetShow(false);
}

void ActiveTriggerSelect::SetShow(bool isShow) {
    eng::SceneObject* o = target.Get();
    if (!o) {
        o = GetObject();
    }
    if (o) o->SetActive(isShow == show);
}

ENG_REGISTER(ActiveTriggerSelect) {
    eng::Reg<ActiveTriggerSelect, TriggerObject>("ActiveTriggerSelect")
        .Field("show", &ActiveTriggerSelect::show)
        .Field("target", &ActiveTriggerSelect::target)
        .Method("SetShow", &ActiveTriggerSelect::SetShow)
        .Method("TurnOnHandle", &ActiveTriggerSelect::TurnOnHandle)
        .Method("TurnOffHandle", &ActiveTriggerSelect::TurnOffHandle);
}
