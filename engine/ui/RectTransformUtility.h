#pragma once
// Screen points against interface rectangles. Screen points are pixels with
// the origin at the bottom-left; a null camera is the screen itself (overlay
// canvases, whose world units are pixels). A point is found where the camera's
// ray through it meets the plane of the rect (its local z = 0), in front of
// the camera.

#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;

namespace RectTransformUtility {

// The point in rect's local space under the screen point; false when the ray
// misses the rect's plane (parallel, or behind the camera).
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// The same in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
// Whether the screen point falls inside the rect (edges: min included, max excluded).
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
// A world point on the screen, in pixels.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

} // namespace RectTransformUtility
} // namespace eng
