#pragma once
// TriggerByTriggers: its on-action turns `triggers` on only when none of
// `conditions` is on (an empty list counts as none). Absent conditions are
// skipped with one warning naming the object.

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class TriggerByTriggers : public TriggerObject {
public:
    std::vector<eng::Ref<TriggerObject>> conditions;
    std::vector<eng::Ref<TriggerObject>> triggers;

    void TurnOnHandle() override;

private:
    bool warnedAbsent = false;
};
