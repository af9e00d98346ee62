/*
 * Keeps 3D colliders on the physics system's list while they are enabled, and tests one ray
 * against one collider. Raycast takes the ray into local space, lets the subtype's RaycastLocal
 * find the entry, then carries the result back to world space. A miss leaves the caller's hit
 * untouched.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics3DSystem.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace eng {

SceneObject* RaycastHit::GetObject() const {
    Collider* c = collider.Get();
    return c ? c->GetObject() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    Collider* c = collider.Get();
    return c ? c->GetTransform() : nullptr;
}

Collider::~Collider() = default;

void Collider::OnEnable() {
    if (Physics3DSystem* s = Physics3DSystem::Of(GetObject())) {
        s->Add(this);
        registered = true;
    }
}

void Collider::OnDisable() {
    if (!registered) return;
    registered = false;
    if (Physics3DSystem* s = Physics3DSystem::Of(GetObject())) s->Remove(this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Transform* t = GetTransform();
    float len = glm::length(ray.direction);
    // Written as !(len > 0) so that a NaN length is rejected too; an infinite maxDistance passes.
    if (!t || !(len > 0) || !std::isfinite(len) || std::isnan(maxDistance) || maxDistance < 0) return false;
    Vector3 dir = ray.direction / len;
    const Matrix4x4& m = t->LocalToWorldMatrix();
    glm::mat3 linear(m);
    float det = glm::determinant(linear);
    if (!(std::abs(det) > 1e-12f) || !std::isfinite(det)) return false;  // squashed flat in some axis
    Matrix4x4 inv = glm::inverse(m);
    Vector3 o = Vector3(inv * Vector4(ray.origin, 1.0f));
    // Not normalised again, so the local t is a world distance. With a scale of 2, d has length
    // 0.5: a surface 3 local units away gives t = 6, its world distance.
    Vector3 d = Vector3(inv * Vector4(dir, 0.0f));
    float tEnter;
    Vector3 localNormal;
    if (!RaycastLocal(o, d, tEnter, localNormal) || tEnter > maxDistance) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = tEnter;
    hit.point = ray.origin + dir * tEnter;
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
    Vector3 n = glm::transpose(glm::inverse(linear)) * localNormal;
    float nl = glm::length(n);
    hit.normal = nl > 0 ? n / nl : Vector3(0);
    return true;
}

} // namespace eng

ENG_REGISTER(Collider) {
    using eng::Collider;
    eng::Reg<Collider, eng::Behaviour>("Collider").Field("isTrigger", &Collider::isTrigger);
}
