#pragma once
// EnableTrigger: on sets every behaviour of `scripts` enabled to `enable`, off to
// its opposite (SetEnable(value) does it directly). An absent entry is logged once.

#include "game/level/scripting/TriggerObject.h"

#include <vector>

class EnableTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<eng::Behaviour>> scripts;
    bool enable = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void SetEnable(bool value);

private:
    bool warnedAbsent = false;
};
