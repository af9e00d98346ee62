#pragma once
// TriggerFromLevel: at its start, turns afterTriggers on when the level played
// before this one (LevelControlModule::LastLevel) is fromLevel, else
// beforeTriggers. Without the level control module it does nothing.

#include "game/core/BaseObject.h"

#include <string>
#include <vector>

class TriggerObject;

class TriggerFromLevel : public BaseObject {
public:
    std::string fromLevel;
    std::vector<eng::Ref<TriggerObject>> beforeTriggers;
    std::vector<eng::Ref<TriggerObject>> afterTriggers;

    void OnStart() override;
};
