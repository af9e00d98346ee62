/*
 * Feeds the posed skeleton mesh to the MeshRenderer on the same object, scaled from skeleton units
 * to local units. Awake finds or adds that renderer and keeps a Ref to it; enabling and disabling
 * join and leave the skeleton system. UpdateMesh does the writing and is reached from Awake, the
 * late step and OnSkeletonChanged, and it does nothing once the renderer is gone.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonPlayerFields.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace eng {

void SkeletonAnimation::Awake() {
    SceneObject* o = GetObject();
    MeshRenderer* r = o->GetComponent<MeshRenderer>();
    if (!r) r = o->AddComponent<MeshRenderer>();
    renderer = r;
    if (skeletonData) Initialize(false);
    UpdateMesh();
}

void SkeletonAnimation::OnEnable() {
    if (SkeletonSystem* s = SkeletonSystem::Current()) s->Add(this);
}

void SkeletonAnimation::OnDisable() {
    if (SkeletonSystem* s = SkeletonSystem::Current()) s->Remove(this);
}

void SkeletonAnimation::LateUpdate() { UpdateMesh(); }

void SkeletonAnimation::OnDestroy() {
    // A renderer that stays behind on the object would otherwise go on holding the last mesh.
    if (MeshRenderer* r = renderer.Get()) r->Clear();
}

void SkeletonAnimation::OnSkeletonChanged(bool fromStep) {
    // The late step follows the system's step; anything else shows at once.
    if (!fromStep || !IsActiveAndEnabled()) UpdateMesh();
}

void SkeletonAnimation::UpdateMesh() {
    MeshRenderer* r = renderer.Get();
    if (!r) return;
    const SkeletonMesh& built = BuildMesh();
    float ppu = pixelsPerUnit;
    // Written as a negated test so that NaN lands here along with zero and negative values. The
    // warning comes once per component, the fallback each time.
    if (!(ppu > 0)) {
        if (!warnedScale) Log::Warning("SkeletonAnimation: pixelsPerUnit must be above 0; 100 is used", this);
        warnedScale = true;
        ppu = 100;
    }
    // With 100 pixels per unit a vertex at x = 250 ends up at 2.5.
    const float k = 1.0f / ppu;
    // Written in place: the renderer's buffers keep their capacity frame to frame.
    MeshData& out = r->MutableMesh();
    out.vertices.resize(built.mesh.vertices.size());
    for (size_t i = 0; i < built.mesh.vertices.size(); ++i) {
        Vertex v = built.mesh.vertices[i];
        v.position *= k;
        out.vertices[i] = v;
    }
    out.indices.assign(built.mesh.indices.begin(), built.mesh.indices.end());

    const std::vector<TexturePtr>& textures = PageTextures();
    parts.clear();
    for (const SkeletonBatch& b : built.batches) {
        RenderGeometry::Part p;
        p.firstIndex = b.firstIndex;
        p.indexCount = b.indexCount;
        // A batch whose page has no entry in the list still gets its part, with a null texture.
        p.texture = b.page >= 0 && b.page < (int)textures.size() ? textures[b.page] : nullptr;
        parts.push_back(std::move(p));
    }
    const std::vector<RenderGeometry::Part>& now = r->Parts();
    // SetParts is called only when an index range or a texture differs; in an unchanged frame just
    // the vertices and indices are rewritten.
    bool same = now.size() == parts.size();
    for (size_t i = 0; same && i < parts.size(); ++i)
        same = now[i].firstIndex == parts[i].firstIndex && now[i].indexCount == parts[i].indexCount &&
               now[i].texture == parts[i].texture;
    if (!same) r->SetParts(parts);
}

} // namespace eng

ENG_REGISTER(SkeletonAnimation) {
    using eng::SkeletonAnimation;
    eng::Reg<SkeletonAnimation, eng::Behaviour> reg("SkeletonAnimation");
    eng::RegisterSkeletonPlayer(reg, "color").Method("UpdateMesh", &SkeletonAnimation::UpdateMesh);
}
