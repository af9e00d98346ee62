#pragma once
// VeskTouchInput: the finger source of touches (5 fingers). Each frame finger i
// takes the current touch whose finger id is i (ids of 5 and more, and negative
// ones, are ignored); without one its phase is None. The engine gives mouse,
// touches and the --input timeline as one list of touches, so this is the
// source the game uses everywhere.

#include "game/input/BaseVeskFingerInput.h"

#include "engine/input/Input.h"

#include <vector>

class VeskTouchInput : public BaseVeskFingerInput {
public:
    int MaxFingers() const override { return 5; }
    eng::Vector2 GetFingerPosition(const VeskFinger& finger) override;
    FingerPhase GetFingerPhase(const VeskFinger& finger) override;
    void OnInit() override;
    void OnPrevUpdate() override;

protected:
    // The touches of this frame (the engine's; tests script their own).
    virtual const std::vector<eng::Touch>& CurrentTouches();

private:
    const eng::Touch* TouchOf(const VeskFinger& finger) const;

    std::vector<int> fingerToTouch;  // -1: no touch
    std::vector<eng::Touch> touches;
    eng::Touch nullTouch;
};
