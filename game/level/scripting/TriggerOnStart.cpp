/*
 * Hands its list to VeskTool::TurnTriggers from OnStart, after the base start and without any
 * readiness check.
 */
#include "game/level/scripting/TriggerOnStart.h"

#include "game/core/VeskTool.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void TriggerOnStart::OnStart() {
    BaseObject::OnStart();
    VeskTool::TurnTriggers(triggers, true);
}

ENG_REGISTER(TriggerOnStart) {
    eng::Reg<TriggerOnStart, BaseObject>("TriggerOnStart").Field("triggers", &TriggerOnStart::triggers);
}
