#pragma once
// Clips the elements below this object to its rect (less padding: left,
// bottom, right, top in its local units), drawn as a pixel clip rectangle: the
// screen-aligned box around the rect. Nested clips intersect. Hits below it
// need the point inside the padded rect.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    Vector4 padding{0};  // left, bottom, right, top

    // The clipping rect in this object's local space.
    Rect ClipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

} // namespace eng
