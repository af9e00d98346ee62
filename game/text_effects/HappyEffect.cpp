/*
 * Moves rich-text characters up and down in a wave. Update hands ApplyEffects to
 * EditRichTextVertices, and wordTempValue carries each vertex's phase from one frame to the next.
 */
#include "game/text_effects/HappyEffect.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/WorldRichText.h"

#include <cmath>

void HappyEffect::OnAwake() {
    if (!text) text = GetComponent<eng::WorldRichText>();
}

void HappyEffect::Update() {
    if (!isEnable) return;
    EditRichTextVertices(text, [this](std::vector<eng::Vertex>& v, int s, int e) { ApplyEffects(v, s, e); });
}

void HappyEffect::ApplyEffects(std::vector<eng::Vertex>& verts, int start, int end) {
    for (int i = start; i < end && i < (int)verts.size(); ++i) {
        // Vertices 4 to 7 belong to character 1: with the default values they start at 0.5, get
        // phase 0.7 and rise by about 3.2 in the first frame.
        const float phase = GetWordVar(i, waveGap * std::floor((float)i * 0.25f)) + waveSpeed;
        verts[(size_t)i].position.y += std::sin(phase) * waveDistance;
        SetWordVar(i, phase);
    }
}

ENG_REGISTER(HappyEffect) {
    eng::Reg<HappyEffect, BaseObject>("HappyEffect")
        .Field("text", &HappyEffect::text)
        .Field("isEnable", &HappyEffect::isEnable)
        .Field("waveGap", &HappyEffect::waveGap)
        .Field("waveSpeed", &HappyEffect::waveSpeed)
        .Field("waveDistance", &HappyEffect::waveDistance);
}
