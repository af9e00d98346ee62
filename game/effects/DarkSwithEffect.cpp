#include "game/effects/DarkSwithEffect.h"

#include "game/core/VeskManager.h"

#include "engine/reflect/Reg.h"

void DarkSwithEffect::OnPlayHandle() {
    VeskManager* manager = VeskManager::Current();
    if (!manager) {
        eng::Log::Warning("DarkSwithEffect: no VeskManager to fade the screen; finishing at once", this);
        Finished();
        return;
    }
    if (toDark) manager->LightToDark(effectDuration, ENG_BIND(Finished));
    else manager->DarkToLight(effectDuration, ENG_BIND(Finished));
}

void DarkSwithEffect::OnStopHandle() {
    if (VeskManager* manager = VeskManager::Current()) manager->StopDarkEffect();
}

ENG_REGISTER(DarkSwithEffect) {
    eng::Reg<DarkSwithEffect, BaseVeskEffect>("DarkSwithEffect")
        .Field("effectDuration", &DarkSwithEffect::effectDuration)
        .Field("toDark", &DarkSwithEffect::toDark);
}
