/*
 * Registers the landscape rain filter's settings by name and resets its Fade to 0 when it starts,
 * after the base class's own start step.
 */
#include "game/effects/Lumivex_Atmosphere_Rain_Pro_Landscape.h"

#include "engine/reflect/Reg.h"

void Lumivex_Atmosphere_Rain_Pro_Landscape::OnStart() {
    LumivexFadeFilter::OnStart();
    // A Fade set before this point does not survive the start; the other registered settings are
    // not touched here.
    Fade = 0;
}

ENG_REGISTER(Lumivex_Atmosphere_Rain_Pro_Landscape) {
    eng::Reg<Lumivex_Atmosphere_Rain_Pro_Landscape, LumivexFadeFilter>("Lumivex_Atmosphere_Rain_Pro_Landscape")
        .Field("Fade", &Lumivex_Atmosphere_Rain_Pro_Landscape::Fade)
        .Field("Intensity", &Lumivex_Atmosphere_Rain_Pro_Landscape::Intensity)
        .Field("DirectionX", &Lumivex_Atmosphere_Rain_Pro_Landscape::DirectionX)
        .Field("Speed", &Lumivex_Atmosphere_Rain_Pro_Landscape::Speed)
        .Field("Size", &Lumivex_Atmosphere_Rain_Pro_Landscape::Size)
        .Field("Distortion", &Lumivex_Atmosphere_Rain_Pro_Landscape::Distortion)
        .Field("StormFlashOnOff", &Lumivex_Atmosphere_Rain_Pro_Landscape::StormFlashOnOff)
        .Field("DropOnOff", &Lumivex_Atmosphere_Rain_Pro_Landscape::DropOnOff);
}
