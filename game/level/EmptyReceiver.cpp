/*
 * Registers the receiver type under its base, adding no fields or methods.
 */
#include "game/level/EmptyReceiver.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(EmptyReceiver) { eng::Reg<EmptyReceiver, BaseEventReceiver>("EmptyReceiver"); }
