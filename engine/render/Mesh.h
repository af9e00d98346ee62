#pragma once
// Triangle geometry. The same vertex serves two spaces: geometry builders and
// renderers produce positions in local units (y up); the rasteriser takes
// positions in target pixels (y down, origin at the top-left corner of the
// top-left pixel, pixel centres at +0.5), either directly or through a matrix.

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

struct Vertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};                    // main texture, v from the bottom
    Color32 color{255, 255, 255, 255};   // straight (not premultiplied) RGBA
};

// Owned geometry: a triangle list over `vertices`.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() { vertices.clear(); indices.clear(); }
    bool Empty() const { return indices.empty(); }
    size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace eng
