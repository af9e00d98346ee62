/*
 * Confines a point to an upright rectangle around the object's world position plus an offset: a
 * centre of 2 and a width of 6 keep x between -1 and 5.
 */
#include "game/input/VeskDragArea.h"

#include "engine/reflect/Reg.h"

#include <algorithm>

void VeskDragArea::RestricInRect(eng::Vector2& pos) const {
    const eng::Vector3 c = GetTransform()->Position();
    const float cx = c.x + offset.x, cy = c.y + offset.y;
    // std::clamp requires the lower bound not to exceed the upper, so size must not be negative.
    pos.x = std::clamp(pos.x, cx - size.x / 2, cx + size.x / 2);
    pos.y = std::clamp(pos.y, cy - size.y / 2, cy + size.y / 2);
}

ENG_REGISTER(VeskDragArea) {
    eng::Reg<VeskDragArea, VeskDragInput>("VeskDragArea").Field("offset", &VeskDragArea::offset).Field("size", &VeskDragArea::size);
}
