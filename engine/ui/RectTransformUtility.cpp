/*
 * Turns screen points into points on a rectangle's plane by intersecting the camera's ray with it.
 * The world-space test does the work; the local and containment tests build on it and pass its
 * failure on.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/CameraBridge.h"
#include "engine/ui/RectTransform.h"

namespace eng::RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    if (!rect) return false;
    Ray ray = CameraBridge::ScreenPointToRay(camera, screenPoint);
    const Matrix4x4& m = rect->LocalToWorldMatrix();
    Vector3 origin(m[3]);
    // The cross product of the rect's world x and y axes is perpendicular to its plane, whatever
    // its rotation or scale.
    Vector3 normal = glm::cross(Vector3(m[0]), Vector3(m[1]));
    float len = glm::length(normal);
    // Written as a negated comparison so that a NaN length is rejected too.
    if (!(len > 1e-12f)) return false;  // a rect scaled to nothing
    normal /= len;
    float denom = glm::dot(ray.direction, normal);
    if (std::abs(denom) < 1e-8f) return false;
    float t = glm::dot(origin - ray.origin, normal) / denom;
    // A negative t lies behind the ray's origin. The output is written only after this last check,
    // so callers keep their old value on failure.
    if (!(t >= 0) || !std::isfinite(t)) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->GetRect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return Vector2(CameraBridge::WorldToScreenPoint(camera, worldPoint));
}

} // namespace eng::RectTransformUtility
