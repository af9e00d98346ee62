/*
 * Makes the value-driven base known to reflection, with SetInterValue callable by name.
 */
#include "game/core/BaseObjControl.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(BaseObjControl) {
    eng::Reg<BaseObjControl, BaseObject>("BaseObjControl").Method("SetInterValue", &BaseObjControl::SetInterValue);
}
