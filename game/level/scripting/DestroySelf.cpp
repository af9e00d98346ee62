/*
 * Schedules the destruction of one object when asked; nothing here starts it by itself or cancels
 * it later.
 */
#include "game/level/scripting/DestroySelf.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

void DestroySelf::DelayDestroy() {
    // Storing the fallback means later calls go to the same object.
    if (!target) target = GetObject();
    if (eng::SceneObject* o = target.Get()) eng::Destroy(o, delayTime);
}

ENG_REGISTER(DestroySelf) {
    eng::Reg<DestroySelf, BaseObject>("DestroySelf")
        .Field("delayTime", &DestroySelf::delayTime)
        .Field("target", &DestroySelf::target)
        .Method("DelayDestroy", &DestroySelf::DelayDestroy);
}
