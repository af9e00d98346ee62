/*
 * Switches the blur by keeping the isShow flag and the component's enabled state in step, and
 * registers the flag and both switches for reflection.
 */
#include "game/effects/BlurOptimized.h"

#include "engine/reflect/Reg.h"

void BlurOptimized::OpenEffect() {
    isShow = true;
    SetEnabled(true);
}

void BlurOptimized::CloseEffect() {
    isShow = false;
    SetEnabled(false);
}

ENG_REGISTER(BlurOptimized) {
    eng::Reg<BlurOptimized, BaseObject>("BlurOptimized")
        .Field("isShow", &BlurOptimized::isShow)
        .Method("OpenEffect", &BlurOptimized::OpenEffect)
        .Method("CloseEffect", &BlurOptimized::CloseEffect);
}
