#pragma once
// TriggerByBusy: may be turned on any number of times (multiTurnOn set when
// created); each on-action runs afterHandles while busyTrigger is busy, else
// beforeHandles. Without a busyTrigger it warns once, naming the object, and runs
// neither list.

#include "game/core/EventDelegate.h"
#include "game/level/scripting/TriggerObject.h"

class BusyTrigger;

class TriggerByBusy : public TriggerObject {
public:
    eng::Ref<BusyTrigger> busyTrigger;
    EventDelegate::List beforeHandles;
    EventDelegate::List afterHandles;

    void OnAwake() override;
    void TurnOnHandle() override;

private:
    bool warnedNoBusy = false;
};
