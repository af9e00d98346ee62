/*
 * Hands each accepted on-action to the next trigger in a list. CanTurnOn refuses once the list is
 * used up, TurnOnHandle spends one entry by advancing curIndex, and ResetData begins again from
 * the first.
 */
#include "game/level/scripting/SequenceTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

#include <string>

void SequenceTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // The handler is registered and can be called without CanTurnOn, and curIndex is a registered
    // field, so the range is checked here too, including negative values.
    if (curIndex < 0 || curIndex >= TriggerCount()) return;
    if (TriggerObject* t = triggers[curIndex].Get()) t->TurnOn();
    ++curIndex;
}

bool SequenceTrigger::CanTurnOn() const {
    // With three entries curIndex ends at 3, and the fourth TurnOn is refused.
    if (curIndex >= TriggerCount()) return false;
    return TriggerObject::CanTurnOn();
}

void SequenceTrigger::DoTrigger(int index) {
    if (index < 0 || index >= TriggerCount()) {
        level::WarnOnce(warnedIndex, this, "SequenceTrigger",
                        "DoTrigger(" + std::to_string(index) + ") is outside triggers; skipped");
        return;
    }
    // curIndex is left alone, so a direct call does not disturb the sequence.
    if (TriggerObject* t = triggers[index].Get()) t->TurnOn();
}

void SequenceTrigger::Finish() { TurnOff(); }

ENG_REGISTER(SequenceTrigger) {
    eng::Reg<SequenceTrigger, TriggerObject>("SequenceTrigger")
        .Field("triggers", &SequenceTrigger::triggers)
        .Field("curIndex", &SequenceTrigger::curIndex)
        .Property("TriggerCount", &SequenceTrigger::TriggerCount)
        .Method("DoTrigger", &SequenceTrigger::DoTrigger)
        .Method("Finish", &SequenceTrigger::Finish)
        .Method("ResetData", &SequenceTrigger::ResetData)
        .Method("TurnOnHandle", &SequenceTrigger::TurnOnHandle);
}
