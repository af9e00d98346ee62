/*
 * Enables or disables a list of behaviours with the trigger. Both handlers pass through SetEnable,
 * which writes the given value to each present entry and does not remember earlier states, so off
 * forces the opposite value instead of restoring what was there.
 */
#include "game/level/scripting/EnableTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void EnableTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    SetEnable(enable);
}

void EnableTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    // With the default enable of false, on disables the scripts and off enables them.
    SetEnable(!enable);
}

void EnableTrigger::SetEnable(bool value) {
    for (const auto& r : scripts) {
        // An empty entry does not stop the loop; the entries after it are still set.
        if (eng::Behaviour* b = r.Get()) b->SetEnabled(value);
        else level::WarnOnce(warnedAbsent, this, "EnableTrigger", "an entry of scripts is empty; skipped");
    }
}

ENG_REGISTER(EnableTrigger) {
    eng::Reg<EnableTrigger, TriggerObject>("EnableTrigger")
        .Field("scripts", &EnableTrigger::scripts)
        .Field("enable", &EnableTrigger::enable)
        .Method("SetEnable", &EnableTrigger::SetEnable)
        .Method("TurnOnHandle", &EnableTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &EnableTrigger::TurnOffHandle);
}
