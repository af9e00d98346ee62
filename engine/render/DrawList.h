#pragma once
// A frame's draws in the order a camera rasterises them. Renderers add their
// geometry (copied, already in world space) with a shader, a material and a
// sort key; the camera sorts the list and renders it through its mapping.
// Clear keeps the storage, so a steady frame allocates nothing here.

#include "engine/core/Math.h"
#include "engine/render/AlphaMask.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RectInt.h"
#include "engine/render/Shader.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace eng {

// Sorting: lower sortingLayer first (the layer's position in the layer
// list), then lower sortingOrder, then farther first (larger depth: distance
// from the camera along its view), then the order of Add.
struct DrawKey {
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0.0f;
};

struct DrawOptions {
    TexturePtr mainTexture;                 // instead of the material's "_MainTex" (a sprite's own texture)
    std::optional<RectInt> clip;            // target pixels, on top of the render's clip
    std::shared_ptr<const AlphaMask> mask;  // target pixel grid; replaces the render's mask
};

class DrawList {
public:
    void Clear();

    // Copies the geometry, positions mapped by localToWorld (x, y, 0, 1).
    // Empty indices mean vertices three by three. A null shader draws as
    // "Sprites/Default"; a null material has no properties.
    void Add(const DrawKey& key, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
             const Matrix4x4& localToWorld, ShaderPtr shader, std::shared_ptr<const MaterialData> material,
             DrawOptions options = {});

    // Stable: equal keys keep the order they were added in.
    void Sort();

    // Draws every item in list order through worldToPixels (PixelSpace),
    // skipping items whose bounds miss the clip. Returns the items drawn.
    int Render(Rasterizer& rasterizer, Bitmap& target, const Matrix4x4& worldToPixels,
               const RasterState& state = {}) const;

    // Pixel rectangles of the target that items will overwrite whatever is
    // under them (Rasterizer::OpaqueCover), the largest first, at most `most`:
    // a clear needs to fill only what they leave.
    void OpaqueCovers(Rasterizer& rasterizer, const Bitmap& target, const Matrix4x4& worldToPixels,
                      const RasterState& state, std::vector<RectInt>& out, size_t most = 8) const;

    size_t Size() const { return items.size(); }
    bool Empty() const { return items.empty(); }
    const DrawKey& KeyAt(size_t i) const { return items[i].key; }

private:
    struct Item;
    // The item's clip and call through worldToPixels; false when it is culled.
    bool Prepare(const Item& item, const RectInt& clip, const Matrix4x4& worldToPixels, const RasterState& state,
                 RasterState& s, DrawCall& call) const;

    struct Item {
        DrawKey key;
        uint32_t sequence = 0;
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
        Vector2 boundsMin{0.0f}, boundsMax{0.0f};  // world
        ShaderPtr shader;
        std::shared_ptr<const MaterialData> material;
        DrawOptions options;
    };

    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace eng
