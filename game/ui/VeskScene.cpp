/*
 * Registers the scene type under VeskScreen without fields of its own.
 */
#include "game/ui/VeskScene.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(VeskScene) { eng::Reg<VeskScene, VeskScreen>("VeskScene"); }
