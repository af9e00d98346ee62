#pragma once
// Lumivex_Distortion_Dream2: camera filter, dream-wave distortion; shown and hidden at once.

#include "game/effects/LumivexFilter.h"

class Lumivex_Distortion_Dream2 : public LumivexFilter {
public:
    float Speed = 5;
    float Distortion = 6;
    bool isShowEffect = false;  // drawn while set

    void SetShowEffect(bool show) override;
};
