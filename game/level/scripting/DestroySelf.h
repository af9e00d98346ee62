#pragma once
// DestroySelf: DelayDestroy destroys the target (its own object when empty,
// remembered in `target`) delayTime scaled seconds later.

#include "game/core/BaseObject.h"

class DestroySelf : public BaseObject {
public:
    float delayTime = 0;  // seconds
    eng::Ref<eng::SceneObject> target;

    void DelayDestroy();
};
