#pragma once
// Raycasters for world objects, on a camera's object: the camera's ray through
// the pointer, on the layers of both the camera's culling mask and eventMask,
// within the camera's clip range. Hits are nearest first; the object hit is the
// collider's object (events then bubble up from it).
//
//  - Physics2DRaycaster: 2D colliders (box, circle), triggers included; a hit
//    object's renderer gives it its sorting layer and order, so among flat
//    sprites the one drawn on top is hit first.
//  - PhysicsRaycaster: 3D box colliders.
//
// The picks come from the physics library through WorldPicking.h.

#include "engine/ui/BaseRaycaster.h"

#include <cstdint>

namespace eng {

struct WorldHit;

class PhysicsRaycaster : public BaseRaycaster {
public:
    uint32_t eventMask = 0xFFFFFFFFu;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    // The layers tested: the camera's culling mask and eventMask.
    uint32_t FinalEventMask() const;

protected:
    virtual bool Pick(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) const;
};

class Physics2DRaycaster : public PhysicsRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

protected:
    bool Pick(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) const override;
};

} // namespace eng
