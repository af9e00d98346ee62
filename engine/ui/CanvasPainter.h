#pragma once
// Walks canvases in drawing order and turns each visible graphic into a draw:
// its mesh with the tint and the canvas groups' alpha multiplied into the
// vertex colours, the clip rectangle of the RectMask2Ds above it and the
// coverage of the Masks above it, in the pixels of one target.
//
// Order: batches (root canvases, and nested canvases with overrideSorting) by
// sortingOrder, ties in the order they were found; inside a batch, the
// hierarchy order (parents before children, earlier siblings first).
//
// A Mask's coverage is its graphic's texture alpha (not its colour, so a
// see-through mask graphic still masks), clipped like the graphic and
// multiplied by the masks above it. A RectMask2D clips its own graphic and
// everything below it to the screen-aligned box around its rect.

#include "engine/core/Math.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/Mesh.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace eng {

class Canvas;
class Graphic;
class Rasterizer;
class SceneObject;

struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    std::span<const Vertex> vertices;  // local space, final colours
    std::span<const uint32_t> indices;
    Matrix4x4 localToWorld{1};
    TextureView texture;                // invalid: white
    std::optional<RectInt> clip;        // target pixels
    std::shared_ptr<const AlphaMask> mask;
    const Canvas* sortingCanvas = nullptr;
};

class CanvasPainter {
public:
    using Sink = std::function<void(const CanvasDrawItem&)>;

    // worldToPixels maps world points to the target's pixels (y down).
    CanvasPainter(const Matrix4x4& worldToPixels, int targetWidth, int targetHeight, Rasterizer& rasterizer);

    // The batches of these root canvases in drawing order.
    static std::vector<Canvas*> Batches(const std::vector<Canvas*>& roots);
    // Rebuilds the meshes of every graphic of the batches, again while the glyph
    // atlas moves under them (a text's glyphs can invalidate an earlier text's uvs).
    static void RefreshGeometry(const std::vector<Canvas*>& batches);

    // Hands every drawn graphic of one batch to sink, in order.
    void Paint(Canvas& batch, const Sink& sink);

private:
    struct State {
        std::optional<RectInt> clip;
        std::shared_ptr<const AlphaMask> mask;
    };
    void Node(SceneObject* o, const Canvas& batch, bool isBatchRoot, State state, const Sink& sink);
    std::optional<RectInt> PixelBox(const Matrix4x4& localToWorld, const Rect& local) const;
    std::shared_ptr<const AlphaMask> MaskOf(Graphic& g, const State& outer);

    Matrix4x4 worldToPixels;
    int width, height;
    Rasterizer& rasterizer;
    std::vector<Vertex> scratch;
};

} // namespace eng
