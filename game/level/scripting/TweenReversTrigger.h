#pragma once
// TweenReversTrigger: on plays each tween forward (backward with isReverse), off the other way.

#include "game/level/scripting/TriggerObject.h"
#include "game/tween/VeskTweener.h"

#include <vector>

class TweenReversTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<VeskTweener>> tweeners;
    bool isReverse = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
