#pragma once
// Ray picks against the 3D colliders (BoxCollider) of the current World, with
// layer masks (bit n = layer n of the collider's object). Used to find what lies
// under a screen point: the camera's ray through it.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace eng {

class Physics {
public:
    static constexpr uint32_t AllLayers = Layers::Everything;
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray enters within maxDistance (world units along the
    // normalised direction). A ray starting inside a collider does not hit that one.
    static RaycastHit Raycast(const Ray& ray, float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers);
    // Every collider the ray enters, nearest first (ties in the order they were enabled).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers);
};

} // namespace eng
