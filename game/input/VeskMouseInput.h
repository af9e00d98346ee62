#pragma once
// VeskMouseInput: the finger source of mouse buttons (finger i is button i: 0
// primary, 1 secondary, 2 middle). A held button is Stationary while the mouse
// is less than 1 pixel from the finger's position, else Moved.

#include "game/input/BaseVeskFingerInput.h"

class VeskMouseInput : public BaseVeskFingerInput {
public:
    int MaxFingers() const override { return 3; }
    eng::Vector2 GetFingerPosition(const VeskFinger& finger) override;
    FingerPhase GetFingerPhase(const VeskFinger& finger) override;
};
