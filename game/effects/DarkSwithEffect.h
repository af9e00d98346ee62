#pragma once
// DarkSwithEffect: a quick fade of the full-screen cover (through the
// application manager's fades) to dark, or to light when toDark is false. It
// finishes when the fade does; stopping it freezes the cover where it is.

#include "game/effects/BaseVeskEffect.h"

class DarkSwithEffect : public BaseVeskEffect {
public:
    float effectDuration = 0.2f;  // seconds
    bool toDark = true;

protected:
    // Without an application manager the effect finishes at once, with a warning.
    void OnPlayHandle() override;
    void OnStopHandle() override;
};
