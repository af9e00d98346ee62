/*
 * Splits each engine notice into two virtual hooks; isStarted is still false inside OnReadyStart.
 */
#include "game/core/BaseObject.h"

#include "engine/reflect/Reg.h"

void BaseObject::Awake() {
    OnReadyAwake();
    OnAwake();
}

void BaseObject::Start() {
    OnReadyStart();
    isStarted = true;
    OnStart();
}

ENG_REGISTER(BaseObject) { eng::Reg<BaseObject, eng::Behaviour>("BaseObject"); }
