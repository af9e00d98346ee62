/*
 * Replaces just the SetShow step of ActiveTrigger; the inherited on and off handlers reach it
 * through virtual dispatch.
 */
#include "game/level/scripting/ActiveTriggerSelect.h"

#include "engine/reflect/Reg.h"

void ActiveTriggerSelect::SetShow(bool isShow) {
    eng::SceneObject* o = target.Get();
    if (!o) o = GetObject();
    if (o) o->SetActive(isShow == show);
}

ENG_REGISTER(ActiveTriggerSelect) {
    eng::Reg<ActiveTriggerSelect, ActiveTrigger>("ActiveTriggerSelect").Method("SetShow", &ActiveTriggerSelect::SetShow);
}
