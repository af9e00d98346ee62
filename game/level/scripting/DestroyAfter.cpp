/*
 * Supplies the action for PlayAfter's timer, which handles the scheduling on enable and the
 * cancelling on disable.
 */
#include "game/level/scripting/DestroyAfter.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

void DestroyAfter::PlayHandle() {
    if (eng::SceneObject* o = GetObject()) eng::Destroy(o);
}

ENG_REGISTER(DestroyAfter) {
    eng::Reg<DestroyAfter, PlayAfter>("DestroyAfter").Method("PlayHandle", &DestroyAfter::PlayHandle);
}
