/*
 * Hands its list to VeskTool::TurnTriggers from OnAwake after asking AppView::IsReady once; a
 * negative answer leaves the triggers untouched.
 */
#include "game/level/scripting/TriggerOnAwake.h"

#include "game/core/AppView.h"
#include "game/core/VeskTool.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void TriggerOnAwake::OnAwake() {
    BaseObject::OnAwake();
    if (AppView::IsReady()) VeskTool::TurnTriggers(triggers, true);
}

ENG_REGISTER(TriggerOnAwake) {
    eng::Reg<TriggerOnAwake, BaseObject>("TriggerOnAwake").Field("triggers", &TriggerOnAwake::triggers);
}
