#pragma once
// Lumivex_TV_Old_Movie: camera filter, old film with black top and bottom
// borders; shown and hidden at once. Border strengths are clamped to 0..1.

#include "game/effects/LumivexFilter.h"

class Lumivex_TV_Old_Movie : public LumivexFilter {
public:
    float Distortion = 1;
    float TopBorder = 1;
    float BottomBorder = 0;
    float topBorderValue = 0;
    float bottomBorderValue = 0;

    void SetTopBorder(float value);
    void SetBottomBorder(float value);

    void OnStart() override;
};
