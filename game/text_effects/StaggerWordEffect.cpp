#include "game/text_effects/StaggerWordEffect.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(StaggerWordEffect) {
    eng::Reg<StaggerWordEffect, WordSingleSortEffect>("StaggerWordEffect").Field("fontSize", &StaggerWordEffect::fontSize);
}
