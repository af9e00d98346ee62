/*
 * Compares raw finger heights, without GetWorldPos, against the height at the drag's begin, and
 * lets the first direction to reach the threshold win the drag.
 */
#include "game/ui/DragAreaVertical.h"

#include "engine/reflect/Reg.h"

void DragAreaVertical::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    begin = fingerPos;
    done = false;
}

void DragAreaVertical::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    if (done) return;
    const float dy = fingerPos.y - begin.y;
    // From a begin height of 100, 101 runs the top handlers, 99 the bottom ones, and 100.5
    // neither.
    if (dy >= 1) {
        done = true;
        EventDelegate::Execute(onDragTopHandles);
    } else if (dy <= -1) {
        done = true;
        EventDelegate::Execute(onDragBottomHandles);
    }
}

ENG_REGISTER(DragAreaVertical) {
    eng::Reg<DragAreaVertical, VeskDragInput>("DragAreaVertical")
        .Field("onDragTopHandles", &DragAreaVertical::onDragTopHandles)
        .Field("onDragBottomHandles", &DragAreaVertical::onDragBottomHandles);
}
