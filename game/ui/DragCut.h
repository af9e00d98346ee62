#pragma once
// DragCut: each drag end plays the next pair: maskTween[i] forward and
// shearTween[i] (when there is one) in reverse. After the last pair, nothing.

#include "game/input/VeskDragInput.h"

#include <vector>

class TweenColor;
class TweenPosition;

class DragCut : public VeskDragInput {
public:
    std::vector<eng::Ref<TweenPosition>> maskTween;
    std::vector<eng::Ref<TweenColor>> shearTween;
    int NextIndex() const { return next; }

    void OnDragEndHandle(eng::Vector2 fingerPos) override;

private:
    int next = 0;
};
