#pragma once
// DragAreaVertical: runs onDragTopHandles when the finger goes at least 1 pixel
// up from where the drag began, onDragBottomHandles when 1 pixel down; at most
// one of them, once per drag.

#include "game/core/EventDelegate.h"
#include "game/input/VeskDragInput.h"

class DragAreaVertical : public VeskDragInput {
public:
    EventDelegate::List onDragTopHandles, onDragBottomHandles;

    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;

private:
    eng::Vector2 begin{0};
    bool done = false;
};
