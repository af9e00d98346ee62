#pragma once
// Lumivex_Drawing_Manga_Flash: camera filter, manga speed-line flash; shown and hidden at once.

#include "game/effects/LumivexFilter.h"

class Lumivex_Drawing_Manga_Flash : public LumivexFilter {
public:
    float Size = 1;
    float Speed = 5;
    float PosX = 0.5;
    float PosY = 0.5;
    float Intensity = 1;
};
