/*
 * Turns the on and off actions into one call for each listed tween group, the two flags choosing
 * between forward, backward and stop.
 */
#include "game/level/scripting/PlayTweenTrigger.h"

#include "engine/reflect/Reg.h"

void PlayTweenTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    for (const auto& r : playTweens) {
        VeskPlayTween* g = r.Get();
        if (!g) continue;
        // The plain forward case is decided first, so isturnOffReverse has no effect on the
        // on-action unless isReverse is set too.
        if (!isReverse) g->Play(true);
        else if (isturnOffReverse) g->PlayReverse();
        else g->Stop();
    }
}

void PlayTweenTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    for (const auto& r : playTweens) {
        VeskPlayTween* g = r.Get();
        if (!g) continue;
        // The order of the tests differs from the on-action: isturnOffReverse wins here, and
        // isReverse counts only when it is clear.
        if (isturnOffReverse) g->Play(false);
        else if (isReverse) g->Play(true);
        else g->Stop();
    }
}

ENG_REGISTER(PlayTweenTrigger) {
    eng::Reg<PlayTweenTrigger, TriggerObject>("PlayTweenTrigger")
        .Field("playTweens", &PlayTweenTrigger::playTweens)
        .Field("isturnOffReverse", &PlayTweenTrigger::isturnOffReverse)
        .Field("isReverse", &PlayTweenTrigger::isReverse)
        .Method("TurnOnHandle", &PlayTweenTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &PlayTweenTrigger::TurnOffHandle);
}
