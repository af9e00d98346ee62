/*
 * Turns a posed skeleton into one vertex and index buffer plus a list of draw batches. Build walks
 * the draw order twice, first to count the shown attachments and size the buffers, then to fill
 * them through raw pointers. Both passes must skip the same slots, or the writes would not match
 * the buffer size.
 */
#include "engine/skeleton/SkeletonMesh.h"

#include <algorithm>

namespace eng {
namespace {

// Color32::FromColor's rounding without its libm call, which showed up in profiles.
Color32 ToColor32(const Color& c) {
    // The clamp keeps the cast within 0 to 255, and adding 0.5 turns truncation into rounding: 0.5
    // gives 127.5 + 0.5 = 128.
    auto q = [](float v) { return (uint8_t)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

} // namespace

void SkeletonMesh::Clear() {
    mesh.Clear();
    batches.clear();
    bounds.reset();
}

void SkeletonMesh::Build(const Skeleton& skeleton) {
    batches.clear();
    bounds.reset();
    const SkeletonData& data = skeleton.Data();
    const std::vector<Bone>& bones = skeleton.Bones();
    size_t quads = 0;
    for (int slotIndex : skeleton.DrawOrder()) quads += skeleton.GetAttachment(slotIndex) != nullptr;
    // Sized once and written in place: pushing vertex by vertex cost a third of the frame.
    mesh.vertices.resize(quads * 4);
    mesh.indices.resize(quads * 6);
    Vertex* v = mesh.vertices.data();
    uint32_t* idx = mesh.indices.data();
    uint32_t base = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int slotIndex : skeleton.DrawOrder()) {
        const RegionAttachment* att = skeleton.GetAttachment(slotIndex);
        if (!att) continue;
        const Slot& slot = skeleton.Slots()[slotIndex];
        const Bone& bone = bones[slot.bone];
        const BlendMode blend = data.slots[slotIndex].blend;
        const Color32 color = ToColor32(skeleton.color * slot.color * att->color);
        for (int i = 0; i < 4; ++i, ++v) {
            const Vector2 p = bone.LocalToWorld(att->corners[i]);
            v->position = p;
            v->uv = att->uvs[i];
            v->color = color;
            // Seeds the box from the first vertex, since growing it from zero would stretch it to
            // the origin.
            if (base == 0 && i == 0) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        // Only the last batch is compared, which preserves draw order: three attachments on pages
        // 0, 1, 0 give three batches, starting at indices 0, 6 and 12.
        if (batches.empty() || batches.back().page != att->page || batches.back().blend != blend)
            batches.push_back({att->page, blend, (uint32_t)(idx - mesh.indices.data()), 0});
        *idx++ = base;
        *idx++ = base + 1;
        *idx++ = base + 2;
        *idx++ = base + 2;
        *idx++ = base + 3;
        *idx++ = base;
        batches.back().indexCount += 6;
        base += 4;
    }
    if (quads > 0) bounds = Rect::MinMax(x0, y0, x1, y1);
}

} // namespace eng
