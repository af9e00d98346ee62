/*
 * Switches one trigger on and off by turns, one switch for each accepted OpenTrigger call.
 */
#include "game/level/scripting/TakeTurnsTurnOn.h"

#include "game/data/UserData.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

bool TakeTurnsTurnOn::canUpdateTrigger() {
    // With needPassGame the answer is fetched anew at each call and overwrites canUpdate; without
    // it canUpdate keeps the value it has.
    if (needPassGame) canUpdate = UserData::IsPassGame();
    return canUpdate;
}

void TakeTurnsTurnOn::OpenTrigger() {
    // A refused call returns before count advances, so it does not use up a turn.
    if (!canUpdateTrigger()) return;
    // An even count turns on and an odd one off.
    const bool on = count % 2 == 0;
    ++count;
    TriggerObject* t = controlTrigger.Get();
    if (!t) {
        level::WarnOnce(warnedNoTarget, this, "TakeTurnsTurnOn", "no controlTrigger; nothing switches");
        return;
    }
    if (on) t->TurnOn();
    else t->TurnOff();
}

ENG_REGISTER(TakeTurnsTurnOn) {
    eng::Reg<TakeTurnsTurnOn, BaseObject>("TakeTurnsTurnOn")
        .Field("controlTrigger", &TakeTurnsTurnOn::controlTrigger)
        .Field("needPassGame", &TakeTurnsTurnOn::needPassGame)
        .Method("OpenTrigger", &TakeTurnsTurnOn::OpenTrigger);
}
