/*
 * Turns a sprite, or a flat colour when there is none, into a mesh and tests hits against the same
 * picture. Frame and PixelsPerUnit supply the source pixels and their scale, DrawRect the area
 * covered, and OnPopulateMesh hands them to the SpriteMesh builder for the chosen type.
 * IsRaycastLocationValid reuses DrawRect and Frame, so alpha hits follow the picture's placement.
 * AppendMeshKey lists the inputs that shape the mesh, so a new input in OnPopulateMesh belongs
 * there too.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

void Image::SetSprite(TexturePtr tex) { sprite = tex ? Sprite::Create(std::move(tex)) : nullptr; }

SpriteFrame Image::Frame() const {
    if (HasSprite()) return sprite->Frame();
    SpriteFrame f;
    f.rect = Rect(0, 0, 1, 1);
    f.textureSize = Vector2(1);
    return f;
}

// Divides the sprite's density by the canvas's: 200 against a reference of 100 gives 2, so a
// sprite 64 pixels wide takes 32 units.
float Image::PixelsPerUnit() const {
    float reference = 100;
    if (const Canvas* c = GetCanvas()) reference = c->referencePixelsPerUnit;
    float ppu = HasSprite() ? sprite->pixelsPerUnit : 100.0f;
    // The negated tests also catch NaN; falling back to 1 keeps the callers' divisions finite.
    if (!(reference > 0) || !(ppu > 0)) return 1;
    return ppu / reference;
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!HasSprite() || !rt) return;
    Vector2 size = sprite->rect.size() / PixelsPerUnit();
    // With the anchors joined, the size delta is the full size instead of an addition to the
    // anchored span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

TextureView Image::MainTexture() const { return HasSprite() ? sprite->texture->View() : TextureView{}; }

Rect Image::DrawRect() const {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect();
    if (!preserveAspect || !HasSprite() || (type != Type::Simple && type != Type::Filled)) return r;
    Vector2 s = sprite->rect.size();
    if (!(s.x > 0) || !(s.y > 0) || !(r.width > 0) || !(r.height > 0)) return r;
    float spriteRatio = s.x / s.y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->Pivot();
    // A sprite wider than the rect keeps the width and gives up height, and the pivot shares out
    // the gap: 200x100 in a 100x100 rect with pivot y 0.5 gets height 50 and moves up 25.
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void Image::OnPopulateMesh(MeshData& out) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    SpriteMeshOptions opts;
    opts.color = VertexColor();
    opts.fillCenter = fillCenter;
    float ppu = PixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
    opts.unitsPerPixel = 1.0f / ppu;
    FillSettings fill{fillMethod, fillOrigin, fillClockwise, fillAmount};

    SpriteFrame f = Frame();  // without a sprite: a one-pixel picture, so a flat colour
    bool textured = HasSprite();
    bool bordered = textured && f.border != Vector4(0);
    switch (type) {
    case Type::Simple: out = SpriteMesh::Simple(f, DrawRect(), opts); break;
    // Without borders there is nothing to slice, so the picture is stretched over the rect
    // instead.
    case Type::Sliced: out = bordered ? SpriteMesh::Sliced(f, rt->GetRect(), opts) : SpriteMesh::Simple(f, rt->GetRect(), opts); break;
    case Type::Tiled: out = textured ? SpriteMesh::Tiled(f, rt->GetRect(), opts) : SpriteMesh::Simple(f, rt->GetRect(), opts); break;
    case Type::Filled: out = SpriteMesh::Filled(f, DrawRect(), fill, opts); break;
    }
}

// The frame's values go in beside the sprite pointer so that editing the same sprite object also
// changes the key. The pivot counts because DrawRect positions the picture by it.
void Image::AppendMeshKey(MeshKey& key) const {
    SpriteFrame f = Frame();
    key.Add(sprite.get());
    key.Add(HasSprite() ? sprite->texture.get() : nullptr);
    key.Add(f.rect);
    key.Add(f.textureSize);
    key.Add(f.pivot);
    key.Add(f.border);
    key.Add(f.pixelsPerUnit);
    key.Add(type);
    key.Add(preserveAspect);
    key.Add(fillCenter);
    key.Add(fillMethod);
    key.Add(fillAmount);
    key.Add(fillClockwise);
    key.Add(fillOrigin);
    key.Add(pixelsPerUnitMultiplier);
    key.Add(PixelsPerUnit());
    if (const RectTransform* rt = GetRectTransform()) key.Add(rt->Pivot());
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!(alphaHitTestMinimumThreshold > 0) || !HasSprite()) return true;
    if (type == Type::Sliced || type == Type::Tiled) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, eventCamera, local))
        return false;
    Rect r = DrawRect();
    if (!(r.width > 0) || !(r.height > 0)) return false;
    // The point becomes a 0..1 fraction of the drawn rect, then a place in the sprite's part of
    // the texture. Points in the margins left by preserveAspect fall outside 0..1 and miss.
    Vector2 n((local.x - r.x) / r.width, (local.y - r.y) / r.height);
    if (n.x < 0 || n.x > 1 || n.y < 0 || n.y > 1) return false;
    Rect uv = Frame().UvRect();
    Vector2 at = uv.min() + n * uv.size();
    TextureView view = sprite->texture->View();
    // Point filtering reads a single texel, so neighbours don't blend into the alpha. With a
    // threshold of 0.5, alpha 127 gives 0.498 and misses, while 128 gives 0.502 and hits.
    view.filter = FilterMode::Point;
    return SampleTexture(view, at).a / 255.0f >= alphaHitTestMinimumThreshold;
}

} // namespace eng

ENG_REGISTER(Image) {
    using eng::Image;
    // The numbers follow the order of the enumerators in Image::Type; a change to one needs the
    // other.
    eng::RegisterEnum<Image::Type>("Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    eng::RegisterEnum<eng::FillMethod>(
        "FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    eng::Reg<Image, eng::Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}
