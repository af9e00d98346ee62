/*
 * Registers Tracking; the fade's showSpeed is registered by the LumivexFadeFilter base.
 */
#include "game/effects/Lumivex_VHS_Tracking.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(Lumivex_VHS_Tracking) {
    eng::Reg<Lumivex_VHS_Tracking, LumivexFadeFilter>("Lumivex_VHS_Tracking")
        .Field("Tracking", &Lumivex_VHS_Tracking::Tracking);
}
