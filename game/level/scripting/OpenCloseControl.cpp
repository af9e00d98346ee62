/*
 * Toggles an object's active state on each call.
 */
#include "game/level/scripting/OpenCloseControl.h"

#include "engine/reflect/Reg.h"

void OpenCloseControl::OpenOrCloseTarget() {
    if (eng::SceneObject* t = target.Get()) t->SetActive(!isOpen);
    // Flips even with no target, and counts calls instead of reading the object's real state.
    isOpen = !isOpen;
}

ENG_REGISTER(OpenCloseControl) {
    eng::Reg<OpenCloseControl, BaseObject>("OpenCloseControl")
        .Field("target", &OpenCloseControl::target)
        .Method("OpenOrCloseTarget", &OpenCloseControl::OpenOrCloseTarget);
}
