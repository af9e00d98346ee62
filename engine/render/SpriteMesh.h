#pragma once
// Geometry builders for sprites and interface images: pure functions from a
// sprite's frame and a local rectangle to vertices and indices in local units
// (y up). Quads list their corners bottom-left, top-left, top-right,
// bottom-right; triangles are (0, 1, 2) and (2, 3, 0) of each quad.
//
// A rectangle with a negative width (height) mirrors the picture about its
// x (y); flipX / flipY mirror positions about the local origin (the pivot of
// a sprite renderer).

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace eng {

// What geometry needs to know of a sprite.
struct SpriteFrame {
    Rect rect;                     // texture pixels, x from the left, y from the bottom
    Vector2 textureSize{0.0f};     // texture pixels; uv = rect / textureSize
    Vector2 pivot{0.5f, 0.5f};     // 0..1 inside rect, from its bottom-left
    Vector4 border{0.0f};          // left, bottom, right, top in pixels (sliced, tiled)
    float pixelsPerUnit = 100.0f;

    // The rect in uv (a zero texture size counts as the rect's own size).
    Rect UvRect() const;
    // rect size / pixelsPerUnit.
    Vector2 UnitSize() const;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins, by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1;
// Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180
// Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.
// Other values wrap around.
struct FillSettings {
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;  // 0..1, clamped
};

struct SpriteMeshOptions {
    Color32 color{255, 255, 255, 255};
    bool flipX = false;
    bool flipY = false;
    // Local units per sprite pixel, for borders and tiles; 0 means
    // 1 / pixelsPerUnit (world sprites). Interface images pass their canvas
    // scale (reference pixels per unit / pixelsPerUnit).
    float unitsPerPixel = 0.0f;
    bool fillCenter = true;  // sliced and tiled: draw the middle part
};

namespace SpriteMesh {

// At most this many tiles; a finer tiling is coarsened to fit (with a warning).
constexpr int kMaxTiles = 16384;

// The local rectangle of a sprite renderer: the pivot at the origin, size in
// local units (the sprite's own size when not given).
Rect PivotRect(const SpriteFrame& frame, std::optional<Vector2> size = std::nullopt);

// One quad over area showing the whole frame.
MeshData Simple(const SpriteFrame& frame, const Rect& area, const SpriteMeshOptions& options = {});
// Nine-slice: corners keep their size, edges stretch along one axis, the
// middle both; borders shrink in proportion when area is too small for them.
MeshData Sliced(const SpriteFrame& frame, const Rect& area, const SpriteMeshOptions& options = {});
// Like Sliced, but the middle (and the edges along their length) repeat at
// the sprite's own size from the bottom-left, the last tile cut short. A
// sprite without borders tiles whole.
MeshData Tiled(const SpriteFrame& frame, const Rect& area, const SpriteMeshOptions& options = {});
// The part of a Simple quad that the fill shows. Radial fills sweep around a
// centre (a corner, an edge's middle, the middle); their angles are measured
// in the picture's own proportions, each quarter of the sweep covering one
// square-in-uv quarter, so 1/8 of Radial360 always reaches a corner.
// Clockwise is as seen with y up.
MeshData Filled(const SpriteFrame& frame, const Rect& area, const FillSettings& fill,
                const SpriteMeshOptions& options = {});

} // namespace SpriteMesh
} // namespace eng
