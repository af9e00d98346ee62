#pragma once
// TriggerSwitcher: SwitchTrigger flips controlTrigger (nothing when it is missing).

#include "game/core/BaseObject.h"

class TriggerObject;

class TriggerSwitcher : public BaseObject {
public:
    eng::Ref<TriggerObject> controlTrigger;

    void SwitchTrigger();
};
