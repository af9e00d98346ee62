#pragma once
// VeskWrapDragArea: scrolls a wrap view by finger drag: the view's local
// position follows the finger's world travel along `movement`. Without a view
// set it takes the one on the object tagged "WrapView"; with none it only runs
// its hooks.

#include "game/input/VeskDragInput.h"

class VeskWrapView;

class VeskWrapDragArea : public VeskDragInput {
public:
    enum class Movement : int32_t { Horizontal = 0, Vertical = 1 };

    Movement movement = Movement::Horizontal;
    eng::Ref<VeskWrapView> wrapView;
    eng::Vector3 cacheDragPos{0}, cacheWrapPos{0};

    virtual void WrapDragBegin() {}
    virtual void WrapDragMove(eng::Vector2 /*movePos*/) {}
    virtual void WrapDragEnd() {}

    void OnStart() override;
    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;
    void OnDragEndHandle(eng::Vector2 fingerPos) override;
};
