/*
 * Registers a TriggerObject subclass that adds no fields or methods.
 */
#include "game/level/scripting/DDLightPlayTrigger.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(DDLightPlayTrigger) {
    eng::Reg<DDLightPlayTrigger, TriggerObject>("DDLightPlayTrigger");
}
