#include "engine/physics/detail/Pose2D.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace eng::detail::pose {

float WrapPi(float a) { return std::remainder(a, 2.0f * Mathf::PI); }

void ReadPose(const Transform* t, Vector2& p, float& angle, float* z) {
    Vector3 wp = t->Position();
    p = {wp.x, wp.y};
    if (z) *z = wp.z;
    Vector3 r = t->Right();
    angle = (r.x == 0.0f && r.y == 0.0f) ? 0.0f : std::atan2(r.y, r.x);
}

void WritePose(Transform* t, Vector2 p, float angle) {
    Vector3 wp = t->Position();
    if (wp.x != p.x || wp.y != p.y) t->SetPosition({p.x, p.y, wp.z});
    Vector2 cur;
    float curAngle;
    ReadPose(t, cur, curAngle);
    float d = WrapPi(angle - curAngle);
    // turned about world z on top of what it has, so a tilt about x or y survives
    if (std::abs(d) > 1e-7f) t->SetRotation(VecMath::AngleAxis(d * Mathf::Rad2Deg, {0, 0, 1}) * t->Rotation());
}

} // namespace eng::detail::pose
