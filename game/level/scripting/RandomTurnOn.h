#pragma once
// RandomTurnOn: OpenTrigger turns controlTrigger on at the mustTurnOnNum-th call
// (counting from `count`, 1 at start), else on when a draw r in 0..99 is
// <= turnOnRate (a chance of turnOnRate + 1 percent) and off otherwise.
// Without controlTrigger it logs once; the count still advances.

#include "game/core/BaseObject.h"
#include "game/level/scripting/TriggerObject.h"

class RandomTurnOn : public BaseObject {
public:
    eng::Ref<TriggerObject> controlTrigger;
    int turnOnRate = 0;  // percent
    int mustTurnOnNum = 2;
    int count = 1;  // state

    void OpenTrigger();

private:
    bool warnedNoTarget = false;
};
