/*
 * Registers the animation base and makes its progress setter callable by name.
 */
#include "game/level/InterAnimControl.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(InterAnimControl) {
    eng::Reg<InterAnimControl, BaseObject>("InterAnimControl").Method("SetProgressValue", &InterAnimControl::SetProgressValue);
}
