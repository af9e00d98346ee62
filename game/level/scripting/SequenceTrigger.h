#pragma once
// SequenceTrigger: each accepted TurnOn turns the next entry of `triggers` on
// (absent entries are skipped, the step still counts). Once every entry has had
// its turn, TurnOn is refused until ResetData.

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class SequenceTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<TriggerObject>> triggers;
    int curIndex = 0;  // state: the entry the next TurnOn turns on

    void TurnOnHandle() override;
    bool CanTurnOn() const override;
    // Turns entry index on when it exists and is present; out of range logs once.
    void DoTrigger(int index);
    // Turns the sequence itself off.
    void Finish();
    void ResetData() { curIndex = 0; }
    int TriggerCount() const { return (int)triggers.size(); }

private:
    bool warnedIndex = false;
};
