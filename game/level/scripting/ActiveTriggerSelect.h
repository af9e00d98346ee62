#pragma once
// ActiveTriggerSelect: as ActiveTrigger, but the own-object fallback for an
// empty target is taken anew at each switch (never stored).
// Switches any number of times.

#include "game/level/scripting/ActiveTrigger.h"

class ActiveTriggerSelect : public ActiveTrigger {
public:
    void SetShow(bool isShow) override;
};
