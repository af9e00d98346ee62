/*
 * Registers four settings; Fade is a plain field here, not a faded strength, because the base is
 * LumivexFilter.
 */
#include "game/effects/Lumivex_TV_Artefact.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(Lumivex_TV_Artefact) {
    eng::Reg<Lumivex_TV_Artefact, LumivexFilter>("Lumivex_TV_Artefact")
        .Field("Colorisation", &Lumivex_TV_Artefact::Colorisation)
        .Field("Parasite", &Lumivex_TV_Artefact::Parasite)
        .Field("Noise", &Lumivex_TV_Artefact::Noise)
        .Field("Fade", &Lumivex_TV_Artefact::Fade);
}
