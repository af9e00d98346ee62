#pragma once
// TriggerOnAwake: turns its triggers on when created, only when the application
// manager is ready then (no later retry).

#include "game/core/BaseObject.h"

#include <vector>

class TriggerObject;

class TriggerOnAwake : public BaseObject {
public:
    std::vector<eng::Ref<TriggerObject>> triggers;

    void OnAwake() override;
};
