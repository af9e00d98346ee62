#pragma once
// The drawable form of a text layout: four vertices per visible character, in
// the order bottom-left, top-left, top-right, bottom-right (quad k is vertices
// 4k .. 4k+3, the k-th visible character of the layout), and six indices per
// quad: (0, 1, 2) and (2, 3, 0), clockwise with y up. Positions are in the
// text's local space (z = 0), UVs in the glyph atlas the layout was built with.
//
// Modifiers (mesh effects) run on a finished mesh before it is drawn; they may
// move vertices and change colours and UVs. They should keep the vertex count
// so the quad-to-character mapping holds; indices are rebuilt when it changes.

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

struct TextVertex {
    Vector3 position{0};
    Vector2 uv{0};
    Color32 color;
};

class TextMesh {
public:
    std::vector<TextVertex> vertices;
    std::vector<uint32_t> indices;
    Rect rect;               // the layout rectangle, for modifiers that work across it
    uint32_t atlasVersion = 0;

    static TextMesh FromLayout(const TextLayout& layout);

    int QuadCount() const { return (int)vertices.size() / 4; }
    bool Empty() const { return vertices.empty(); }
    // Multiplies every vertex colour (a renderer's material colour, a fade).
    void MultiplyColor(const Color& tint);
    // Rebuilds the indices for the current vertex count (after a modifier changed it).
    void RebuildIndices();
    // The vertices' bounding box in local space (z ignored); zero size when empty.
    Rect Bounds() const;
};

// A mesh effect: called with the finished mesh, changes it in place.
using TextMeshModifier = std::function<void(TextMesh&)>;

// Runs each modifier in order; rebuilds indices if a modifier changed the vertex count.
void ApplyModifiers(TextMesh& mesh, const std::vector<TextMeshModifier>& modifiers);

} // namespace eng
