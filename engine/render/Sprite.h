#pragma once
// A sprite: a rectangle of a texture with a pivot, a scale (pixels per world
// unit) and borders for sliced drawing. Shared and immutable once made
// (SpritePtr).
//
// Loading: Resources::Load<Sprite>("ui/button") and scene keys such as
// "resources/ui/button.png" read the PNG as the whole-texture sprite with its
// pivot in the middle, 100 pixels per unit. A sidecar "button.png.sprite.json"
// next to the picture may say otherwise (and set the texture's sampling):
//
//   { "rect": [x, y, w, h], "pivot": [0.5, 0], "pixelsPerUnit": 100,
//     "border": [left, bottom, right, top], "filter": "point", "wrap": "repeat",
//     "sprites": [ {"name": "leaf", "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5]} ] }
//
// rect is in texture pixels with y from the bottom row, pivot 0..1 inside the
// rect from its bottom-left, borders in pixels. The "sprites" of a sheet are
// its parts, addressed by key as "resources/ui/sheet.png#leaf" or by path as
// Sprite::Load("ui/sheet#leaf"); a part without its own pixelsPerUnit takes the
// sheet's. Bad values log a warning naming the file and are mended (a rect is
// clipped to the texture, a missing one is the whole texture).
//
// Sprite fields of components load through the Codec below: include this
// header where such a field is registered.

#include "engine/core/Math.h"
#include "engine/reflect/Codec.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
    TexturePtr texture;
    Rect rect;                      // texture pixels, y from the bottom
    Vector2 pivot{0.5f, 0.5f};      // 0..1 inside rect
    float pixelsPerUnit = 100.0f;
    Vector4 border{0.0f};           // left, bottom, right, top (pixels)
    std::string name;
    std::vector<SpritePtr> parts;   // the named sprites of a sheet
    std::string key;                // asset key it was loaded as ("" when made at run time)

    // The whole texture with its pivot in the middle (null texture: null).
    static SpritePtr Create(TexturePtr texture, float pixelsPerUnit = 100.0f);
    // A rectangle of the texture; values are mended as for files (clipped rect,
    // positive pixels per unit, borders inside the rect).
    static SpritePtr Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                            Vector4 border = Vector4(0.0f));
    // By resource path without extension, "#name" for a part; null when missing
    // (an error line for a missing part of an existing sheet).
    static SpritePtr Load(std::string_view path);

    // What geometry builders need (SpriteMesh).
    SpriteFrame Frame() const;
    // Size in world units (rect / pixelsPerUnit).
    Vector2 UnitSize() const;
    // Local rectangle with the pivot at the origin, in world units.
    Rect LocalRect() const;
    // A part by name; null when there is none.
    SpritePtr Part(std::string_view partName) const;
};

// Scene keys: "resources/x.png", "resources/x.png#part", or null.
template <>
struct Codec<SpritePtr> {
    static void Load(const Json& j, SpritePtr& out, LoadContext& ctx);
    static Json Save(const SpritePtr& v, SaveContext& ctx);
};

} // namespace eng
