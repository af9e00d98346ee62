/*
 * Runs a cover fade as a transition by handing Finished to the fade as its completion, so the
 * callback kept by the base class runs when the fade ends.
 */
#include "game/effects/DarkSwithEffect.h"

#include "game/core/AppView.h"

#include "engine/reflect/Reg.h"

void DarkSwithEffect::OnPlayHandle() {
    if (!AppView::HasManager()) {
        eng::Log::Warning("DarkSwithEffect: no VeskManager to fade the screen; finishing at once", this);
        // Without this call, whoever waits for the play's callback would never hear from it.
        Finished();
        return;
    }
    if (toDark) AppView::LightToDark(effectDuration, ENG_BIND(Finished));
    else AppView::DarkToLight(effectDuration, ENG_BIND(Finished));
}

void DarkSwithEffect::OnStopHandle() {
    AppView::StopDarkEffect();
}

ENG_REGISTER(DarkSwithEffect) {
    eng::Reg<DarkSwithEffect, BaseVeskEffect>("DarkSwithEffect")
        .Field("effectDuration", &DarkSwithEffect::effectDuration)
        .Field("toDark", &DarkSwithEffect::toDark);
}
