/*
 * Switches the filter at once through the base class and mirrors the flag in a field of its own.
 */
#include "game/effects/Lumivex_Distortion_Dream2.h"

#include "engine/reflect/Reg.h"

void Lumivex_Distortion_Dream2::SetShowEffect(bool show) {
    LumivexFilter::SetShowEffect(show);
    // Repeats isShow, so the two flags agree after each call.
    isShowEffect = show;
}

ENG_REGISTER(Lumivex_Distortion_Dream2) {
    eng::Reg<Lumivex_Distortion_Dream2, LumivexFilter>("Lumivex_Distortion_Dream2")
        .Field("Speed", &Lumivex_Distortion_Dream2::Speed)
        .Field("Distortion", &Lumivex_Distortion_Dream2::Distortion)
        .Field("isShowEffect", &Lumivex_Distortion_Dream2::isShowEffect);
}
