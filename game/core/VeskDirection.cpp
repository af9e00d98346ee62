#include "game/core/VeskDirection.h"

#include "engine/reflect/Reg.h"

// Names and numbers must match the enum's constants in the header.
ENG_REGISTER(VeskDirection) {
    eng::RegisterEnum<VeskDirection>("VeskDirection", {{"none", 0}, {"left", 1}, {"right", 2}, {"up", 3}, {"down", 4}});
}
