#pragma once
// DestoryTrigger: both switches destroy every present entry of destoryTargets
// (at the end of the frame). Switches any number of times.

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class DestoryTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<eng::SceneObject>> destoryTargets;

    void OnAwake() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    virtual void DestoryTargets();
};
