/*
 * Switches activedObj on in OnEnter and off in OnExit, each after the base class's own handling;
 * an empty reference is skipped.
 */
#include "game/level/ActiveReciver.h"

#include "engine/reflect/Reg.h"

void ActiveReciver::OnEnter() {
    BaseEventReceiver::OnEnter();
    if (eng::SceneObject* o = activedObj.Get()) o->SetActive(true);
}

void ActiveReciver::OnExit() {
    BaseEventReceiver::OnExit();
    if (eng::SceneObject* o = activedObj.Get()) o->SetActive(false);
}

ENG_REGISTER(ActiveReciver) {
    eng::Reg<ActiveReciver, BaseEventReceiver>("ActiveReciver")
        .Field("activedObj", &ActiveReciver::activedObj);
}
