#pragma once
// Text on a canvas: the shared text fields laid out in the element's rect
// (canvas units, one point per unit), tinted by the graphic's colour (rich-text
// colours multiply with its alpha), drawn from the glyph atlas. The mesh has
// four vertices per visible character in quad order, so mesh modifiers and
// per-frame vertex effects can address characters. Glyphs are rasterised at
// the size they appear on the screen.
//
// Leaves: CanvasText and CanvasRichText (which adds margins).

#include "engine/ui/Graphic.h"
#include "engine/ui/TextFields.h"

namespace eng {

class CanvasTextBase : public Graphic, public TextFields {
public:
    TextSettings CurrentSettings() const override;
    TextureView MainTexture() const override;
    TexturePtr MainTexturePtr() const override;
    // Sizes the rect to the preferred size (anchors kept together).
    void SetNativeSize() override;
    // Rebuilds layout and mesh now (they otherwise follow on use).
    void ForceMeshUpdate();

protected:
    // Left, top, right, bottom insets of the layout rect inside the element's rect.
    virtual Vector4 Margins() const { return Vector4(0); }
    void OnPopulateMesh(MeshData& mesh) override;
    void AppendMeshKey(MeshKey& key) const override;
    bool ScreenToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local) const override;
};

// The layout rectangle of a rect shrunk by margins (left, top, right, bottom),
// as the size and pivot the text layer takes (the local origin stays put).
void InsetTextRect(const Rect& rect, const Vector4& margins, Vector2& size, Vector2& pivot);

class MeshKey;
void AppendTextSettingsKey(MeshKey& key, const TextSettings& s);

} // namespace eng
