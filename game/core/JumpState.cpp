/*
 * Registers JumpState and its members with the engine's reflection registry.
 */
#include "game/core/JumpState.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(JumpState) { eng::RegisterEnumRange<JumpState>("JumpState", EnumMembers<JumpState>()); }
