#pragma once
// TriggerOnStart: turns its triggers on at its first frame.

#include "game/core/BaseObject.h"

#include <vector>

class TriggerObject;

class TriggerOnStart : public BaseObject {
public:
    std::vector<eng::Ref<TriggerObject>> triggers;

    void OnStart() override;
};
