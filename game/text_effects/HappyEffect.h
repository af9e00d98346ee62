#pragma once
// HappyEffect: the characters of a world rich text bob in a travelling wave.
// Every frame while isEnable, each vertex i rises by sin(phase) * waveDistance,
// its phase advancing by waveSpeed from waveGap * (its character's index); the
// four corners of a character share one phase. The mesh is edited in place
// and handed back without a relayout, so the rises add up until the text
// rebuilds its mesh (a text or layout change); the phases go on.
// The text is `text`, else the world rich text on the own object.

#include "game/core/BaseObject.h"
#include "game/text_effects/VertexWordVars.h"

#include "engine/render/Mesh.h"
#include "engine/core/Ref.h"

namespace eng {
class WorldRichText;
}

class HappyEffect : public BaseObject {
public:
    eng::Ref<eng::WorldRichText> text;
    bool isEnable = false;
    float waveGap = 0.5f;
    float waveSpeed = 0.2f;
    float waveDistance = 5;
    VertexWordVars wordTempValue;

    void OnAwake() override;
    void Update() override;
    // Vertices [start, end) of the mesh.
    void ApplyEffects(std::vector<eng::Vertex>& verts, int start, int end);
    float GetWordVar(int index, float defaultValue) { return wordTempValue.GetWordVar(index, defaultValue); }
    float GetWordVar(int index) { return wordTempValue.GetWordVar(index); }
    void SetWordVar(int index, float value) { wordTempValue.SetWordVar(index, value); }
};
