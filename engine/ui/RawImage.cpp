/*
 * Draws a chosen part of a texture, or a flat colour, as one quad over the rect.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void RawImage::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!texture || !rt) return;
    // Taking absolute values keeps the size positive for a mirrored uvRect: a 256x128 texture with
    // uvRect size -0.5 by 1 gives 128x128.
    Vector2 size(texture->Width() * std::abs(uvRect.width), texture->Height() * std::abs(uvRect.height));
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

void RawImage::OnPopulateMesh(MeshData& out) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    AddQuad(out, rt->GetRect(), texture ? uvRect : Rect(0, 0, 1, 1), VertexColor());
}

void RawImage::AppendMeshKey(MeshKey& key) const {
    // Only the texture's identity counts, since the quad's UVs are fractions and do not depend on
    // its pixels.
    key.Add(texture.get());
    key.Add(uvRect);
}

} // namespace eng

ENG_REGISTER(RawImage) {
    using eng::RawImage;
    eng::Reg<RawImage, eng::Graphic>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
}
