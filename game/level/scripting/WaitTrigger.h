#pragma once
// WaitTrigger: its on-action waits (`delay`, or a uniform draw in
// [delayMin, delayMax] with randomWait) and then turns `triggers` on through the
// delayed call "DoTrigger". Turning off, turning on again or disabling the
// component cancels the pending call, so a new wait starts from zero.

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class WaitTrigger : public TriggerObject {
public:
    float delay = 1;
    bool randomWait = false;
    float delayMin = 1;
    float delayMax = 2;
    std::vector<eng::Ref<TriggerObject>> triggers;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnDisable() override;
    void DoTrigger();
};
