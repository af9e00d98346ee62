/*
 * Switches one trigger on or off by chance at each call, with one call in the count guaranteed to
 * be on.
 */
#include "game/level/scripting/RandomTurnOn.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

void RandomTurnOn::OpenTrigger() {
    // count is compared before it advances, so the default mustTurnOnNum of 2 guarantees the
    // second call.
    bool on = count == mustTurnOnNum;
    // The draw is skipped on the guaranteed call, which therefore uses up no random number.
    if (!on) on = eng::Random::Range(0, 100) <= turnOnRate;
    ++count;
    TriggerObject* t = controlTrigger.Get();
    if (!t) {
        level::WarnOnce(warnedNoTarget, this, "RandomTurnOn", "no controlTrigger; nothing switches");
        return;
    }
    if (on) t->TurnOn();
    else t->TurnOff();
}

ENG_REGISTER(RandomTurnOn) {
    eng::Reg<RandomTurnOn, BaseObject>("RandomTurnOn")
        .Field("controlTrigger", &RandomTurnOn::controlTrigger)
        .Field("turnOnRate", &RandomTurnOn::turnOnRate)
        .Field("mustTurnOnNum", &RandomTurnOn::mustTurnOnNum)
        .Method("OpenTrigger", &RandomTurnOn::OpenTrigger);
}
