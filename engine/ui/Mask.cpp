/*
 * Decides whether masking is in force and, while it is, limits hits to the rect of this object.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

Graphic* Mask::MaskGraphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    Graphic* g = MaskGraphic();
    return IsActiveAndEnabled() && g && g->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A mask that is not in force must not block hits, so with its graphic disabled every point
    // passes. The test below uses the rect alone; the graphic's alpha plays no part.
    if (!MaskEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<RectTransform*>(GetTransform()), screenPoint,
                                                              eventCamera);
}

} // namespace eng

ENG_REGISTER(Mask) {
    using eng::Mask;
    eng::Reg<Mask, eng::Behaviour>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
}
