#pragma once
// The camera facts the canvas and the event system use, with one rule: a null
// camera is the screen itself, whose pixels (origin bottom-left, y up) are
// world units, as for a screen-space overlay canvas.

#include "engine/core/Math.h"

#include <cstdint>

namespace eng {

class Camera;
class SceneObject;

namespace CameraBridge {

// The ray through a screen point; null camera: from (x, y, -100000) along +z.
Ray ScreenPointToRay(const Camera* camera, Vector2 screen);
// A world point on the screen (pixels, z = distance along the view); null camera: (x, y, z).
Vector3 WorldToScreenPoint(const Camera* camera, Vector3 world);
// The camera's pixel rectangle (bottom-left origin); null camera: the whole screen.
Rect PixelRect(const Camera* camera);
// World units per pixel vertically; 1 for null.
float UnitsPerPixel(const Camera* camera);
uint32_t CullingMask(const Camera* camera);  // every layer for null
float Depth(const Camera* camera);           // 0 for null
float NearClip(const Camera* camera);        // 0 for null
float FarClip(const Camera* camera);         // unbounded for null
bool IsActive(const Camera* camera);         // enabled on an active object
// The camera's world pose (null: identity at the origin).
Vector3 Position(const Camera* camera);
Quaternion Rotation(const Camera* camera);
// Camera::Main(), or null without one.
Camera* Main();
// The first camera component on the object, or null.
Camera* CameraOn(const SceneObject* object);

} // namespace CameraBridge
} // namespace eng
