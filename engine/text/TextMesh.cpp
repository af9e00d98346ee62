/*
 * Builds the vertex and index lists that draw a text layout and lets modifiers change them.
 * FromLayout copies the visible characters' quads, RebuildIndices derives the indices from the
 * vertex count alone, and ApplyModifiers calls it again when a modifier leaves the two out of
 * step.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>

namespace eng {

TextMesh TextMesh::FromLayout(const TextLayout& layout) {
    TextMesh mesh;
    mesh.rect = layout.rect;
    mesh.atlasVersion = layout.atlasVersion;
    mesh.vertices.reserve((size_t)layout.visibleCount * 4);
    for (const TextCharacter& c : layout.characters) {
        if (!c.visible) continue;
        // The corners must follow the order of c.vertices, or the glyph would appear flipped or
        // twisted.
        const Vector2 uv[4] = {{c.uv.xMin(), c.uv.yMin()}, {c.uv.xMin(), c.uv.yMax()},
                               {c.uv.xMax(), c.uv.yMax()}, {c.uv.xMax(), c.uv.yMin()}};
        for (int k = 0; k < 4; ++k)
            mesh.vertices.push_back({Vector3(c.vertices[(size_t)k], 0.0f), uv[k], c.color});
    }
    mesh.RebuildIndices();
    return mesh;
}

void TextMesh::RebuildIndices() {
    const uint32_t quads = (uint32_t)(vertices.size() / 4);
    indices.clear();
    indices.reserve((size_t)quads * 6);
    for (uint32_t q = 0; q < quads; ++q) {
        const uint32_t b = q * 4;
        // Quad 1 starts at vertex 4 and gives 4, 5, 6, 6, 7, 4. Vertices beyond a multiple of four
        // get no indices.
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
}

// Works on the stored colours, so repeated calls add up: tinting twice by half leaves about a
// quarter.
void TextMesh::MultiplyColor(const Color& tint) {
    for (TextVertex& v : vertices) v.color = Color32::FromColor(v.color.ToColor() * tint);
}

Rect TextMesh::Bounds() const {
    if (vertices.empty()) return {};
    Vector2 mn(vertices[0].position), mx(vertices[0].position);
    for (const TextVertex& v : vertices) {
        mn = glm::min(mn, Vector2(v.position));
        mx = glm::max(mx, Vector2(v.position));
    }
    return Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

void ApplyModifiers(TextMesh& mesh, const std::vector<TextMeshModifier>& modifiers) {
    for (const TextMeshModifier& m : modifiers) {
        // Calling an empty std::function would throw.
        if (!m) continue;
        const size_t before = mesh.vertices.size();
        m(mesh);
        if (mesh.vertices.size() != before || mesh.indices.size() != mesh.vertices.size() / 4 * 6) mesh.RebuildIndices();
    }
}

} // namespace eng
