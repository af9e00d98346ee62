/*
 * Translates switching into play or stop calls on a list of tweens, with two flags selecting the
 * call.
 */
#include "game/level/scripting/TweenTrigger.h"

#include "engine/reflect/Reg.h"

void TweenTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    for (const auto& r : tweeners) {
        VeskTweener* t = r.Get();
        if (!t) continue;
        // Tested first because it changes what isReverse means: with it, isReverse picks the
        // direction; without it, isReverse makes turning on a stop.
        if (isturnOffReverse) t->Play(!isReverse);
        else if (isReverse) t->Stop();
        else t->PlayForward();
    }
}

void TweenTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    for (const auto& r : tweeners) {
        VeskTweener* t = r.Get();
        if (!t) continue;
        // Without isturnOffReverse the tween is stopped whatever isReverse says.
        if (isturnOffReverse) t->Play(isReverse);
        else t->Stop();
    }
}

ENG_REGISTER(TweenTrigger) {
    eng::Reg<TweenTrigger, TriggerObject>("TweenTrigger")
        .Field("tweeners", &TweenTrigger::tweeners)
        .Field("isturnOffReverse", &TweenTrigger::isturnOffReverse)
        .Field("isReverse", &TweenTrigger::isReverse)
        .Method("TurnOnHandle", &TweenTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &TweenTrigger::TurnOffHandle);
}
