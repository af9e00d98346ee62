/*
 * Builds the mesh of a world text on demand and hands it to the renderer on the same object. Each
 * request goes through UpdateGeometry, which compares a key of the inputs with that of the last
 * build and refills the mesh when they differ. A revision counter records rebuilds and edits, and
 * PushToRenderer compares it with the last revision pushed. Subclasses supply the settings and the
 * scale.
 */
#include "engine/ui/WorldTextBase.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/TextServices.h"

namespace eng {

void WorldTextBase::MakeKey(MeshKey& key) const {
    key.Clear();
    AppendTextSettingsKey(key, CurrentSettings());
    key.Add(TextServices::Glyphs().Version());
    modifiers.AppendKey(GetObject(), key);
}

bool WorldTextBase::UpdateGeometry() {
    // asked every frame of every text: the scratch key keeps its buffer
    const uint32_t atlas = TextServices::Glyphs().Version();
    // This key carries the atlas version from before the layout. If FillMesh raises it from 3 to
    // 4, a key still saying 3 would force another rebuild on the next call.
    MakeKey(scratchKey);
    if (built && scratchKey == builtKey) return false;
    mesh.Clear();
    FillMesh(mesh);
    // the layout's glyphs may have moved the atlas, which is part of the key
    if (TextServices::Glyphs().Version() == atlas) std::swap(builtKey, scratchKey);
    else MakeKey(builtKey);
    built = true;
    // Modifiers work on the freshly filled mesh, so their changes do not pile up from one rebuild
    // to the next.
    modifiers.Apply(GetObject(), mesh);
    meshRevision++;
    return true;
}

const MeshData& WorldTextBase::GetMesh() {
    UpdateGeometry();
    return mesh;
}

MeshData& WorldTextBase::GetMutableMesh() {
    // Brings the mesh up to date first; otherwise a pending rebuild would overwrite the caller's
    // edits.
    UpdateGeometry();
    meshRevision++;
    return mesh;
}

MeshRenderer* WorldTextBase::GetRenderer() const { return GetComponent<MeshRenderer>(); }

void WorldTextBase::PushToRenderer() {
    MeshRenderer* r = GetRenderer();
    if (!r) return;
    UpdateGeometry();
    TexturePtr atlas = TextServices::AtlasTexture();
    if (meshRevision != pushedRevision) {
        r->SetMesh(mesh);
        pushedRevision = meshRevision;
        // the uvs belong to the atlas as it is now
        r->texture = atlas;
        pushedAtlas = atlas.get();
    } else if (pushedAtlas != atlas.get() && LayoutAtlasVersion() == TextServices::Glyphs().Version()) {
        // new glyphs drawn elsewhere; ours have not moved
        r->texture = atlas;
        pushedAtlas = atlas.get();
    }
}

void WorldTextBase::Awake() {
    if (!GetRenderer()) GetObject()->AddComponent<MeshRenderer>();
}

void WorldTextBase::OnEnable() {
    if (CanvasSystem* s = CanvasSystem::Current()) s->AddWorldText(this);
    // The counter starts at 0 and goes up by one, so this value matches no revision in practice
    // and the next push hands over the mesh.
    pushedRevision = ~0ull;
}

void WorldTextBase::OnDisable() {
    if (CanvasSystem* s = CanvasSystem::Current()) s->RemoveWorldText(this);
    if (MeshRenderer* r = GetRenderer()) r->Clear();
    pushedRevision = ~0ull;
}

void WorldTextBase::ForceMeshUpdate() {
    // Makes UpdateGeometry skip the key comparison and rebuild even with equal inputs.
    built = false;
    UpdateGeometry();
}

int WorldTextBase::AddMeshModifier(MeshModifierFunction fn) { return modifiers.Add(std::move(fn)); }

void WorldTextBase::RemoveMeshModifier(int id) { modifiers.Remove(id); }

TexturePtr WorldTextBase::MainTexture() const { return TextServices::AtlasTexture(); }

bool WorldTextBase::ScreenToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local) const {
    const Transform* t = GetTransform();
    if (!t) return false;
    Ray ray = CameraBridge::ScreenPointToRay(camera, screenPoint);
    const Matrix4x4& m = t->LocalToWorldMatrix();
    Vector3 origin(m[3]);
    // The first two matrix columns are the object's x and y axes in world space; their cross
    // product is the normal of the text's plane.
    Vector3 normal = glm::cross(Vector3(m[0]), Vector3(m[1]));
    float denom = glm::dot(ray.direction, normal);
    // Rejects a ray parallel to the plane or an object scaled to nothing. The negated comparison
    // catches NaN as well.
    if (!(std::abs(denom) > 1e-12f)) return false;
    // A ray from z -10 along +z meets a plane at z 0 with normal 0, 0, 1 at d = 10. A negative d
    // lies behind the ray's start.
    float d = glm::dot(origin - ray.origin, normal) / denom;
    if (!(d >= 0) || !std::isfinite(d)) return false;
    local = Vector2(t->InverseTransformPoint(ray.GetPoint(d)));
    return true;
}

float WorldTextBase::RasterScale() const {
    Camera* cam = CameraBridge::Main();
    if (!cam) return 1;
    float upp = CameraBridge::UnitsPerPixel(cam);
    if (!(upp > 0)) return 1;
    // With scale 1, 10 points per unit and 0.01 units per pixel, one unit covers 100 pixels,
    // giving 10 pixels per point.
    return std::abs(GetTransform()->LossyScale().y) / (upp * PointsPerUnit());
}

} // namespace eng

ENG_REGISTER(WorldTextBase) { eng::Reg<eng::WorldTextBase, eng::Behaviour>("WorldTextBase"); }
