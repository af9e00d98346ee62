/*
 * Gives the box its world bounds and its local ray test. Both take the absolute size, so a
 * negative size acts like a positive one.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <limits>

namespace eng {

Bounds BoxCollider::GetBounds() const {
    Transform* t = GetTransform();
    Vector3 h = glm::abs(size) * 0.5f;
    if (!t) return Bounds(center, h * 2.0f);
    const Matrix4x4& m = t->LocalToWorldMatrix();
    Bounds b(Vector3(m * Vector4(center - h, 1.0f)), Vector3(0));
    // The bits of i pick the signs: 5 gives +x, -y, +z. Corner 0 has already seeded b, so the
    // world origin is not drawn in.
    for (int i = 1; i < 8; ++i) {
        Vector3 corner = center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        b.Encapsulate(Vector3(m * Vector4(corner, 1.0f)));
    }
    return b;
}

// Clips the ray against one pair of faces per axis and keeps the latest entry and earliest exit.
// For faces at -1 and 1, a ray from -3 along +x enters at 2 and leaves at 4, with normal -x.
bool BoxCollider::RaycastLocal(Vector3 o, Vector3 d, float& tEnter, Vector3& normal) const {
    Vector3 h = glm::abs(size) * 0.5f;
    Vector3 lo = center - h, hi = center + h;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    Vector3 n(0);
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;  // parallel and outside this slab
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        float side = -1.0f;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            side = 1.0f;
        }
        if (t1 > tMin) {
            tMin = t1;
            n = Vector3(0);
            n[i] = side;
        }
        tMax = std::min(tMax, t2);
        // A flat box has equal entry and exit, so the test is strict to let it be hit.
        if (tMin > tMax) return false;
    }
    if (!(tMin >= 0)) return false;  // starts inside, or the box is behind
    tEnter = tMin;
    normal = n;
    return true;
}

} // namespace eng

ENG_REGISTER(BoxCollider) {
    using eng::BoxCollider;
    eng::Reg<BoxCollider, eng::Collider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}
