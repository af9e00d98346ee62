#pragma once
// MarchintoMotion: the target marches in from off-screen to its own local
// (x, y) (MoveIn), or out to off-screen (MoveOut). With W and H the screen size
// in pixels the off-screen point is (-W, y) from the left, (W, y) from the
// right, (x, H) from above, (x, -H) from below, and (x, y) for none.

#include "game/core/VeskDirection.h"
#include "game/tween/SimpleMotion.h"

#include "engine/core/Math.h"

class MarchintoMotion : public SimpleMotion {
public:
    MotionType motionType = MotionType::MoveIn;
    VeskDirection fromDirection = VeskDirection::left;

    // The off-screen point beside `home` in that direction (z 0).
    static eng::Vector3 OffScreenPoint(VeskDirection dir, eng::Vector3 home);

protected:
    void OnInitEffectHandle() override;
};
