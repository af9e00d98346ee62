#pragma once
// Hero: marks the scroll anchor of the streamed level (named and tagged "Hero"),
// the object that moves while the panels stand still and that the camera
// follows. Instance is the last Hero that became ready.

#include "game/core/BaseObject.h"

class Hero : public BaseObject {
public:
    eng::Ref<eng::Transform> heroTransform;

    static Hero* Instance() { return instance.Get(); }
    void OnReadyAwake() override;

private:
    static inline eng::Ref<Hero> instance;
};
