#pragma once
// Something the event system asks what lies under a screen point: canvases
// (GraphicRaycaster on a canvas object) and world objects (Physics2DRaycaster,
// PhysicsRaycaster on a camera object). Enabled raycasters register with the
// world's canvas service; the event system merges and sorts their hits.

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventData.h"

#include <climits>
#include <vector>

namespace eng {

class BaseRaycaster : public Behaviour {
public:
    // Appends the hits under eventData.position (screen pixels), topmost first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera the hits are seen through; null for the screen (overlay canvases).
    virtual Camera* EventCamera() const = 0;
    // Sorting across raycasters: a higher value is in front (overlay canvases use
    // their sorting order; the rest have INT_MIN and are ordered by camera depth).
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }

    void OnEnable() override;
    void OnDisable() override;

    // The enabled raycasters of the current world, in the order they were enabled.
    static std::vector<BaseRaycaster*> All();
};

} // namespace eng
