/*
 * Registers a plain data struct, with no base class, and its one field.
 */
#include "game/level/scripting/LevelName.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(LevelName) { eng::Reg<LevelName>("LevelName").Field("defaultLevel", &LevelName::defaultLevel); }
