#pragma once
// Lumivex_Rain_RainFX: camera filter, drops running down the glass; SetShowEffect fades Fade
// towards 0.3 (shown) or 0.0 (hidden).
// The filter switches itself on before a show and off when a hide fade ends;
// its strength starts at 0 before the first frame.

#include "game/effects/LumivexFadeFilter.h"

class Lumivex_Rain_RainFX : public LumivexFadeFilter {
public:
    float Fade = 1;
    float Speed = 1;
    void OnStart() override;

protected:
    float& Strength() override { return Fade; }
    float ShowValue() const override { return 0.3f; }
    float HideValue() const override { return 0.0f; }
    bool SwitchesItself() const override { return true; }
};
