/*
 * Starts the drops at strength 0 and registers Fade and Speed.
 */
#include "game/effects/Lumivex_Rain_RainFX.h"

#include "engine/reflect/Reg.h"

void Lumivex_Rain_RainFX::OnStart() {
    LumivexFadeFilter::OnStart();
    // Without this, a first show would fade down from 1 to 0.3.
    Fade = 0;
}

ENG_REGISTER(Lumivex_Rain_RainFX) {
    eng::Reg<Lumivex_Rain_RainFX, LumivexFadeFilter>("Lumivex_Rain_RainFX")
        .Field("Fade", &Lumivex_Rain_RainFX::Fade)
        .Field("Speed", &Lumivex_Rain_RainFX::Speed);
}
