/*
 * Adds a second, separately named delay between this trigger's on-action and the switching of its
 * list.
 */
#include "game/level/scripting/WaitTrigger.h"

#include "game/core/VeskTool.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

void WaitTrigger::TurnOnHandle() {
    hasTurnOn = true;
    // DeleteInvokes cancels only the two handle calls, so the wait needs its own cancel or two
    // would run side by side.
    CancelInvoke("DoTrigger");
    // This wait comes on top of turnOnDelay: 1 second there and a delay of 2 give 3 in all.
    const float wait = randomWait ? eng::Random::Range(delayMin, delayMax) : delay;
    Invoke("DoTrigger", wait);
}

void WaitTrigger::TurnOffHandle() {
    hasTurnOn = false;
    CancelInvoke("DoTrigger");
}

void WaitTrigger::OnDisable() {
    TriggerObject::OnDisable();
    // Only the wait is dropped; hasTurnOn is not reset here.
    CancelInvoke("DoTrigger");
}

void WaitTrigger::DoTrigger() { VeskTool::TurnTriggers(triggers, true); }

ENG_REGISTER(WaitTrigger) {
    eng::Reg<WaitTrigger, TriggerObject>("WaitTrigger")
        .Field("delay", &WaitTrigger::delay)
        .Field("randomWait", &WaitTrigger::randomWait)
        .Field("delayMin", &WaitTrigger::delayMin)
        .Field("delayMax", &WaitTrigger::delayMax)
        .Field("triggers", &WaitTrigger::triggers)
        .Method("DoTrigger", &WaitTrigger::DoTrigger)
        .Method("TurnOnHandle", &WaitTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &WaitTrigger::TurnOffHandle);
}
