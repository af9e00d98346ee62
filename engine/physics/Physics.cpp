/*
 * Casts a ray against the colliders of the current 3D system that pass the layer mask, and sorts
 * the hits by distance. Raycast takes the first of that list, so it costs as much as RaycastAll.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Physics3DSystem.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace eng {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    Physics3DSystem* sys = Physics3DSystem::Current();
    if (!sys) return hits;
    for (Collider* c : sys->Colliders()) {
        if (!Layers::InMask(c->GetObject()->GetLayer(), layerMask)) continue;
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
    }
    // Stable, so colliders hit at the same distance keep the system's order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? RaycastHit{} : hits.front();
}

} // namespace eng
