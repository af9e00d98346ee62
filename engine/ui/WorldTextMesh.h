#pragma once
// A text mesh in the world, as large as its text: lines break only at "\n",
// the block is placed so that `anchor` (a corner, edge middle or the centre of
// the text block) sits at the object's origin, and `alignment` lines the
// lines up inside the block. fontSize points are fontSize * characterSize / 10
// world units. The game's "3D text mesh".

#include "engine/ui/WorldTextBase.h"

namespace eng {

class WorldTextMesh : public WorldTextBase {
public:
    TextAlignment anchor = TextAlignment::UpperLeft;
    float characterSize = 1;

    TextSettings CurrentSettings() const override;
    float PointsPerUnit() const override { return 10.0f / (characterSize > 0 ? characterSize : 1.0f); }

private:
    mutable TextSettings measured;  // the last settings measured (size left 0)
    mutable Vector2 measuredSize{0};
    mutable bool hasMeasure = false;
};

} // namespace eng
