#pragma once
// BusyTrigger: marks that something is running (isBusy while on), for TriggerByBusy.

#include "game/level/scripting/TriggerObject.h"

class BusyTrigger : public TriggerObject {
public:
    bool isBusy = false;

    bool IsBusy() const { return isBusy; }
    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
