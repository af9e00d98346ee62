/*
 * Compares each move with the world point saved when the drag began, and uses mayTrigger to let
 * only the first crossing count until the next begin arms it again.
 */
#include "game/ui/DragAreaDisTrigger.h"

#include "engine/reflect/Reg.h"

#include <cmath>

void DragAreaDisTrigger::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    mayTrigger = true;
    const eng::Vector3 w = GetWorldPos(fingerPos);
    begin = {w.x, w.y};
}

void DragAreaDisTrigger::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    const eng::Vector3 w = GetWorldPos(fingerPos);
    const float dx = w.x - begin.x, dy = w.y - begin.y;
    // Reaching the distance exactly is enough: with 5 set, an offset of (3, 4) fires.
    // Back-and-forth travel does not add up.
    if (mayTrigger && std::sqrt(dx * dx + dy * dy) >= triggerMoveDis) {
        // Cleared before the handlers run, so a move they cause cannot fire the event a second
        // time.
        mayTrigger = false;
        TriggerEvent();
    }
}

ENG_REGISTER(DragAreaDisTrigger) {
    eng::Reg<DragAreaDisTrigger, VeskDragInput>("DragAreaDisTrigger")
        .Field("triggerMoveDis", &DragAreaDisTrigger::triggerMoveDis)
        .Field("onTriggerEvent", &DragAreaDisTrigger::onTriggerEvent)
        .Method("TriggerEvent", &DragAreaDisTrigger::TriggerEvent);
}
