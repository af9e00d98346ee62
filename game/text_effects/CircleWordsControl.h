#pragma once
// CircleWordsControl: repeats the text of its own 3D text mesh as a full ring
// of single black letters around itself, clockwise from the point right of the
// centre, one letter every intervalAngle degrees (ceil(360 / interval) letters),
// each standing upright along its radius; the source text is then emptied.
// Angles use 3.14 for pi, as the ring was always drawn.
// CheckCorrectAngle tells whether the control's z rotation (0..360) lies within
// errorRange of one of correctAngles, across 0/360 too. An interval of 0 or
// less, or an empty text, makes no letters (the first logged).

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace eng {
class WorldTextMesh;
}

class CircleWordsControl : public eng::Behaviour {
public:
    std::shared_ptr<const eng::Template> wordPrefab;
    float intervalAngle = 6;
    float radius = 5;
    std::vector<float> correctAngles;
    float errorRange = 3;
    eng::Ref<eng::Transform> centerTransform;
    std::vector<eng::Ref<eng::Transform>> wordsList;
    float differ = 0;

    eng::Transform* center() const;

    void Start() override;
    void CircleArrange(float intervalAngle, float radius);
    // Rebuilds the ring (the source text must have been put back first).
    void UpdateCircle();
    bool CheckCorrectAngle();

private:
    eng::WorldTextMesh* Text3d();
    eng::Ref<eng::WorldTextMesh> text3d;
};
