#pragma once
// TweenScaleAdapter: before its first frame, rewrites the ends of its object's
// scale tweens of two groups: group scaleBigID grows from nothing to 0.8, group
// scaleSmallID shrinks from 0.8 to nothing. Other tweens are left alone.

#include "game/core/BaseObject.h"

#include <cstdint>

class TweenScaleAdapter : public BaseObject {
public:
    int32_t scaleBigID = 0;
    int32_t scaleSmallID = 0;

    void OnStart() override;
};
