#pragma once
// VeskDragArea: a drag input with a rectangle (`size` in world units around its
// world position + `offset`) that clamps positions.

#include "game/input/VeskDragInput.h"

class VeskDragArea : public VeskDragInput {
public:
    eng::Vector2 offset{0, 0};
    eng::Vector2 size{0, 0};

    // Clamps a world position into the rectangle, in place.
    void RestricInRect(eng::Vector2& pos) const;
};
