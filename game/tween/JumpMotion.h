#pragma once
// JumpMotion: the target drops from the top of the screen to its own world
// (x, y) as in FallMotion, while its x scale settles from 1.5 to 1 (MoveIn); the
// other way round for MoveOut. The y scale stays the target's own.

#include "game/tween/SimpleMotion.h"

class JumpMotion : public SimpleMotion {
public:
    MotionType motionType = MotionType::MoveIn;

protected:
    void OnInitEffectHandle() override;
};
