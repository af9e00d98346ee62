#pragma once
// ActiveTrigger: on makes the target active when `show`, inactive otherwise; off
// the opposite. An empty target means its own object, remembered in `target`.
// Switches any number of times.

#include "game/level/scripting/TriggerObject.h"

class ActiveTrigger : public TriggerObject {
public:
    bool show = true;
    eng::Ref<eng::SceneObject> target;  // empty: its own object

    void OnAwake() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    virtual void SetShow(bool isShow);
};
