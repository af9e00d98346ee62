/*
 * Registers the faded strength together with both of its ends, which are fields here rather than
 * constants.
 */
#include "game/effects/Lumivex_AAA_Blood_Hit.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(Lumivex_AAA_Blood_Hit) {
    eng::Reg<Lumivex_AAA_Blood_Hit, LumivexFadeFilter>("Lumivex_AAA_Blood_Hit")
        .Field("Hit_Full", &Lumivex_AAA_Blood_Hit::Hit_Full)
        .Field("showValue", &Lumivex_AAA_Blood_Hit::showValue)
        .Field("closeValue", &Lumivex_AAA_Blood_Hit::closeValue);
}
