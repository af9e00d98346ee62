#pragma once
// PlayTriggers: switches `triggers` with itself (on with on, off with off;
// swapped with reverse), any number of times (both multi flags are set when
// created). With autoTurnOff each on-action (re)starts a wait of autoDelayTime
// after which the full TurnOff runs, by the delayed call "TurnOff".

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class PlayTriggers : public TriggerObject {
public:
    std::vector<eng::Ref<TriggerObject>> triggers;
    bool reverse = false;
    bool autoTurnOff = false;
    float autoDelayTime = 1;

    void OnAwake() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
