#pragma once
// UnlockTrigger: turns triggerObjects on, once per scene life, as soon as the
// game lockGameID is unlocked: looked at on start (onStart), on each unlock
// (onGameLockChange) and on each pass-count write (onPassCountChange); the two
// events are heard only while enabled. Absent entries are skipped, logged once.

#include "game/core/BaseObject.h"
#include "game/data/ids/GameId.h"
#include "game/level/scripting/TriggerObject.h"

#include <vector>

class UnlockTrigger : public BaseObject {
public:
    GameId lockGameID = GameId::GAME_NONE;
    bool onStart = true;
    bool onGameLockChange = true;
    bool onPassCountChange = true;
    std::vector<eng::Ref<TriggerObject>> triggerObjects;
    bool haveTurnOn = false;  // state

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void CheckUnlockTrigger();
    void CheckUnlockTrigger(GameId id);

private:
    bool warnedAbsent = false;
};
