#include "game/text_effects/SurfaceWordEffect.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(SurfaceWordEffect) {
    eng::Reg<SurfaceWordEffect, WordSingleSortEffect>("SurfaceWordEffect").Field("fontSize", &SurfaceWordEffect::fontSize);
}
