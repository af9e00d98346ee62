#pragma once
// ActiveObjtsTrigger: on shows showTargets and hides hidenTargets; off does the
// opposite. Switches any number of times. An absent entry is logged once and skipped.

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class ActiveObjtsTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<eng::SceneObject>> showTargets;
    std::vector<eng::Ref<eng::SceneObject>> hidenTargets;

    void OnAwake() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    virtual void SetShow(bool isShow);

private:
    bool warnedAbsent = false;
};
