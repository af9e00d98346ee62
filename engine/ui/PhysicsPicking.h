#pragma once
// Installs the physics library's queries as the event system's world picks
// (see WorldPicking.h); PhysicsPicking.cpp does it for every executable.
//
// 2D: the colliders under the point where the ray crosses z = 0 (the ray of an
// orthographic camera looking along +z), each at the distance of its object's
// z along the ray, nearest first, those behind the ray's origin or beyond
// maxDistance left out. 3D: Physics::RaycastAll.

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/WorldPicking.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

inline void PhysicsPick2D(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) {
    Vector2 at(ray.origin);
    if (std::abs(ray.direction.z) > 1e-6f) {
        float t = -ray.origin.z / ray.direction.z;
        at = Vector2(ray.GetPoint(t));
    }
    size_t first = out.size();
    for (Collider2D* c : Physics2D::OverlapPointAll(at, mask)) {
        SceneObject* o = c->GetObject();
        if (!o) continue;
        float z = o->GetTransform()->Position().z;
        float d = std::abs(ray.direction.z) > 1e-6f ? (z - ray.origin.z) / ray.direction.z : 0.0f;
        if (d < 0 || d > maxDistance) continue;
        WorldHit h;
        h.object = o;
        h.point = Vector3(at, z);
        h.normal = Vector3(0, 0, -1);
        h.distance = d;
        out.push_back(h);
    }
    std::stable_sort(out.begin() + (std::ptrdiff_t)first, out.end(),
                     [](const WorldHit& a, const WorldHit& b) { return a.distance < b.distance; });
}

inline void PhysicsPick3D(const Ray& ray, float maxDistance, uint32_t mask, std::vector<WorldHit>& out) {
    for (const RaycastHit& r : Physics::RaycastAll(ray, maxDistance, mask)) {
        SceneObject* o = r.GetObject();
        if (!o) continue;
        out.push_back(WorldHit{o, r.point, r.normal, r.distance});
    }
}

inline const bool physicsPickingInstalled = [] {
    WorldPicking::Install2D(&PhysicsPick2D);
    WorldPicking::Install3D(&PhysicsPick3D);
    return true;
}();

} // namespace eng::detail
