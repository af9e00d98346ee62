/*
 * Turns a changing value into single forward and backward plays: SetInterValue just stores the
 * value, and Update compares it with triggerValue, with isPlayTween remembering which side was
 * played last.
 */
#include "game/level/scripting/PlayTweenControl.h"

#include "engine/reflect/Reg.h"

void PlayTweenControl::OnEnable() {
    BaseObjControl::OnEnable();
    playTween = GetComponent<VeskPlayTween>();
}

void PlayTweenControl::OnStart() {
    BaseObjControl::OnStart();
    // Starting on the "below" side means that a value already at the threshold plays forward in
    // the first Update; with the defaults 0 >= 0 holds, so this happens without a SetInterValue
    // call.
    isPlayTween = false;
}

void PlayTweenControl::SetInterValue(float value) {
    BaseObjControl::SetInterValue(value);
    currentInterValue = value;
}

void PlayTweenControl::Update() {
    if (currentInterValue >= triggerValue && !isPlayTween) {
        isPlayTween = true;
        if (VeskPlayTween* g = playTween.Get()) g->Play(true);
    } else if (currentInterValue < triggerValue && isPlayTween) {
        isPlayTween = false;
        if (VeskPlayTween* g = playTween.Get()) g->Play(false);
    }
}

ENG_REGISTER(PlayTweenControl) {
    eng::Reg<PlayTweenControl, BaseObjControl>("PlayTweenControl")
        .Field("triggerValue", &PlayTweenControl::triggerValue)
        .Method("SetInterValue", &PlayTweenControl::SetInterValue);
}
