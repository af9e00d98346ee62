#pragma once
// The per-vertex phases of the rich-text vertex effects: vertex index -> phase,
// kept for the behaviour's lifetime, so a rebuilt mesh goes on from the stored
// phases and vertices added later start at their default.

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/ui/WorldRichText.h"

#include <unordered_map>

class VertexWordVars {
public:
    // The stored value, storing defaultValue first when the index is new.
    float GetWordVar(int index, float defaultValue) { return vars.try_emplace(index, defaultValue).first->second; }
    float GetWordVar(int index) { return GetWordVar(index, 0); }
    void SetWordVar(int index, float value) { vars[index] = value; }

private:
    std::unordered_map<int, float> vars;
};

// One frame of a vertex effect: apply(vertices, 0, count) on the rich text's
// mesh, edited in place (no relayout). Nothing without a text.
template <class Apply>
void EditRichTextVertices(const eng::Ref<eng::WorldRichText>& text, Apply apply) {
    eng::WorldRichText* t = text.Get();
    if (!t) return;
    eng::MeshData& mesh = t->GetMutableMesh();
    apply(mesh.vertices, 0, (int)mesh.vertices.size());
}
