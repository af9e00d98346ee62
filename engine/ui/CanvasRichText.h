#pragma once
// Interface rich text: as CanvasText, with margins inside the rect and the
// calls that word and vertex effects use on rich texts (the mesh, its
// characters, re-applying an edited mesh). The game's "UI rich text".

#include "engine/ui/CanvasTextBase.h"

namespace eng {

class CanvasRichText : public CanvasTextBase {
public:
    Vector4 margin{0};  // left, top, right, bottom, canvas units

    void SetMargin(Vector4 m) { margin = m; }
    // After editing GetMutableMesh(): nothing more is needed (the mesh is drawn
    // as it is each frame); kept for callers that mark their edits.
    void UpdateVertexData() {}

protected:
    Vector4 Margins() const override { return margin; }
};

} // namespace eng
