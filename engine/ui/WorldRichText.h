#pragma once
// Rich text in the world: the shared text fields laid out in a rectangle of
// the object's local space (its RectTransform's rect when it has one, else
// `size` around `pivot`), less `margin`. Ten points make one world unit
// (fontSize 36 is 3.6 units tall). The game's "world rich text".

#include "engine/ui/WorldTextBase.h"

namespace eng {

class WorldRichText : public WorldTextBase {
public:
    Vector2 size{20, 5};      // world units, without a RectTransform
    Vector2 pivot{0.5f, 0.5f};
    Vector4 margin{0};        // left, top, right, bottom, world units

    void SetMargin(Vector4 m) { margin = m; }
    // The layout rectangle before margins, local space.
    Rect LayoutRect() const;

    TextSettings CurrentSettings() const override;
    float PointsPerUnit() const override { return 10; }
};

} // namespace eng
