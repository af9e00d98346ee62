/*
 * Drives a list of tweens in opposite directions from the on and off handles, skipping missing
 * entries.
 */
#include "game/level/scripting/TweenReversTrigger.h"

#include "engine/reflect/Reg.h"

void TweenReversTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // The argument of Play is true for forward: with isReverse set, turning on calls Play(false)
    // and turning off calls Play(true).
    for (const auto& r : tweeners)
        if (VeskTweener* t = r.Get()) t->Play(!isReverse);
}

void TweenReversTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    for (const auto& r : tweeners)
        if (VeskTweener* t = r.Get()) t->Play(isReverse);
}

ENG_REGISTER(TweenReversTrigger) {
    eng::Reg<TweenReversTrigger, TriggerObject>("TweenReversTrigger")
        .Field("tweeners", &TweenReversTrigger::tweeners)
        .Field("isReverse", &TweenReversTrigger::isReverse)
        .Method("TurnOnHandle", &TweenReversTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &TweenReversTrigger::TurnOffHandle);
}
