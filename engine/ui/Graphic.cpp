/*
 * Keeps a cached mesh in step with its inputs, fades a separate tint and answers point hit tests.
 * Mesh reads go through UpdateGeometry, which compares a byte key of the current inputs with the
 * key stored at the last build and repopulates only on a difference or a dirty flag. The tint is
 * left out of that key, so a running fade costs no rebuilds.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace eng {

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return FindCanvasFor(GetObject()); }

void Graphic::Awake() { RectTransform::Ensure(GetObject()); }

void Graphic::MakeKey(MeshKey& key) const {
    key.Clear();
    if (const RectTransform* rt = GetRectTransform()) key.Add(rt->GetRect());
    key.Add(color);
    modifiers.AppendKey(GetObject(), key);
    AppendMeshKey(key);
}

bool Graphic::UpdateGeometry() {
    MeshKey key;
    MakeKey(key);
    if (!verticesDirty && key == builtKey) return false;
    // Cleared before populating, so a SetVerticesDirty made while the mesh is being filled still
    // forces another rebuild next time.
    verticesDirty = false;
    mesh.Clear();
    OnPopulateMesh(mesh);
    MakeKey(builtKey);  // after populating: a text's glyphs may have moved the atlas
    // Modifiers get a freshly cleared and filled mesh on each rebuild, so their changes never pile
    // up on earlier output.
    modifiers.Apply(GetObject(), mesh);
    return true;
}

const MeshData& Graphic::GetMesh() {
    UpdateGeometry();
    return mesh;
}

MeshData& Graphic::GetMutableMesh() {
    UpdateGeometry();
    return mesh;
}

int Graphic::AddMeshModifier(MeshModifierFunction fn) { return modifiers.Add(std::move(fn)); }

void Graphic::RemoveMeshModifier(int id) { modifiers.Remove(id); }

void Graphic::AddQuad(MeshData& mesh, const Rect& r, const Rect& uv, Color32 c) {
    // Indices are offset by the vertices already present, so quads can share one mesh: a second
    // quad starts at 4 and adds 4, 5, 6, 6, 7, 4.
    uint32_t base = (uint32_t)mesh.vertices.size();
    mesh.vertices.push_back({{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, c});
    mesh.vertices.push_back({{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, c});
    mesh.vertices.push_back({{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, c});
    mesh.vertices.push_back({{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, c});
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.indices.push_back(base + i);
}

void Graphic::OnPopulateMesh(MeshData& out) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    AddQuad(out, rt->GetRect(), Rect(0, 0, 1, 1), VertexColor());
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
    // Written as a negation so that NaN is caught along with zero and negatives; Update later
    // divides by this duration.
    if (!(duration > 0)) {
        tint = target;
        fading = false;
        return;
    }
    // Starts from the tint as it stands, so interrupting a fade causes no jump.
    fadeFrom = tint;
    fadeTo = target;
    fadeDuration = duration;
    fadeElapsed = 0;
    fadeUnscaled = ignoreTimeScale;
    fading = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // During a fade the colour comes from its target, so a fade from white to red still ends red
    // with the new alpha. The new duration replaces the old one.
    Color c = fading ? fadeTo : tint;
    c.a = alpha;
    CrossFadeColor(c, duration, ignoreTimeScale);
}

void Graphic::Update() {
    if (!fading) return;
    fadeElapsed += fadeUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Clamping stops a long frame from overshooting: 0.25 s into a 0.1 s fade gives 2.5, which
    // becomes 1 and ends the fade.
    float t = Mathf::Clamp01(fadeElapsed / fadeDuration);
    tint = Color::Lerp(fadeFrom, fadeTo, t);
    if (t >= 1) fading = false;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = GetRectTransform();
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera)) return false;
    if (!CanvasGroup::AllowsRaycasts(GetObject())) return false;
    // Walks from this object up to the topmost ancestor; one enabled filter that refuses is enough
    // to reject the point, and disabled ones have no say.
    for (const SceneObject* o = GetObject(); o; o = o->GetParent())
        for (const auto& c : o->Components()) {
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            if (!filter || !c->IsActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    return true;
}

} // namespace eng

ENG_REGISTER(Graphic) {
    using eng::Graphic;
    eng::Reg<Graphic, eng::Behaviour>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize);
}
