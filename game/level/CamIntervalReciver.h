#pragma once
// CamIntervalReciver: `trigger` is on while the observed layout's height lies in
// [-minBorderPos, -maxBorderPos], a band of the receiver's panel set up in Init()
// from the panel's stored position P and differ D: min = P - D,
// max = P - D + 2 D maxBorderAtItemHight - 0.3. Off outside and on exit. An object
// that is not a panel of the layout leaves the receiver idle (one warning).

#include "game/level/BaseEventReceiver.h"

class TriggerObject;

class CamIntervalReciver : public BaseEventReceiver {
public:
    eng::Ref<TriggerObject> trigger;
    float maxBorderAtItemHight = 1;
    bool isPlayTriggers = false;
    int currentIndex = -1;
    float minBorderPos = 0;
    float maxBorderPos = 0;

    void Init() override;
    void OnUpdate() override;
    void OnExit() override;
};
