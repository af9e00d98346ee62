#pragma once
// An orthographic camera: it looks along its transform's +z (world up is its
// up), orthographicSize world units from the middle of its view to the top
// edge, the width following its viewport's aspect. Its transform's scale is
// ignored.
//
// Coordinates:
//  - screen (or target) pixels: origin at the bottom-left corner of the
//    target (the screen, Screen::Width() x Height(), or the target texture),
//    y up; z is the distance from the camera along its view;
//  - viewport: 0..1 across the camera's own rectangle, (0, 0) bottom-left.
// The pixel rectangle is the normalised `rect` times the target size with its
// edges rounded to whole pixels (exactly the pixels the camera draws), and is
// not clipped: a shaking camera's rect (-0.005, 0.01, 1, 1) hangs over the
// border.
//
// What it draws: renderers whose object's layer is in cullingMask and whose
// bounds meet its view between nearClipPlane and farClipPlane (distances
// along the view). A camera at z = -10 sees sprites at z = 0; one at z = 0
// does not (0 is nearer than the near plane).

#include "engine/core/Math.h"
#include "engine/render/RectInt.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <vector>

namespace eng {

// Skybox clears like SolidColor (there are no skies here); Depth and Nothing
// keep what the target shows (depth is not buffered).
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    float orthographicSize = 5.0f;
    Rect rect{0, 0, 1, 1};                 // normalised viewport, x, y from the bottom-left
    Color backgroundColor = Color::Black();
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    uint32_t cullingMask = Layers::Everything;
    float depth = 0.0f;                    // lower renders first
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    RenderTexturePtr targetTexture;        // null: the screen

    // The first enabled camera on an active object tagged "MainCamera" (in
    // the order they were enabled); null when there is none.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount() { return (int)AllCameras().size(); }

    // ---- target and view ----
    // Width and height of what it draws into (screen or target texture).
    Vector2Int TargetSize() const;
    // Its rectangle in target pixels (bottom-left origin), see above.
    Rect PixelRect() const;
    int PixelWidth() const { return (int)PixelRect().width; }
    int PixelHeight() const { return (int)PixelRect().height; }
    float Aspect() const;  // width / height of the pixel rect (1 when empty)
    // The same rectangle with rows from the top, as the rasteriser takes it.
    RectInt TargetViewport() const;
    // World to camera space (position and rotation only).
    Matrix4x4 WorldToCameraMatrix() const;
    // World to target pixels (rows from the top) for its viewport.
    Matrix4x4 WorldToTargetPixels() const;
    // The world box it sees: the view rectangle (turned with the camera) and its clip range.
    Bounds ViewBounds() const;
    // Whether a world box meets the view (ignores layers).
    bool SeesBounds(const Bounds& b) const;

    // ---- conversions ----
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // screen.z is the distance from the camera along its view.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane at that point, along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Renders now into its target (outside the frame's own rendering).
    void Render();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
