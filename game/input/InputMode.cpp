/*
 * Registers the InputMode members by name from the shared member table.
 */
#include "game/input/InputMode.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(InputMode) { eng::RegisterEnumRange<InputMode>("InputMode", EnumMembers<InputMode>()); }
