#pragma once
// Lumivex_VHS_Tracking: camera filter, video-tracking noise; SetShowEffect fades Tracking
// towards 0.2 (shown) or 0.0 (hidden).
// Its enabled state follows the flag at once; the noise strength fades.

#include "game/effects/LumivexFadeFilter.h"

class Lumivex_VHS_Tracking : public LumivexFadeFilter {
public:
    float Tracking = 1;

protected:
    void BeforeFade(bool show) override { SetEnabled(show); }
    float& Strength() override { return Tracking; }
    float ShowValue() const override { return 0.2f; }
    float HideValue() const override { return 0.0f; }
};
