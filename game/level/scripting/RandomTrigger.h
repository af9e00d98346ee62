#pragma once
// RandomTrigger: its on-action turns one entry of `triggers`, drawn uniformly,
// on (nothing when the draw is absent or the list empty).

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class RandomTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<TriggerObject>> triggers;

    void TurnOnHandle() override;
};
