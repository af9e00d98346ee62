/*
 * Tilts a text's mesh into a slope and can show its vertices with marker objects. ModifyMesh first
 * scans for the leftmost and rightmost x, then raises each vertex and places the marker of the
 * same index at the raised position; CleanIt clears the marker parent.
 */
#include "game/text_effects/CurveAnimText.h"

#include "game/core/VeskTool.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace eng;

void CurveAnimText::ModifyMesh(MeshData& mesh) {
    if (!IsActiveAndEnabled()) return;
    Log::Info("verts.Count:" + std::to_string(mesh.vertices.size()));
    if (mesh.vertices.empty()) return;
    float left = mesh.vertices.front().position.x, right = left;
    for (const Vertex& v : mesh.vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    const float span = right - left;
    Transform* p = parent.Get();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& v = mesh.vertices[i];
        // With left 2, right 6 and strength 1, a vertex at x = 3 rises by 0.25; the test avoids
        // dividing by zero.
        if (span > 0) v.position.y += (v.position.x - left) / span * strength;
        if (!p) continue;
        SceneObject* po = p->GetObject();
        // Markers are matched by child index, so other children under the parent would be taken
        // for markers.
        if (i >= po->ChildCount() && markPrefab) {
            if (SceneObject* m = VeskTool::Instance(*markPrefab, po)) m->SetName(std::to_string(i));
        }
        if (SceneObject* marker = po->GetChild(i)) marker->GetTransform()->SetLocalPosition(Vector3(v.position, 0));
    }
}

void CurveAnimText::CleanIt() { VeskTool::CleanChildren(parent.Get()); }

ENG_REGISTER(CurveAnimText) {
    eng::Reg<CurveAnimText, eng::Behaviour>("CurveAnimText")
        .Field("strength", &CurveAnimText::strength)
        .Field("markPrefab", &CurveAnimText::markPrefab)
        .Field("parent", &CurveAnimText::parent)
        .Method("CleanIt", &CurveAnimText::CleanIt);
}
