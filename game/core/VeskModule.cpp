/*
 * Init forwards to the virtual OnInitHandle and is registered under its name.
 */
#include "game/core/VeskModule.h"

#include "engine/reflect/Reg.h"

void VeskModule::Init() { OnInitHandle(); }

ENG_REGISTER(VeskModule) { eng::Reg<VeskModule, BaseObject>("VeskModule").Method("Init", &VeskModule::Init); }
