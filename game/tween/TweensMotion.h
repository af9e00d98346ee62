#pragma once
// TweensMotion: plays the tweens already placed on the target that carry its
// own tweenGroup number; it creates none.

#include "game/tween/BaseTweenMotion.h"

#include <cstdint>

class TweensMotion : public BaseTweenMotion {
public:
    int32_t tweenGroup = 0;  // the designer's group (hides the motion counter)

    int32_t TweenGroup() const override { return tweenGroup; }
};
