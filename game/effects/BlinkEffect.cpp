/*
 * Registers the blink effect's progress field and its on and off methods with the reflection
 * system.
 */
#include "game/effects/BlinkEffect.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(BlinkEffect) {
    eng::Reg<BlinkEffect, eng::Behaviour>("BlinkEffect")
        .Field("time_", &BlinkEffect::time_)
        .Method("OpenEffect", &BlinkEffect::OpenEffect)
        .Method("CloseEffect", &BlinkEffect::CloseEffect);
}
