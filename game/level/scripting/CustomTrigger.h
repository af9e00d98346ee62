#pragma once
// CustomTrigger: runs the callback list turnOnHandles with its on-action and
// turnOffHandles with its off-action.

#include "game/core/EventDelegate.h"
#include "game/level/scripting/TriggerObject.h"

class CustomTrigger : public TriggerObject {
public:
    EventDelegate::List turnOnHandles;
    EventDelegate::List turnOffHandles;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
