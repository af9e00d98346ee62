#pragma once
// From world and canvas spaces to target pixels. World and canvas units have
// y up; target pixels have y down with the origin at the top-left corner of
// the picture (Rasterizer.h). Every mapping is a Matrix4x4 taking (x, y, z, 1);
// z passes through unchanged, so draws can still be sorted by depth.

#include "engine/core/Math.h"
#include "engine/render/RectInt.h"

namespace eng::PixelSpace {

// The pixels of a normalised viewport rectangle (x, y from the bottom-left,
// 0..1 of the target, as cameras hold it) in a target of width × height.
// Edges round to the nearest pixel; the result is not clipped to the target
// (a shaking camera's picture may hang over the border), so intersect it with
// the target for the clip rectangle.
RectInt ViewportRect(const Rect& normalized, int width, int height);

// World to pixels for an orthographic camera. worldToCamera is the inverse of
// the camera's transform (camera looks along +z with y up); orthographicSize
// is half the view height in world units; the view's centre lands in the
// centre of viewport, and its width follows the viewport's aspect.
Matrix4x4 OrthoWorldToPixels(const Matrix4x4& worldToCamera, float orthographicSize, const RectInt& viewport);
// The same for an unrotated camera at cameraPosition.
Matrix4x4 OrthoWorldToPixels(Vector2 cameraPosition, float orthographicSize, const RectInt& viewport);

// Screen-space canvas units (pixels, origin bottom-left, y up) to target pixels.
Matrix4x4 BottomUpToPixels(int targetHeight);

// Applies a mapping to a point; the result's x, y are target pixels.
Vector3 Apply(const Matrix4x4& m, Vector3 p);
// Pixels back to world (or canvas) space at depth z: for picking.
Vector3 Unapply(const Matrix4x4& m, Vector2 pixel, float z = 0.0f);

} // namespace eng::PixelSpace
