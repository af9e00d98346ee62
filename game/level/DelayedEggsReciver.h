#pragma once
// DelayedEggsReciver: a hidden extra that fires after the player lingers on the
// panel for maxDelayTime seconds (scaled game time). With loop it fires again,
// each time after OnCompleteEggs unless autoComplete. needUnlockLevel /
// needPassGame keep it quiet until that level is passed or the game finished.
// An absent eggsTrigger is skipped (one warning naming the object).

#include "game/level/BaseEventReceiver.h"
#include "game/level/scripting/LevelName.h"

class TriggerObject;

class DelayedEggsReciver : public BaseEventReceiver {
public:
    float maxDelayTime = 8;
    eng::Ref<TriggerObject> eggsTrigger;
    bool exitNotOff = false;
    bool loop = false;
    bool autoComplete = false;
    LevelName needUnlockLevel;
    bool needPassGame = false;
    float beginTime = 0;
    bool openClock = false;
    bool isUnlock = true;
    bool isCompleteEggs = true;

    // Its own creation and per-frame steps take the place of the base ones.
    void Awake() override;
    void Update() override;
    void OnEnter() override;
    void OnExit() override;
    void OnCompleteEggs() { isCompleteEggs = true; }

private:
    TriggerObject* Egg();
    bool warnedNoEgg = false;
};
