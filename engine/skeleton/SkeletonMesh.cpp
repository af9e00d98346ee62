#include "engine/skeleton/SkeletonMesh.h"

#include <algorithm>

namespace eng {

void SkeletonMesh::Clear() {
    mesh.Clear();
    batches.clear();
    bounds.reset();
}

void SkeletonMesh::Build(const Skeleton& skeleton) {
    Clear();
    const SkeletonData& data = skeleton.Data();
    const std::vector<Bone>& bones = skeleton.Bones();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int slotIndex : skeleton.DrawOrder()) {
        const RegionAttachment* att = skeleton.GetAttachment(slotIndex);
        if (!att) continue;
        const Slot& slot = skeleton.Slots()[slotIndex];
        const Bone& bone = bones[slot.bone];
        const BlendMode blend = data.slots[slotIndex].blend;
        const Color32 color = Color32::FromColor(skeleton.color * slot.color * att->color);

        const uint32_t base = (uint32_t)mesh.vertices.size();
        for (int i = 0; i < 4; ++i) {
            Vector2 p = bone.LocalToWorld(att->corners[i]);
            mesh.vertices.push_back({p, att->uvs[i], color});
            if (base == 0 && i == 0) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        const uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
        if (batches.empty() || batches.back().page != att->page || batches.back().blend != blend)
            batches.push_back({att->page, blend, (uint32_t)mesh.indices.size(), 0});
        mesh.indices.insert(mesh.indices.end(), quad, quad + 6);
        batches.back().indexCount += 6;
    }
    if (!mesh.vertices.empty()) bounds = Rect::MinMax(x0, y0, x1, y1);
}

} // namespace eng
