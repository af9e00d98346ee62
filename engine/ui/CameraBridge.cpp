/*
 * Answers camera questions for callers that may hold no camera, by giving each query a fallback in
 * which screen pixels are world units. Only the ray and the pixel size need arithmetic; the other
 * queries read the camera or return the fallback.
 */
#include "engine/ui/CameraBridge.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <limits>

namespace eng::CameraBridge {

Ray ScreenPointToRay(const Camera* camera, Vector2 screen) {
    if (!camera) return Ray{Vector3(screen.x, screen.y, -100000.0f), Vector3(0, 0, 1)};
    // any point under the pixel, moved along the view onto the near plane (orthographic)
    Ray r = camera->ScreenPointToRay(screen);
    Vector3 forward = glm::normalize(r.direction);
    Vector3 eye = camera->GetTransform()->Position();
    // The dot product is the signed distance along the view from the ray's origin to the eye;
    // adding the near distance lands on the near plane. With the eye at z -10 looking along +z, an
    // origin at z 0 and near 0.3, the shift is -9.7.
    r.origin += forward * (glm::dot(eye - r.origin, forward) + camera->nearClipPlane);
    r.direction = forward;
    return r;
}

Vector3 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Rect PixelRect(const Camera* camera) {
    if (!camera) return {0, 0, (float)Screen::Width(), (float)Screen::Height()};
    return camera->PixelRect();
}

float UnitsPerPixel(const Camera* camera) {
    if (!camera) return 1.0f;
    float h = camera->PixelRect().height;
    // orthographicSize is half the view's height: size 5 over 1000 pixels gives 0.01. A rectangle
    // without height gives 1, which avoids dividing by zero.
    return h > 0 ? 2.0f * camera->orthographicSize / h : 1.0f;
}

uint32_t CullingMask(const Camera* camera) { return camera ? camera->cullingMask : 0xFFFFFFFFu; }
float Depth(const Camera* camera) { return camera ? camera->depth : 0.0f; }
float NearClip(const Camera* camera) { return camera ? camera->nearClipPlane : 0.0f; }
float FarClip(const Camera* camera) {
    return camera ? camera->farClipPlane : std::numeric_limits<float>::infinity();
}
bool IsActive(const Camera* camera) { return camera && camera->IsActiveAndEnabled(); }

Vector3 Position(const Camera* camera) { return camera ? camera->GetTransform()->Position() : Vector3(0); }
Quaternion Rotation(const Camera* camera) {
    return camera ? camera->GetTransform()->Rotation() : Quaternion(1, 0, 0, 0);
}

Camera* Main() { return Camera::Main(); }

Camera* CameraOn(const SceneObject* object) { return object ? object->GetComponent<Camera>() : nullptr; }

} // namespace eng::CameraBridge
