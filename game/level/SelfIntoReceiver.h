#pragma once
// SelfIntoReceiver: turns intoTriggers on once per visit when its panel has risen
// to StartFromItemHight of its height (animStartPos, from the panel's top border
// and half height) and the layout has passed the receiver's own height.
// EndSelfInto suppresses it for the rest of the visit. Absent entries of
// intoTriggers are skipped; an object that is not a panel of the layout leaves
// the receiver idle (one warning each).

#include "game/level/BaseEventReceiver.h"

#include <vector>

class TriggerObject;

class SelfIntoReceiver : public BaseEventReceiver {
public:
    float smoothTime = 0.3f;
    eng::Vector3 velocity{0};
    float StartFromItemHight = 0;
    std::vector<eng::Ref<TriggerObject>> intoTriggers;
    bool hasEntered = false;
    float animatimeValue = 0;
    int currentIndex = -1;
    float animStartPos = 0;

    void Init() override;
    void OnExit() override;
    void OnUpdate() override;
    void EndSelfInto() { hasEntered = true; }

private:
    bool warnedAbsent = false;
};
