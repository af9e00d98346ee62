#pragma once
// Lumivex_Atmosphere_Rain_Pro: camera filter, heavy rain, portrait; SetShowEffect fades Fade
// towards 1.0 (shown) or 0.0 (hidden).
// The filter switches itself on before a show and off when a hide fade ends;
// its strength starts at 0 before the first frame.

#include "game/effects/LumivexFadeFilter.h"

class Lumivex_Atmosphere_Rain_Pro : public LumivexFadeFilter {
public:
    float Fade = 1;
    float Intensity = 0.5;
    float DirectionX = 0.12;
    float Speed = 0.275;
    float Size = 1.5;
    float Distortion = 0.025;
    float StormFlashOnOff = 1;
    float DropOnOff = 1;
    void OnStart() override;

protected:
    float& Strength() override { return Fade; }
    float ShowValue() const override { return 1.0f; }
    float HideValue() const override { return 0.0f; }
    bool SwitchesItself() const override { return true; }
};
