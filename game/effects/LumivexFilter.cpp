/*
 * Gives filters the default immediate switch, which stores the flag and sets the enabled state
 * together; OpenShowEffect and CloseShowEffect reach an override through the virtual call.
 */
#include "game/effects/LumivexFilter.h"

#include "engine/reflect/Reg.h"

void LumivexFilter::SetShowEffect(bool show) {
    isShow = show;
    SetEnabled(show);
}

ENG_REGISTER(LumivexFilter) {
    eng::Reg<LumivexFilter, BaseObject>("LumivexFilter")
        .Field("isShow", &LumivexFilter::isShow)
        .Field("forceClose", &LumivexFilter::forceClose)
        .Method("SetShowEffect", &LumivexFilter::SetShowEffect)
        .Method("OpenShowEffect", &LumivexFilter::OpenShowEffect)
        .Method("CloseShowEffect", &LumivexFilter::CloseShowEffect);
}
