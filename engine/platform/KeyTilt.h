#pragma once
// The desktop's accelerometer: the arrow keys tilt the phone. With no arrow
// held the reading rests at (0, -1, 0), a phone held upright. Held arrows point
// gravity their way, diagonals included: Left (-1, 0, 0), Right (1, 0, 0),
// Up (0, 1, 0), Down (0, -1, 0), Left+Up (-0.71, 0.71, 0). The reading moves
// toward that target at kSpeed units per second, so a tap nudges and a hold
// tilts all the way within half a second; released, it eases back to rest.

#include "engine/core/Math.h"

namespace eng {

class KeyTilt {
public:
    static constexpr float kSpeed = 4;  // units of gravity per second

    enum class Arrow { Left, Right, Up, Down };
    void SetHeld(Arrow a, bool held);
    // Lets go of every arrow (focus lost: key-up events will not come).
    void ReleaseAll();

    // Moves the reading by dt seconds; true when it changed.
    bool Update(double dt);
    Vector3 Reading() const { return reading; }
    Vector3 Target() const;

private:
    bool held[4] = {false, false, false, false};
    Vector3 reading{0, -1, 0};
};

} // namespace eng
