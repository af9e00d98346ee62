#pragma once
// Shows the elements below this object only where the graphic on this object
// is opaque: its drawn alpha (sprite alpha times colour alpha) becomes the
// coverage of everything below. showMaskGraphic false keeps the graphic
// itself invisible. Masks nest (coverages multiply). Hits below the mask need
// the point inside the mask's rect.

#include "engine/ui/Graphic.h"

namespace eng {

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    // The graphic whose shape masks (on the same object), or null (then nothing is masked).
    Graphic* MaskGraphic() const;
    // Enabled, active and with a graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

} // namespace eng
