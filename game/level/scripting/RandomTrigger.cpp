/*
 * Passes its on-action to a single randomly drawn trigger; its off-action is not passed on to the
 * entries.
 */
#include "game/level/scripting/RandomTrigger.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

void RandomTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (triggers.empty()) return;
    // The upper bound is exclusive, so three entries give 0, 1 or 2.
    const int i = eng::Random::Range(0, (int)triggers.size());
    if (i < 0 || i >= (int)triggers.size()) return;
    if (TriggerObject* t = triggers[i].Get()) t->TurnOn();
}

ENG_REGISTER(RandomTrigger) {
    eng::Reg<RandomTrigger, TriggerObject>("RandomTrigger")
        .Field("triggers", &RandomTrigger::triggers)
        .Method("TurnOnHandle", &RandomTrigger::TurnOnHandle);
}
