#pragma once
// PlayTweenTrigger: plays tween groups with its switching.
//   on:  forward; with isReverse and isturnOffReverse backward; isReverse alone stops.
//   off: with isturnOffReverse backward; else with isReverse forward; else stops.
// Absent groups are skipped.

#include "game/level/scripting/TriggerObject.h"
#include "game/tween/VeskPlayTween.h"

#include <vector>

class PlayTweenTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<VeskPlayTween>> playTweens;
    bool isturnOffReverse = false;
    bool isReverse = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
