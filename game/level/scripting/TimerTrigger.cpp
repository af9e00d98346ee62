/*
 * Turns switching into a polled countdown: the on and off handles start and stop it, while Update
 * compares the game clock with the stored start.
 */
#include "game/level/scripting/TimerTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

void TimerTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    OpenTiming();
}

void TimerTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    CloseTiming();
}

void TimerTrigger::OpenTiming() {
    canTimer = true;
    // Only the start is stored, so each call restarts the count; with time 3 and a start at 10.0,
    // the first frame at or after 13.0 fires.
    curTime = eng::Time::Seconds();
}

void TimerTrigger::Update() {
    if (!canTimer || eng::Time::Seconds() - curTime < time) return;
    if (TriggerObject* t = timeFinishedTrigger.Get()) t->TurnOn();
    else level::WarnOnce(warnedNoTarget, this, "TimerTrigger", "no timeFinishedTrigger; the timer only turns itself off");
    // canTimer is cleared only once TurnOffHandle runs, so a turnOffDelay keeps the countdown
    // expired until then.
    TurnOff();
}

ENG_REGISTER(TimerTrigger) {
    eng::Reg<TimerTrigger, TriggerObject>("TimerTrigger")
        .Field("time", &TimerTrigger::time)
        .Field("timeFinishedTrigger", &TimerTrigger::timeFinishedTrigger)
        .Method("OpenTiming", &TimerTrigger::OpenTiming)
        .Method("CloseTiming", &TimerTrigger::CloseTiming)
        .Method("TurnOnHandle", &TimerTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &TimerTrigger::TurnOffHandle);
}
