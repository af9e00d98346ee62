#pragma once
// StretchEffect: stretches the characters of a world rich text once. It
// applies the stretch before its first frame and five more times on its first
// frame (six in all on an unchanged mesh), then never again.
//   Vertical: top-left corners move (+offset, +offset * slope), top-right
//   (-offset, +offset * slope): the tops rise and draw together.
//   Horizontal: bottom corners drop and top corners rise by offset * i, i the
//   vertex's index in the whole mesh, so characters grow taller along the text.

#include "game/core/BaseObject.h"

#include "engine/render/Mesh.h"
#include "engine/core/Ref.h"

namespace eng {
class WorldRichText;
}

class StretchEffect : public BaseObject {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    eng::Ref<eng::WorldRichText> text;
    float offset = 0;
    float slope = 1;
    Direction stretchDirection = Direction::Horizontal;
    bool once = false;

    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    // One application over the whole mesh.
    void ApplyEffects();
    void VerticalStretch(std::vector<eng::Vertex>& verts, int start, int end);
    void HorizontalStretch(std::vector<eng::Vertex>& verts, int start, int end);
};
