#pragma once
// Finds the graphics of the canvas on this object under a screen point: those
// with raycastTarget, active and enabled, whose rect holds the point and whose
// masks, canvas groups and filters let it through. Hits are ordered topmost
// first (later in the hierarchy draws on top). Graphics below a nested canvas
// that has its own GraphicRaycaster are left to that one.
//
// Overlay canvases are hit through the screen (no camera) and sort by their
// sortingOrder in front of every camera's hits; camera and world canvases go
// through their event camera and sort with the world by camera depth, sorting
// order and distance. blockingObjects lets 2D and/or 3D colliders between the
// camera and the canvas hide it.

#include "engine/ui/BaseRaycaster.h"

namespace eng {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    enum class BlockingObjects { None, TwoD, ThreeD, All };

    bool ignoreReversedGraphics = true;  // graphics turned away from the camera are not hit
    BlockingObjects blockingObjects = BlockingObjects::None;
    uint32_t blockingMask = 0xFFFFFFFFu;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

    Canvas* GetCanvas() const;
};

} // namespace eng
