#pragma once
// TakeTurnsTurnOn: OpenTrigger alternates controlTrigger on, off, on, ... while
// canUpdateTrigger holds. With needPassGame that is whether the game was
// finished once (read, and stored, at each look).
// Without controlTrigger it logs once; the turn still advances.

#include "game/core/BaseObject.h"
#include "game/level/scripting/TriggerObject.h"

class TakeTurnsTurnOn : public BaseObject {
public:
    eng::Ref<TriggerObject> controlTrigger;
    bool needPassGame = false;
    int count = 0;  // state

    bool canUpdateTrigger();
    void OpenTrigger();

private:
    bool canUpdate = true;
    bool warnedNoTarget = false;
};
