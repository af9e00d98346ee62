/*
 * Shakes the vertices of a rich text a little on each enabled frame. Update passes ApplyEffects as
 * a callback to EditRichTextVertices, and wordTempValue keeps the phase of each vertex between
 * frames.
 */
#include "game/text_effects/FloatedEffect.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/WorldRichText.h"

#include <cmath>

void FloatedEffect::OnAwake() {
    if (!text) text = GetComponent<eng::WorldRichText>();
}

void FloatedEffect::Update() {
    if (!isEnable) return;
    EditRichTextVertices(text, [this](std::vector<eng::Vertex>& v, int s, int e) { ApplyEffects(v, s, e); });
}

void FloatedEffect::ApplyEffects(std::vector<eng::Vertex>& verts, int start, int end) {
    for (int i = start; i < end && i < (int)verts.size(); ++i) {
        // Vertex 5 starts from 2.5 and gets 2.6 in its first frame; neighbouring corners start 0.5
        // apart, so a quad also warps a little.
        const float phase = GetWordVar(i, (float)i * 0.5f) + scaleSpeed;
        const float c = std::sin(phase) * scaleRadio;
        eng::Vector2& p = verts[(size_t)i].position;
        const float s = i % 4 < 2 ? 1.0f : -1.0f;
        p.x += s * c;
        p.y += s * c;
        SetWordVar(i, phase);
    }
}

ENG_REGISTER(FloatedEffect) {
    eng::Reg<FloatedEffect, BaseObject>("FloatedEffect")
        .Field("text", &FloatedEffect::text)
        .Field("isEnable", &FloatedEffect::isEnable)
        .Field("scaleRadio", &FloatedEffect::scaleRadio)
        .Field("scaleSpeed", &FloatedEffect::scaleSpeed)
        .Method("OpenEffect", &FloatedEffect::OpenEffect);
}
