#pragma once
// The software rasteriser: triangles into an RGBA8 Bitmap, deterministic.
//
// Target pixel space: x to the right, y down, origin at the top-left corner
// of the top-left pixel; pixel (i, j) is covered when its centre
// (i + 0.5, j + 0.5) lies inside a triangle. Edges follow the top-left rule,
// so triangles sharing an edge never both draw a pixel on it. Positions snap
// to 1/256 pixel. Both windings draw (mirrored sprites flip them); triangles
// of zero area or with non-finite positions draw nothing.
//
// Shading: see Shader.h; the main texture is the call's own, else the
// material's "_MainTex", else none (opaque white). "_MainTex_ST" scales and
// offsets uv. TextureTint shaders multiply by "_Color" (white by default).
// Attributes interpolate affinely; texture lookups and blending run in
// integers (BlendMode.h gives the formulas).
//
// A Rasterizer keeps scratch buffers between calls (so steady drawing does not
// allocate); use one per thread. Nothing it is given is kept after a call.

#include "engine/core/Math.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/RectInt.h"
#include "engine/render/Shader.h"

#include <optional>
#include <span>
#include <vector>

namespace eng {

class BitmapPool;

struct RasterState {
    // Pixels outside are left alone (viewports, rectangular masks); always
    // intersected with the target.
    std::optional<RectInt> clip;
    // Coverage on the target's pixel grid; pixels beyond its size count as 0.
    const AlphaMask* mask = nullptr;
};

struct DrawCall {
    std::span<const Vertex> vertices;
    std::span<const uint32_t> indices;       // triangle list; empty: vertices three by three
    const Matrix4x4* toPixels = nullptr;     // position (x, y, 0, 1) to target pixels; null: already pixels
    const Shader* shader = nullptr;          // null: texture × colour, alpha blend ("Sprites/Default")
    const MaterialData* material = nullptr;  // null: no properties
    TextureView mainTexture;                 // when valid, used instead of the material's "_MainTex"
};

enum class MaskOp {
    Replace,  // the mask takes the drawn coverage
    Max,      // keeps the larger of old and drawn coverage (union of shapes)
};

class Rasterizer {
public:
    // Draws the triangles of the call. Indices past the vertex count skip their
    // triangle and log one error per call.
    void Draw(Bitmap& target, const DrawCall& call, const RasterState& state = {});

    // The pixels of a width x height target that the call is sure to overwrite
    // whatever they hold (one axis-aligned quad of an opaque picture and
    // colour, or drawn with Replace), so a clear under it can be left out;
    // nothing when that cannot be told cheaply.
    std::optional<RectInt> OpaqueCover(int width, int height, const DrawCall& call, const RasterState& state = {});

    // Writes coverage = texture alpha × vertex alpha × "_Color" alpha into the
    // mask where the triangles cover it (the shader is ignored).
    void DrawToMask(AlphaMask& mask, const DrawCall& call, MaskOp op = MaskOp::Replace,
                    const RasterState& state = {});

    // Draws source over the whole destination through the shader: one quad,
    // source as the main texture (bilinear, clamped), uv (0, 0) at the
    // bottom-left, combined by the shader's blend mode (filters usually
    // replace). Without a shader the picture is copied (stretched bilinearly
    // when the sizes differ). Image shaders run their pass (through a pool
    // picture when the sizes differ). An empty destination takes the source's
    // size. Source and destination may be the same bitmap; the pool then lends
    // the copy that is read (a local pool is used if null).
    void Blit(const Bitmap& source, Bitmap& destination, const Shader* shader = nullptr,
              const MaterialData* material = nullptr, BitmapPool* pool = nullptr);

    // Tests: with the fast paths off every draw takes the general path (two
    // triangles per quad, blending even opaque pictures); the pixels are the same.
    void SetFastPaths(bool on) { fastPaths = on; }

    // Counters since construction, for tests and benchmarks.
    struct Stats {
        long triangles = 0;  // triangles set up (after rejecting empty ones)
        long pixels = 0;     // pixels shaded
    };
    const Stats& GetStats() const { return stats; }

    // Internal: one vertex after the transform, in the units the setup wants.
    struct PreparedVertex {
        double x = 0, y = 0;  // target pixels
        double s = 0, t = 0;  // main texture texels, t from the top row
        double c[4] = {0, 0, 0, 0};  // r, g, b, a 0..255
    };

private:
    template <class Sink>
    void RasterTriangles(const DrawCall& call, const RectInt& clip, Sink& sink, const char* what);
    template <class Sink>
    void RasterTriangle(const PreparedVertex& a, const PreparedVertex& b, const PreparedVertex& c,
                        const RectInt& clip, Sink& sink);
    template <class Sink>
    bool RasterRect(const PreparedVertex* const q[4], const RectInt& clip, Sink& sink);
    template <class Sink>
    void RasterClipped(const PreparedVertex* v, const RectInt& clip, Sink& sink);

    std::vector<PreparedVertex> prepared;  // per call, reused
    Stats stats;
    bool fastPaths = true;
};

} // namespace eng
