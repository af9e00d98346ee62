#pragma once
// DragAreaDisTrigger: runs onTriggerEvent once per drag, when the finger has
// travelled triggerMoveDis world units (straight) from where the drag began.

#include "game/core/EventDelegate.h"
#include "game/input/VeskDragInput.h"

class DragAreaDisTrigger : public VeskDragInput {
public:
    float triggerMoveDis = 5;
    EventDelegate::List onTriggerEvent;

    // Runs onTriggerEvent at once, whatever the drag.
    void TriggerEvent() { EventDelegate::Execute(onTriggerEvent); }

    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;

private:
    bool mayTrigger = true;
    eng::Vector2 begin{0};
};
