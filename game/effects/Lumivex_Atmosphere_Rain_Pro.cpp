/*
 * Zeroes the faded strength at start and registers the rain's settings by name.
 */
#include "game/effects/Lumivex_Atmosphere_Rain_Pro.h"

#include "engine/reflect/Reg.h"

void Lumivex_Atmosphere_Rain_Pro::OnStart() {
    LumivexFadeFilter::OnStart();
    // Replaces the member default of 1, so that a show after this fades up from 0; from 1 it would
    // already be within 0.1 of the end and snap at once.
    Fade = 0;
}

ENG_REGISTER(Lumivex_Atmosphere_Rain_Pro) {
    eng::Reg<Lumivex_Atmosphere_Rain_Pro, LumivexFadeFilter>("Lumivex_Atmosphere_Rain_Pro")
        .Field("Fade", &Lumivex_Atmosphere_Rain_Pro::Fade)
        .Field("Intensity", &Lumivex_Atmosphere_Rain_Pro::Intensity)
        .Field("DirectionX", &Lumivex_Atmosphere_Rain_Pro::DirectionX)
        .Field("Speed", &Lumivex_Atmosphere_Rain_Pro::Speed)
        .Field("Size", &Lumivex_Atmosphere_Rain_Pro::Size)
        .Field("Distortion", &Lumivex_Atmosphere_Rain_Pro::Distortion)
        .Field("StormFlashOnOff", &Lumivex_Atmosphere_Rain_Pro::StormFlashOnOff)
        .Field("DropOnOff", &Lumivex_Atmosphere_Rain_Pro::DropOnOff);
}
