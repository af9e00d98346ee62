#pragma once
// A sprite drawn over its rect, tinted by its colour: simple (stretched),
// sliced (nine-slice by the sprite's borders), tiled (the middle repeats at the
// sprite's size) or filled (the part that fillAmount shows, swept by
// fillMethod from fillOrigin; see SpriteMesh.h for the origins). Without a
// sprite it fills its rect (or the filled part of it) with the colour.
//
// Sprite pixels map to canvas units by the sprite's pixels per unit against the
// canvas's referencePixelsPerUnit (both 100 by default: one pixel, one unit),
// times pixelsPerUnitMultiplier; this sizes borders, tiles and SetNativeSize.
//
// With alphaHitTestMinimumThreshold above 0 a hit needs the sprite's alpha at
// the point to reach it (simple and filled images; others use the rect).

#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;   // simple and filled: keep the sprite's proportions inside the rect
    bool fillCenter = true;        // sliced and tiled: draw the middle
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;          // 0..1
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1;
    float alphaHitTestMinimumThreshold = 0;

    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    // The whole texture as the sprite (pivot in the middle, no borders); null clears it.
    void SetSprite(TexturePtr texture);
    bool HasSprite() const { return sprite && sprite->texture; }
    // The sprite's frame (a one-pixel frame without a sprite).
    SpriteFrame Frame() const;

    // Sprite pixels per canvas unit (see above).
    float PixelsPerUnit() const;
    // Size to the sprite's pixel size in canvas units (no sprite: unchanged).
    void SetNativeSize() override;

    TextureView MainTexture() const override;
    TexturePtr MainTexturePtr() const override { return HasSprite() ? sprite->texture : nullptr; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

protected:
    void OnPopulateMesh(MeshData& mesh) override;
    void AppendMeshKey(MeshKey& key) const override;

private:
    // The rect the picture covers (after preserveAspect), local space.
    Rect DrawRect() const;
};

} // namespace eng
