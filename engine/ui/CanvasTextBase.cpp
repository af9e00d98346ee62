/*
 * Turns a text element's rect, margins, colour and on-screen scale into the settings from which
 * the shared text layer fills its mesh. The same settings, together with the glyph atlas version,
 * form the key that tells whether a mesh is still current.
 */
#include "engine/ui/CanvasTextBase.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextServices.h"

namespace eng {

void InsetTextRect(const Rect& rect, const Vector4& m, Vector2& size, Vector2& pivot) {
    // The local origin stays where it was, so the pivot is its position within the shrunk rect.
    // For x from -50 to 50 with margins 10 left and 20 right, the edges are -40 and 30, the width
    // 70 and the pivot 40 / 70, about 0.57. Margins wider than the rect give size 0 and pivot 0.5.
    float x0 = rect.xMin() + m.x, x1 = rect.xMax() - m.z;
    float y0 = rect.yMin() + m.w, y1 = rect.yMax() - m.y;
    size = Vector2(std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
    pivot.x = size.x > 0 ? -x0 / size.x : 0.5f;
    pivot.y = size.y > 0 ? -y0 / size.y : 0.5f;
    if (size.x <= 0) size.x = 0;
    if (size.y <= 0) size.y = 0;
}

void AppendTextSettingsKey(MeshKey& key, const TextSettings& s) {
    key.Add(s.text);
    key.Add(s.fontKey);
    key.Add(s.fontSize);
    key.Add(s.style);
    key.Add(s.color);
    key.Add(s.alignment);
    key.Add(s.lineSpacing);
    key.Add(s.size);
    key.Add(s.pivot);
    key.Add(s.horizontalOverflow);
    key.Add(s.verticalOverflow);
    key.Add(s.richText);
    key.Add(s.autoSize);
    key.Add(s.minSize);
    key.Add(s.maxSize);
    key.Add(s.pixelsPerUnit);
    key.Add(s.rasterScale);
}

TextSettings CanvasTextBase::CurrentSettings() const {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect();
    Vector2 size, pivot;
    InsetTextRect(r, Margins(), size, pivot);
    // The absolute value keeps the raster scale positive on a mirrored element.
    float raster = std::abs(GetTransform()->LossyScale().y);
    // Outside overlay mode the scale is in world units, so it is divided by the world size of a
    // pixel: 0.01 at 0.005 units per pixel gives 2. The lower bound avoids dividing by zero.
    if (const Canvas* c = GetCanvas(); c && !c->DrawsAsOverlay())
        raster /= std::max(CameraBridge::UnitsPerPixel(c->EventCamera()), 1e-6f);
    return SettingsFor(size, pivot, VertexColor(), 1.0f, raster);
}

TextureView CanvasTextBase::MainTexture() const { return TextServices::AtlasView(); }
TexturePtr CanvasTextBase::MainTexturePtr() const { return TextServices::AtlasTexture(); }

void CanvasTextBase::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Vector2 size = PreferredSize();
    // With both anchors at one point, the size delta alone decides the size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

void CanvasTextBase::ForceMeshUpdate() {
    UpdateLayout();
    SetVerticesDirty();
    UpdateGeometry();
}

void CanvasTextBase::OnPopulateMesh(MeshData& mesh) { FillMesh(mesh); }

void CanvasTextBase::AppendMeshKey(MeshKey& key) const {
    AppendTextSettingsKey(key, CurrentSettings());
    // An atlas change must alter the key even when the settings are the same, because the mesh
    // refers to places in the atlas.
    key.Add(TextServices::Glyphs().Version());
}

bool CanvasTextBase::ScreenToLocal(Vector2 screenPoint, const Camera* camera, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, camera, local);
}

} // namespace eng

ENG_REGISTER(CanvasTextBase) { eng::Reg<eng::CanvasTextBase, eng::Graphic>("CanvasTextBase"); }
