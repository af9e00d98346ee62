#pragma once
// SortChildTool: a scene-building aid that spaces the direct children of
// sortParent (its own transform when empty) evenly along one local axis: local y
// for Vertical, local x for Horizontal. A placed child gets the other axis 0; z
// is kept.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

class SortChildTool : public BaseObject {
public:
    enum class Direction : int32_t { Vertical = 0, Horizontal = 1 };

    eng::Ref<eng::Transform> sortParent;
    float interval = 0;  // spacing in the parent's local units
    Direction sortDir = Direction::Vertical;

    // The first child stays; child i (from 1) goes to first - interval x i.
    void SortByFirst();
    // n children spread around the parent's origin: child k at interval x ((n - 1) / 2 - k).
    void SortByParentCenter();

private:
    void CollectChildren();
    float AxisOf(const eng::Transform* t) const;
    void Place(eng::Transform* t, float value) const;

    std::vector<eng::Ref<eng::Transform>> childList;
};
