#pragma once
// Lumivex_AAA_Blood_Hit: camera filter, blood-hit overlay; SetShowEffect fades Hit_Full
// towards showValue (shown) or closeValue (hidden).
// Its enabled state is never touched; nothing draws it yet.

#include "game/effects/LumivexFadeFilter.h"

class Lumivex_AAA_Blood_Hit : public LumivexFadeFilter {
public:
    float Hit_Full = 0;
    float showValue = 1;
    float closeValue = 0;

protected:
    float& Strength() override { return Hit_Full; }
    float ShowValue() const override { return showValue; }
    float HideValue() const override { return closeValue; }
};
