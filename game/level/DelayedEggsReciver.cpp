/*
 * Runs a lingering timer for the panel being visited. OnEnter starts the clock, Update fires the
 * egg's trigger when the time is up, and OnExit stops the clock. isCompleteEggs holds a looping
 * clock back until the egg reports its end.
 */
#include "game/level/DelayedEggsReciver.h"

#include "game/data/UserData.h"
#include "game/level/scripting/LevelLog.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

void DelayedEggsReciver::Awake() {
    if (!needUnlockLevel.Level().empty()) isUnlock = UserData::LevelIsUnLock(needUnlockLevel.Level());
    // Assigned last, so when both conditions are set the game's state alone decides. With neither
    // set, isUnlock keeps its default of true.
    if (needPassGame) isUnlock = UserData::IsPassGame();
}

TriggerObject* DelayedEggsReciver::Egg() {
    TriggerObject* t = eggsTrigger.Get();
    if (!t) level::WarnOnce(warnedNoEgg, this, "DelayedEggsReciver", "no eggsTrigger; the egg is skipped");
    return t;
}

void DelayedEggsReciver::OnEnter() {
    BaseEventReceiver::OnEnter();
    if (!isUnlock) return;
    beginTime = static_cast<float>(eng::Time::Seconds());
    openClock = true;
    isCompleteEggs = true;
}

void DelayedEggsReciver::OnExit() {
    BaseEventReceiver::OnExit();
    if (!isUnlock) return;
    openClock = false;
    if (!exitNotOff)
        if (TriggerObject* t = Egg()) t->TurnOff();
}

void DelayedEggsReciver::Update() {
    if (!openClock) return;
    const float now = static_cast<float>(eng::Time::Seconds());
    if (!isCompleteEggs) beginTime = now;  // the clock waits for the egg's show to end
    // Entered at second 10 with a delay of 8, the egg fires on the first frame past 18. With loop,
    // and OnCompleteEggs called at 21, the next one comes after 29.
    if (now - beginTime > maxDelayTime) {
        // The clock state is settled before TurnOn, so an OnCompleteEggs called from inside TurnOn
        // is not overwritten.
        if (!autoComplete) isCompleteEggs = false;
        if (loop) beginTime = now;
        else openClock = false;
        if (TriggerObject* t = Egg()) t->TurnOn();
    }
}

ENG_REGISTER(DelayedEggsReciver) {
    eng::Reg<DelayedEggsReciver, BaseEventReceiver>("DelayedEggsReciver")
        .Field("maxDelayTime", &DelayedEggsReciver::maxDelayTime)
        .Field("eggsTrigger", &DelayedEggsReciver::eggsTrigger)
        .Field("exitNotOff", &DelayedEggsReciver::exitNotOff)
        .Field("loop", &DelayedEggsReciver::loop)
        .Field("autoComplete", &DelayedEggsReciver::autoComplete)
        .Field("needUnlockLevel", &DelayedEggsReciver::needUnlockLevel)
        .Field("needPassGame", &DelayedEggsReciver::needPassGame)
        .Method("OnCompleteEggs", &DelayedEggsReciver::OnCompleteEggs);
}
