/*
 * Turns a renderer's geometry into world bounds and draw list entries, and keeps its sorting layer
 * and material. Awake joins it to the current world's RenderSystem. Prepare refreshes the geometry
 * and bounds that Submit then reads, so it has to run first in a frame. Subclasses supply the mesh
 * through UpdateGeometry, and both steps place it with GeometryToWorld.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Renderer::SetSortingLayerName(std::string name) {
    if (SortingLayer::NameToID(name) < 0) {
        Log::Warning("Unknown sorting layer \"" + name + "\"; \"Default\" is used (content/settings/sorting-layers.json)", this);
        name = "Default";
    }
    sortingLayerName = std::move(name);
}

int Renderer::SortingLayerID() const {
    const int id = SortingLayer::NameToID(sortingLayerName);
    // Only the name is stored, so one that does not resolve gives 0 here instead of a negative id.
    return id < 0 ? 0 : id;
}

void Renderer::SetSortingLayerID(int id) {
    std::string name = SortingLayer::IDToName(id);
    if (name.empty()) {
        Log::Warning("Unknown sorting layer id " + std::to_string(id) + "; \"Default\" is used", this);
        name = "Default";
    }
    sortingLayerName = std::move(name);
}

int Renderer::SortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
    material = std::move(m);
    ownMaterial = false;
}

// Copies once: later calls return the same copy until SetSharedMaterial clears the flag, after
// which the next call copies again.
MaterialPtr Renderer::GetMaterial() {
    if (!ownMaterial) {
        material = material ? material->Instantiate() : std::make_shared<Material>(DefaultShaderName());
        ownMaterial = true;
    }
    return material;
}

void Renderer::SetMaterial(MaterialPtr m) {
    material = std::move(m);
    // Null is not an own material, so GetMaterial will still make one.
    ownMaterial = material != nullptr;
}

Bounds Renderer::GetBounds() {
    Prepare();
    return worldBounds;
}

void Renderer::Awake() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->AddRenderer(this);
}

Matrix4x4 Renderer::GeometryToWorld() const { return GetTransform()->LocalToWorldMatrix(); }

bool Renderer::Prepare() {
    const bool draws = UpdateGeometry() && !geometry.mesh.vertices.empty();
    if (!draws) {
        worldBounds = Bounds(GetTransform()->Position(), Vector3(0.0f));
        return false;
    }
    Vector2 lo(INFINITY), hi(-INFINITY);
    for (const Vertex& v : geometry.mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    const Matrix4x4 m = GeometryToWorld();
    Vector3 wlo(INFINITY), whi(-INFINITY);
    // The bits of k pick the corner: 1 is (hi.x, lo.y), 2 is (lo.x, hi.y). All four are needed
    // under rotation: a unit square turned 45 degrees about its lo corner puts lo and hi at the
    // same x, which alone would give a box of no width.
    for (int k = 0; k < 4; ++k) {
        const Vector4 p = m * Vector4((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, 0.0f, 1.0f);
        wlo = glm::min(wlo, Vector3(p));
        whi = glm::max(whi, Vector3(p));
    }
    // One test covers all six values, since infinities of opposite sign add up to NaN, which is
    // not finite either.
    if (!std::isfinite(wlo.x + wlo.y + wlo.z + whi.x + whi.y + whi.z)) {
        worldBounds = Bounds(GetTransform()->Position(), Vector3(0.0f));
        return false;
    }
    worldBounds.SetMinMax(wlo, whi);
    return true;
}

void Renderer::Submit(DrawList& list, const Camera& camera) const {
    const Transform* cam = camera.GetTransform();
    DrawKey key;
    key.sortingLayer = SortingLayerValue();
    key.sortingOrder = sortingOrder;
    // Depth is measured along the camera's forward axis, not in a straight line: from the origin
    // facing +z, a centre at (3, 4, 10) has depth 10.
    key.depth = glm::dot(worldBounds.center - cam->Position(), cam->Forward());

    ShaderPtr shader;
    std::shared_ptr<const MaterialData> data;
    if (material) {
        shader = material->GetShader();
        data = material->SharedData();
    } else if (std::string_view(DefaultShaderName()) != ShaderRegistry::SpritesDefault) {
        shader = ShaderRegistry::Shared().Find(DefaultShaderName());
    }
    const Matrix4x4 toWorld = GeometryToWorld();
    const MeshData& mesh = geometry.mesh;
    if (geometry.parts.empty()) {
        DrawOptions options;
        options.mainTexture = geometry.texture;
        list.Add(key, mesh.vertices, mesh.indices, toWorld, shader, data, std::move(options));
        return;
    }
    const std::span<const uint32_t> all(mesh.indices);
    for (const RenderGeometry::Part& part : geometry.parts) {
        const size_t first = std::min<size_t>(part.firstIndex, all.size());
        // Keeps the part inside the index list and drops an incomplete triangle: with 10 indices,
        // a part at 6 asking for 9 gets 4, then 3. Clamping first beforehand keeps the unsigned
        // subtraction from wrapping.
        const size_t count = std::min<size_t>(part.indexCount, all.size() - first) / 3 * 3;
        if (count == 0) continue;
        DrawOptions options;
        options.mainTexture = part.texture;
        list.Add(key, mesh.vertices, all.subspan(first, count), toWorld, shader, data, std::move(options));
    }
}

} // namespace eng

ENG_REGISTER(Renderer) {
    using eng::Renderer;
    // Layer name and id both write the one stored name, so the last one set wins.
    eng::Reg<Renderer, eng::Behaviour>("Renderer")
        .Property("sortingLayerName", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
        .Property("sortingLayerID", &Renderer::SortingLayerID, &Renderer::SetSortingLayerID)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Property("sharedMaterial", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial)
        .Property("isVisible", &Renderer::IsVisible);
}
