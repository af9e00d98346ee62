/*
 * Registers the flash's settings by name; showing and hiding come unchanged from LumivexFilter, so
 * a change to the switch there reaches this filter directly.
 */
#include "game/effects/Lumivex_Drawing_Manga_Flash.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(Lumivex_Drawing_Manga_Flash) {
    eng::Reg<Lumivex_Drawing_Manga_Flash, LumivexFilter>("Lumivex_Drawing_Manga_Flash")
        .Field("Size", &Lumivex_Drawing_Manga_Flash::Size)
        .Field("Speed", &Lumivex_Drawing_Manga_Flash::Speed)
        .Field("PosX", &Lumivex_Drawing_Manga_Flash::PosX)
        .Field("PosY", &Lumivex_Drawing_Manga_Flash::PosY)
        .Field("Intensity", &Lumivex_Drawing_Manga_Flash::Intensity);
}
