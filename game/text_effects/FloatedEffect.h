#pragma once
// FloatedEffect: each character quad of a world rich text breathes
// diagonally. Every frame while isEnable, vertex i's phase advances by
// scaleSpeed from i * 0.5; with c = sin(phase) * scaleRadio the left corners
// (0, 1) move by (+c, +c) and the right ones (2, 3) by (-c, -c). Edits add up
// until the mesh is rebuilt, as with HappyEffect. OpenEffect starts it.

#include "game/core/BaseObject.h"
#include "game/text_effects/VertexWordVars.h"

#include "engine/render/Mesh.h"
#include "engine/core/Ref.h"

namespace eng {
class WorldRichText;
}

class FloatedEffect : public BaseObject {
public:
    eng::Ref<eng::WorldRichText> text;
    bool isEnable = false;
    float scaleRadio = 0.003f;
    float scaleSpeed = 0.1f;
    VertexWordVars wordTempValue;

    void OnAwake() override;
    void Update() override;
    void ApplyEffects(std::vector<eng::Vertex>& verts, int start, int end);
    float GetWordVar(int index, float defaultValue) { return wordTempValue.GetWordVar(index, defaultValue); }
    void SetWordVar(int index, float value) { wordTempValue.SetWordVar(index, value); }
    void OpenEffect() { isEnable = true; }
};
