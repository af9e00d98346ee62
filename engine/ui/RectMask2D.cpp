/*
 * Computes the padded clip rect in local space and tests hits against that same rect, so a padding
 * change affects both.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

Rect RectMask2D::ClipRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(GetTransform());
    if (!rt) return {};
    Rect r = rt->GetRect();
    // Each side moves inwards by its own padding: x from -50 to 50 with left 10 and right 20
    // becomes -40 to 30. Negative padding widens the rect.
    return Rect::MinMax(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const auto* rt = dynamic_cast<const RectTransform*>(GetTransform());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    return ClipRect().Contains(local);
}

} // namespace eng

ENG_REGISTER(RectMask2D) {
    using eng::RectMask2D;
    eng::Reg<RectMask2D, eng::Behaviour>("RectMask2D").Field("padding", &RectMask2D::padding);
}
