#pragma once
// VeskMessage: a trigger that runs `handles` at each on-action; it switches any
// number of times (both multi flags are set when created).

#include "game/core/EventDelegate.h"
#include "game/level/scripting/TriggerObject.h"

class VeskMessage : public TriggerObject {
public:
    EventDelegate::List handles;

    void OnAwake() override;
    void TurnOnHandle() override;
};
