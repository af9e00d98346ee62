/*
 * Waits for a game to be unlocked and then turns on a list of triggers. Start, the unlock event
 * and the pass-count event are three routes into the same check, each switched by its own flag.
 * haveTurnOn closes the check after the first success, and nothing here clears it, so disabling
 * and enabling again does not re-arm it.
 */
#include "game/level/UnlockTrigger.h"

#include "game/data/UserData.h"
#include "game/level/BlackboardData.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

namespace {
using CheckAll = void (UnlockTrigger::*)();
using CheckOne = void (UnlockTrigger::*)(GameId);
} // namespace

void UnlockTrigger::OnEnable() {
    BaseObject::OnEnable();
    // CheckUnlockTrigger is overloaded, so the cast picks the version whose signature fits the
    // event. OnDisable builds its delegates from the same object, member and name so that they
    // match these.
    if (onGameLockChange) UserData::On_UnlockGame().Add(eng::Delegate<void(GameId)>(this, static_cast<CheckOne>(&UnlockTrigger::CheckUnlockTrigger), "CheckUnlockTrigger"));
    if (onPassCountChange) BlackboardData::On_ChangePassCountHandle.Add(eng::Delegate<void()>(this, static_cast<CheckAll>(&UnlockTrigger::CheckUnlockTrigger), "CheckUnlockTrigger"));
}

void UnlockTrigger::OnDisable() {
    BaseObject::OnDisable();
    // Both removals ignore the flags, so a flag cleared while the component was enabled can't
    // leave a subscription behind.
    UserData::On_UnlockGame().Remove(eng::Delegate<void(GameId)>(this, static_cast<CheckOne>(&UnlockTrigger::CheckUnlockTrigger), "CheckUnlockTrigger"));
    BlackboardData::On_ChangePassCountHandle.Remove(eng::Delegate<void()>(this, static_cast<CheckAll>(&UnlockTrigger::CheckUnlockTrigger), "CheckUnlockTrigger"));
}

void UnlockTrigger::OnStart() {
    BaseObject::OnStart();
    // With onStart off, a game that is already unlocked goes unnoticed until one of the events
    // arrives.
    if (onStart) CheckUnlockTrigger();
}

// The id is ignored: an unlock of whichever game just leads to another look at lockGameID.
void UnlockTrigger::CheckUnlockTrigger(GameId) { CheckUnlockTrigger(); }

void UnlockTrigger::CheckUnlockTrigger() {
    if (haveTurnOn || !UserData::CheckUnlockGame(lockGameID)) return;
    // Latched before the loop, so if a TurnOn raises one of the events and comes back here, the
    // list is not run a second time.
    haveTurnOn = true;
    for (const auto& r : triggerObjects) {
        if (TriggerObject* t = r.Get()) t->TurnOn();
        else level::WarnOnce(warnedAbsent, this, "UnlockTrigger", "an entry of triggerObjects is empty; skipped");
    }
}

ENG_REGISTER(UnlockTrigger) {
    eng::Reg<UnlockTrigger, BaseObject>("UnlockTrigger")
        .Field("lockGameID", &UnlockTrigger::lockGameID)
        .Field("onStart", &UnlockTrigger::onStart)
        .Field("onGameLockChange", &UnlockTrigger::onGameLockChange)
        .Field("onPassCountChange", &UnlockTrigger::onPassCountChange)
        .Field("triggerObjects", &UnlockTrigger::triggerObjects)
        .Method("CheckUnlockTrigger", static_cast<CheckAll>(&UnlockTrigger::CheckUnlockTrigger))
        .Method("CheckUnlockTrigger", static_cast<CheckOne>(&UnlockTrigger::CheckUnlockTrigger));
}
