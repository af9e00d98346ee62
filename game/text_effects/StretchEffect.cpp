/*
 * Edits the vertices of a rich text's mesh in place to stretch its characters. ApplyEffects picks
 * the vertical or horizontal routine and hands it the whole vertex list through
 * EditRichTextVertices. Each application adds to the positions left by the one before, so the
 * number of calls matters as much as offset.
 */
#include "game/text_effects/StretchEffect.h"

#include "game/text_effects/VertexWordVars.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/WorldRichText.h"

void StretchEffect::OnAwake() {
    if (!text) text = GetComponent<eng::WorldRichText>();
}

void StretchEffect::OnStart() { ApplyEffects(); }

void StretchEffect::Update() {
    if (once) return;
    // The passes add up: with offset 0.1 and the one from OnStart, a vertical stretch on an
    // unchanged mesh moves a top corner 0.6 sideways in total.
    for (int i = 0; i < 5; ++i) ApplyEffects();
    once = true;
}

void StretchEffect::ApplyEffects() {
    EditRichTextVertices(text, [this](std::vector<eng::Vertex>& v, int s, int e) {
        if (stretchDirection == Direction::Vertical) VerticalStretch(v, s, e);
        else HorizontalStretch(v, s, e);
    });
}

void StretchEffect::VerticalStretch(std::vector<eng::Vertex>& verts, int start, int end) {
    for (int i = start; i < end && i < (int)verts.size(); ++i) {
        eng::Vector2& p = verts[(size_t)i].position;
        // The corner comes from i % 4, which relies on four vertices per character and a range
        // counted from the start of the mesh. Corners 0 and 3 stay where they are.
        if (i % 4 == 1) p += eng::Vector2(offset, offset * slope);
        else if (i % 4 == 2) p += eng::Vector2(-offset, offset * slope);
    }
}

void StretchEffect::HorizontalStretch(std::vector<eng::Vertex>& verts, int start, int end) {
    for (int i = start; i < end && i < (int)verts.size(); ++i) {
        // With offset 0.1, vertex 4 (corner 0) drops by 0.4 and vertex 5 (corner 1) rises by 0.5.
        const int corner = i % 4;
        // by the vertex index, not the character's: later characters grow the most
        verts[(size_t)i].position.y += (corner == 0 || corner == 3 ? -offset : offset) * (float)i;
    }
}

ENG_REGISTER(StretchEffect) {
    eng::RegisterEnum<StretchEffect::Direction>("StretchEffect.Direction", {{"Horizontal", 0}, {"Vertical", 1}});
    eng::Reg<StretchEffect, BaseObject>("StretchEffect")
        .Field("text", &StretchEffect::text)
        .Field("offset", &StretchEffect::offset)
        .Field("slope", &StretchEffect::slope)
        .Field("stretchDirection", &StretchEffect::stretchDirection);
}
