#pragma once
// Pictures as the rasteriser samples them. Texture coordinates (u, v) run 0..1
// across the picture with v counted from the bottom row (Bitmap's convention).
// Texel centres sit at (i + 0.5) / width.

#include "engine/render/Bitmap.h"

#include <memory>

namespace eng {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// Non-owning view of a picture plus how to sample it; valid for one call.
struct TextureView {
    const Bitmap* image = nullptr;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    // Every texel's alpha is 255: the rasteriser may then write instead of blend.
    bool opaque = false;

    bool Valid() const { return image != nullptr && !image->Empty(); }
};

// Whether every pixel's alpha is 255 (false for an empty picture).
bool IsOpaque(const Bitmap& image);

// A picture with its sampling settings. Shared as TexturePtr once loaded;
// whoever renders into one keeps the only non-const pointer.
struct Texture {
    Bitmap image;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    // Measured when built from pixels; a texture drawn into (a render
    // texture's) keeps false. Whoever changes `image` of a built one sets it
    // again (IsOpaque).
    bool opaque = false;

    Texture() = default;
    explicit Texture(Bitmap pixels, FilterMode f = FilterMode::Bilinear, WrapMode w = WrapMode::Clamp)
        : image(std::move(pixels)), filter(f), wrap(w), opaque(IsOpaque(image)) {}
    int Width() const { return image.Width(); }
    int Height() const { return image.Height(); }
    TextureView View() const { return {&image, filter, wrap, opaque}; }
};

using TexturePtr = std::shared_ptr<const Texture>;

// The colour at (u, v) with the view's filter and wrap, by the same integer
// arithmetic as the rasteriser's inner loops. Opaque white for an invalid view.
Color32 SampleTexture(const TextureView& texture, Vector2 uv);

} // namespace eng
