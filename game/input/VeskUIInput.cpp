/*
 * Registers VeskUIInput under BaseObject, with no fields of its own.
 */
#include "game/input/VeskUIInput.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(VeskUIInput) { eng::Reg<VeskUIInput, BaseObject>("VeskUIInput"); }
