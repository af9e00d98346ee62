#pragma once
// Lumivex_TV_Artefact: camera filter, television artefacts; shown and hidden at once.

#include "game/effects/LumivexFilter.h"

class Lumivex_TV_Artefact : public LumivexFilter {
public:
    float Colorisation = 1;
    float Parasite = 1;
    float Noise = 1;
    float Fade = 1;
};
