#pragma once
// Geometry of a posed skeleton for the mesh renderers: per shown region
// attachment, in draw order, four vertices in skeleton space (bottom-left,
// top-left, top-right, bottom-right of the region) with texture coordinates
// into its atlas page and colour skeleton x slot x attachment, and two
// triangles. Consecutive attachments on the same page with the same blend mode
// share a batch, so a renderer binds one texture per batch and keeps the order.

#include "engine/render/BlendMode.h"
#include "engine/render/Mesh.h"
#include "engine/skeleton/Skeleton.h"

#include <optional>
#include <vector>

namespace eng {

struct SkeletonBatch {
    int page = 0;  // index into SkeletonData::atlas.Pages()
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class SkeletonMesh {
public:
    MeshData mesh;
    std::vector<SkeletonBatch> batches;  // back to front
    // Box around every vertex in skeleton space; nullopt when nothing is shown.
    std::optional<Rect> bounds;

    // Rebuilds everything from the skeleton's world transforms (run
    // UpdateWorldTransform first). Reuses the buffers, so a warm rebuild does
    // not allocate. Transparent attachments are kept: they still have a place.
    void Build(const Skeleton& skeleton);
    void Clear();
};

} // namespace eng
