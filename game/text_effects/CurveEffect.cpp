/*
 * Shifts text vertices vertically along a curve and asks for a rebuild when the curve or strength
 * changes. The setters compare, store and call MarkTextDirty, which reaches the graphic or world
 * text on the same object; ModifyMesh reads the stored values when it is given the mesh. Writing
 * the fields directly skips that request.
 */
#include "game/text_effects/CurveEffect.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldTextBase.h"

#include <algorithm>
#include <vector>

using namespace eng;

TweenCurve CurveEffect::DefaultCurve() {
    // Built on first use and shared by all callers; being const, the arch cannot be changed by one
    // effect for another.
    static const TweenCurve arch =
        std::make_shared<const AnimationCurve>(std::vector<Keyframe>{Keyframe(0, 0, 0, 2), Keyframe(1, 0, -2, 0)});
    return arch;
}

void CurveEffect::SetCurve(TweenCurve value) {
    if (value == m_Curve) return;
    m_Curve = std::move(value);
    MarkTextDirty();
}

void CurveEffect::SetStrength(float value) {
    if (value == m_Strength) return;
    m_Strength = value;
    MarkTextDirty();
}

void CurveEffect::MarkTextDirty() {
    SceneObject* o = GetObject();
    if (!o) return;
    if (Graphic* g = o->GetComponent<Graphic>()) g->SetVerticesDirty();
    // World texts rebuild only when their inputs change, and a modifier's values are not among them.
    if (WorldTextBase* t = o->GetComponent<WorldTextBase>(); t && IsActiveAndEnabled()) t->ForceMeshUpdate();
}

void CurveEffect::ModifyMesh(MeshData& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    float left = mesh.vertices.front().position.x;
    float right = left;
    for (const Vertex& v : mesh.vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    // The rectangle may be wider than the text: with edges -5 and 5, a vertex at x = 0 gets u =
    // 0.5 wherever the text begins.
    if (m_CurveMode == CurveMode::FullRect)
        if (const auto* rt = dynamic_cast<const RectTransform*>(GetTransform())) {
            const Rect r = rt->GetRect();
            left = r.xMin();
            right = r.xMax();
        }
    const float span = right - left;
    if (!(span > 0) || !m_Curve) return;
    // With the default arch, a span of 0 to 4 and strength 2, x = 1 gives u = 0.25, a curve value
    // of 0.375 and a rise of 0.75.
    for (Vertex& v : mesh.vertices) v.position.y += m_Curve->Evaluate((v.position.x - left) / span) * m_Strength;
}

ENG_REGISTER(CurveEffect) {
    eng::RegisterEnum<CurveEffect::CurveMode>("CurveMode", {{"TextArea", 0}, {"FullRect", 1}});
    eng::Reg<CurveEffect, eng::Behaviour>("CurveEffect")
        .Field("m_CurveMode", &CurveEffect::m_CurveMode)
        .Field("m_Curve", &CurveEffect::m_Curve)
        .Field("m_Strength", &CurveEffect::m_Strength)
        .Property("strength", &CurveEffect::strength, &CurveEffect::SetStrength);
}
