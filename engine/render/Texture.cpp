/*
 * Measures whether a picture is fully opaque and reads single colours from it, going through the
 * span sampler so that the results match drawn pixels.
 */
#include "engine/render/Texture.h"

#include "engine/render/detail/SpanOps.h"

#include <cmath>

namespace eng {

bool IsOpaque(const Bitmap& image) {
    if (image.Empty()) return false;
    const Color32* p = image.Data();
    uint8_t all = 255;
    // ANDing keeps 255 only if every alpha has all its bits set; one 254 clears the lowest.
    for (size_t i = 0, n = (size_t)image.Width() * image.Height(); i < n; ++i) all &= p[i].a;
    return all == 255;
}

Color32 SampleTexture(const TextureView& texture, Vector2 uv) {
    if (!texture.Valid()) return {255, 255, 255, 255};
    detail::SpanTexture t;
    t.pixels = texture.image->Data();
    t.width = texture.image->Width();
    t.height = texture.image->Height();
    t.bilinear = texture.filter == FilterMode::Bilinear;
    t.repeat = texture.wrap == WrapMode::Repeat;
    // Moves texel centres onto whole numbers for blending: width 4 and u = 0.375 give 1.5 - 0.5,
    // exactly texel 1.
    const double offset = t.bilinear ? 0.5 : 0.0;
    auto fixed = [](double v) {
        if (!std::isfinite(v)) return (int64_t)0;
        // Snapped to 1/256 texel like the rasteriser's vertices.
        v = std::round(v * 256.0) / 256.0;
        // Keeps the 16.16 result well inside int64_t.
        if (v > 1.0e9) v = 1.0e9;
        if (v < -1.0e9) v = -1.0e9;
        return (int64_t)std::llround(v * 65536.0);
    };
    const int64_t s = fixed((double)uv.x * t.width - offset);
    const int64_t v = fixed((1.0 - (double)uv.y) * t.height - offset);
    Color32 out;
    return *detail::SampleSpan(t, s, v, 0, 0, 1, &out);
}

} // namespace eng
