#pragma once
// CurveAnimText: bends the text on its object along a straight ramp: on every
// rebuild each vertex rises by (x - left) / (right - left) * strength across
// the vertices' own span (the right end rises by strength; a zero span stays
// flat). Marker i (made from `markPrefab` under `parent`, named "i", when it
// does not exist yet) follows vertex i. CleanIt destroys the markers.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/MeshModifierList.h"

#include <memory>

class CurveAnimText : public eng::Behaviour, public eng::IMeshModifier {
public:
    float strength = 1;
    std::shared_ptr<const eng::Template> markPrefab;
    eng::Ref<eng::Transform> parent;

    void ModifyMesh(eng::MeshData& mesh) override;
    void CleanIt();
};
