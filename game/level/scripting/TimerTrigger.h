#pragma once
// TimerTrigger: a countdown of `time` scaled seconds from an accepted TurnOn (or
// OpenTiming, which starts it without switching). When it runs out, every frame
// until the countdown stops: timeFinishedTrigger.TurnOn, then TurnOff on itself.
// Started only by OpenTiming, its own TurnOff is refused, so the request repeats
// each frame (the target's own flags decide whether it is accepted).
// Without timeFinishedTrigger it logs once and still turns itself off.

#include "game/level/scripting/TriggerObject.h"

class TimerTrigger : public TriggerObject {
public:
    float time = 0;  // seconds
    eng::Ref<TriggerObject> timeFinishedTrigger;
    bool canTimer = false;  // state: counting
    double curTime = 0;     // state: game time when the countdown began

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OpenTiming();
    void CloseTiming() { canTimer = false; }
    void Update() override;

private:
    bool warnedNoTarget = false;
};
