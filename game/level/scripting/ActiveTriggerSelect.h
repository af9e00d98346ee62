#pragma once
// ActiveTriggerSelect: as ActiveTrigger, but the own-object fallback for an empty
// target is taken anew at each switch (never stored).
// Switches any number of times.

#include "game/level/scripting/TriggerObject.h"

class ActiveTriggerSelect : public TriggerObject {
public:
    bool show = true;
    eng::Ref<eng::SceneObject> target;  // empty: its own object

    void OnAwake() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    virtual void SetShow(bool isShow);
};
