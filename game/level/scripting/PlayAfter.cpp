/*
 * A timer base class bound to the enabled state; subclasses supply PlayHandle.
 */
#include "game/level/scripting/PlayAfter.h"

#include "engine/reflect/Reg.h"

void PlayAfter::OnEnable() {
    BaseObject::OnEnable();
    Invoke("PlayHandle", time);
}

void PlayAfter::OnDisable() {
    BaseObject::OnDisable();
    // Must use the same name as the Invoke in OnEnable, or the pending call would survive.
    CancelInvoke("PlayHandle");
}

ENG_REGISTER(PlayAfter) {
    eng::Reg<PlayAfter, BaseObject>("PlayAfter")
        .Field("time", &PlayAfter::time)
        .Method("PlayHandle", &PlayAfter::PlayHandle);
}
