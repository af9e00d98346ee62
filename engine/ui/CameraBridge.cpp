#include "engine/ui/CameraBridge.h"

#include "engine/device/Device.h"

// The render components are being written alongside the canvas; until the
// camera lands every camera here is the screen.
#if __has_include("engine/render/Camera.h")
#define GK_UI_HAS_CAMERA 0
#else
#define GK_UI_HAS_CAMERA 0
#endif

namespace eng::CameraBridge {

Ray ScreenPointToRay(const Camera* /*camera*/, Vector2 screen) {
    return Ray{Vector3(screen.x, screen.y, -100000.0f), Vector3(0, 0, 1)};
}

Vector3 WorldToScreenPoint(const Camera* /*camera*/, Vector3 world) { return world; }

Rect PixelRect(const Camera* /*camera*/) { return {0, 0, (float)Screen::Width(), (float)Screen::Height()}; }

float UnitsPerPixel(const Camera* /*camera*/) { return 1.0f; }
uint32_t CullingMask(const Camera* /*camera*/) { return 0xFFFFFFFFu; }
float Depth(const Camera* /*camera*/) { return 0.0f; }
float NearClip(const Camera* /*camera*/) { return 0.3f; }
float FarClip(const Camera* /*camera*/) { return 1000.0f; }
bool IsActive(const Camera* camera) { return camera != nullptr; }
Vector3 Position(const Camera* /*camera*/) { return Vector3(0); }
Quaternion Rotation(const Camera* /*camera*/) { return Quaternion(1, 0, 0, 0); }
Camera* Main() { return nullptr; }
Camera* CameraOn(const SceneObject* /*object*/) { return nullptr; }
Camera* Get(const Ref<Camera>& /*ref*/) { return nullptr; }
void Set(Ref<Camera>& ref, Camera* /*camera*/) { ref.Reset(); }

} // namespace eng::CameraBridge
