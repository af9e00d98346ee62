#pragma once
// A picture cameras and blits draw into: a camera's target texture, a
// post-effect's temporary image, a snapshot. Its pixels can be shown like any
// texture (GetTexture: the same pixels, live) and read back (Graphics).
//
// Shared and mutable (RenderTexturePtr). Sizes are clamped to
// 0..ImageFile::kMaxSide a side and ImageFile::kMaxPixels in all.
//
// Temporaries come from the current world's pool by size: GetTemporary hands
// one out (pixels undefined), ReleaseTemporary gives it back. A temporary that
// is still held elsewhere when it is released (say, still a camera's target)
// is not reused; it simply goes when its last holder lets go.
//
// Files: resources/PATH.rendertexture.json, {"width": 256, "height": 256,
// "filter": "bilinear"}, loaded by key in scene fields (a camera's
// targetTexture and a sprite showing it name the same file: the same picture).

#include "engine/reflect/Codec.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace eng {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class RenderTexture {
public:
    RenderTexture(int width = 0, int height = 0);

    int Width() const { return texture->Width(); }
    int Height() const { return texture->Height(); }
    // Changes the size; the pixels become transparent black.
    void Resize(int width, int height);
    // Changes the size; the pixels are undefined until drawn (temporaries,
    // the screen picture: whoever asks for one clears or overwrites it).
    void ResizeForOverwrite(int width, int height);
    // The size a render texture of width x height gets (clamped as above),
    // with a warning when it had to shrink.
    static Vector2Int ClampedSize(int width, int height);

    // The pixels (rows top first, as every Bitmap). Taking them to write
    // counts as a write (WriteCount).
    Bitmap& Image() {
        ++writes;
        return texture->image;
    }
    const Bitmap& Image() const { return texture->image; }
    // How often the pixels were taken for writing: tells whether a post
    // effect wrote its destination.
    uint64_t WriteCount() const { return writes; }
    // The picture as a texture for sprites, images and materials: the same
    // object each time, showing whatever was last drawn.
    TexturePtr GetTexture() const { return texture; }
    FilterMode Filter() const { return texture->filter; }
    void SetFilter(FilterMode f) { texture->filter = f; }
    WrapMode Wrap() const { return texture->wrap; }
    void SetWrap(WrapMode w) { texture->wrap = w; }

    static RenderTexturePtr GetTemporary(int width, int height);
    // Gives it back and empties the caller's pointer.
    static void ReleaseTemporary(RenderTexturePtr& texture);
    static void ReleaseTemporary(RenderTexturePtr&& texture);

    // The picture Graphics::ReadPixels reads (null: the screen). Held weakly.
    static RenderTexturePtr Active();
    static void SetActive(const RenderTexturePtr& texture);

    std::string name;

private:
    std::shared_ptr<Texture> texture;
    uint64_t writes = 0;
};

// Scene keys: "resources/PATH.rendertexture.json", or null.
template <>
struct Codec<RenderTexturePtr> {
    static void Load(const Json& j, RenderTexturePtr& out, LoadContext& ctx);
    static Json Save(const RenderTexturePtr& v, SaveContext& ctx);
};

} // namespace eng
