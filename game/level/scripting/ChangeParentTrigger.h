#pragma once
// ChangeParentTrigger: on puts `target` under `newParent`, keeping its world
// placement, or with setPositionZero its local values. Off is the base only.
// A missing target or parent is logged once.

#include "game/level/scripting/TriggerObject.h"

class ChangeParentTrigger : public TriggerObject {
public:
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> newParent;
    bool setPositionZero = false;

    void TurnOnHandle() override;

private:
    bool warned = false;
};
