/*
 * Switches a trigger by the height of the strip: Init() works out a band once from the layout's
 * values at that moment, and OnUpdate compares the layout's height with it.
 */
#include "game/level/CamIntervalReciver.h"

#include "game/level/WrapContentPropertyInfi.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void CamIntervalReciver::Init() {
    BaseEventReceiver::Init();
    currentIndex = OwnPanelIndex("CamIntervalReciver");
    WrapContentPropertyInfi* layout = observed.Get();
    if (currentIndex < 0 || !layout) return;
    const float p = layout->GetItemPos(currentIndex).y;
    const float d = layout->GetItemSpriteDiffer(currentIndex);
    // For P = -20, D = -5 and maxBorderAtItemHight = 1 this gives min -15 and max -25.3, so the
    // trigger is on for heights 15 to 25.3. The band is empty when 2 * D * maxBorderAtItemHight
    // exceeds 0.3.
    minBorderPos = p - d;
    maxBorderPos = p - d + 2 * d * maxBorderAtItemHight - 0.3f;
}

void CamIntervalReciver::OnUpdate() {
    BaseEventReceiver::OnUpdate();
    WrapContentPropertyInfi* layout = observed.Get();
    TriggerObject* t = trigger.Get();
    if (currentIndex < 0 || !layout || !t) return;
    const float y = layout->GetObject()->GetTransform()->Position().y;
    // The call is repeated each frame, not just when a border is crossed.
    if (-minBorderPos <= y && y <= -maxBorderPos) t->TurnOn();
    else t->TurnOff();
}

void CamIntervalReciver::OnExit() {
    BaseEventReceiver::OnExit();
    if (TriggerObject* t = trigger.Get()) t->TurnOff();
}

ENG_REGISTER(CamIntervalReciver) {
    eng::Reg<CamIntervalReciver, BaseEventReceiver>("CamIntervalReciver")
        .Field("trigger", &CamIntervalReciver::trigger)
        .Field("maxBorderAtItemHight", &CamIntervalReciver::maxBorderAtItemHight)
        .Field("isPlayTriggers", &CamIntervalReciver::isPlayTriggers);
}
