#pragma once
// PullMotion: as MarchintoMotion, but with the ends taken from the target's
// world position (still written as the local position), plus JumpMotion's x
// scale settling from 1.5 to 1 (MoveIn) or back (MoveOut).

#include "game/core/VeskDirection.h"
#include "game/tween/SimpleMotion.h"

class PullMotion : public SimpleMotion {
public:
    MotionType motionType = MotionType::MoveIn;
    VeskDirection fromDirection = VeskDirection::left;

protected:
    void OnInitEffectHandle() override;
};
