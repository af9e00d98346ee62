/*
 * Ties an animation to the enter and exit hooks of its base receiver, whose own work runs first in
 * both. Without an animControl only that base work remains.
 */
#include "game/level/OnceAnimReceiver.h"

#include "game/level/scripting/NorlmalAnimControl.h"

#include "engine/reflect/Reg.h"

void OnceAnimReceiver::OnEnter() {
    BaseEventReceiver::OnEnter();
    if (NorlmalAnimControl* c = animControl.Get()) c->PlayAnim();
}

void OnceAnimReceiver::OnExit() {
    BaseEventReceiver::OnExit();
    // With the flag off, the animation is left as it stands on exit.
    if (exitAutoResetAnim)
        if (NorlmalAnimControl* c = animControl.Get()) c->ResetAnim();
}

ENG_REGISTER(OnceAnimReceiver) {
    eng::Reg<OnceAnimReceiver, BaseEventReceiver>("OnceAnimReceiver")
        .Field("smoothTime", &OnceAnimReceiver::smoothTime)
        .Field("velocity", &OnceAnimReceiver::velocity)
        .Field("animControl", &OnceAnimReceiver::animControl)
        .Field("exitAutoResetAnim", &OnceAnimReceiver::exitAutoResetAnim);
}
