#include "game/text_effects/PopWordEffect.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(PopWordEffect) {
    eng::Reg<PopWordEffect, WordSingleSortEffect>("PopWordEffect").Field("fontSize", &PopWordEffect::fontSize);
}
