#pragma once
// ForceFixPos: every frame the target stands at the scroll anchor's world
// position (Hero.Instance's heroTransform); without an anchor it stays put.

#include "game/core/BaseObject.h"

class ForceFixPos : public BaseObject {
public:
    eng::Ref<eng::Transform> target;

    void Update() override;
};
