#pragma once
// TweenPosAdapter: before its first frame, rewrites the ends of its object's
// position tweens of two groups to fit the screen height H (pixels): group
// moveUpID runs from (0, 0.15 H - H, 0) up by moveOffset, group moveDownID the
// same way back down. Other tweens are left alone.

#include "game/core/BaseObject.h"

#include <cstdint>

class TweenPosAdapter : public BaseObject {
public:
    int32_t moveUpID = 0;
    int32_t moveDownID = 0;
    float moveOffset = 250;

    void OnStart() override;
};
