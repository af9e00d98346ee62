/*
 * Moves one transform under another when the trigger turns on. There is no off handler here, so
 * the old parent is neither remembered nor restored.
 */
#include "game/level/scripting/ChangeParentTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void ChangeParentTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    eng::Transform* t = target.Get();
    eng::Transform* p = newParent.Get();
    if (!t || !p) {
        // The target is tested first, so when both are absent the message names the target. The
        // shared flag allows one warning in total.
        level::WarnOnce(warned, this, "ChangeParentTrigger", t ? "no newParent; nothing moves" : "no target; nothing moves");
        return;
    }
    // The second argument asks to keep the world placement. With setPositionZero the local values
    // carry over instead, so the object may jump on screen.
    t->SetParent(p, !setPositionZero);
}

ENG_REGISTER(ChangeParentTrigger) {
    eng::Reg<ChangeParentTrigger, TriggerObject>("ChangeParentTrigger")
        .Field("target", &ChangeParentTrigger::target)
        .Field("newParent", &ChangeParentTrigger::newParent)
        .Field("setPositionZero", &ChangeParentTrigger::setPositionZero)
        .Method("TurnOnHandle", &ChangeParentTrigger::TurnOnHandle);
}
