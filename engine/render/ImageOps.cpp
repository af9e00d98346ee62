#include "engine/render/ImageOps.h"

#include "engine/render/detail/PixelMath.h"
#include "engine/render/detail/SpanOps.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng::ImageOps {

void CopyRect(const Bitmap& src, const RectInt& srcRect, Bitmap& dst, int dstX, int dstY) {
    RectInt from = srcRect.Intersect({0, 0, src.Width(), src.Height()});
    if (from.Empty()) return;
    // Shift into destination space, clip there, and shift back.
    const int ox = dstX - srcRect.x, oy = dstY - srcRect.y;
    RectInt to = RectInt{from.x + ox, from.y + oy, from.width, from.height}.Intersect({0, 0, dst.Width(), dst.Height()});
    if (to.Empty()) return;
    for (int y = 0; y < to.height; ++y) {
        const Color32* s = src.Row(to.y - oy + y) + (to.x - ox);
        std::memmove(dst.Row(to.y + y) + to.x, s, sizeof(Color32) * (size_t)to.width);
    }
}

Bitmap Crop(const Bitmap& src, const RectInt& rect) {
    RectInt r = rect.Intersect({0, 0, src.Width(), src.Height()});
    if (r.Empty()) return {};
    Bitmap out = Bitmap::ForOverwrite(r.width, r.height);
    CopyRect(src, r, out, 0, 0);
    return out;
}

void Downsample(const Bitmap& src, Bitmap& dst, int factor) {
    if (src.Empty()) {
        dst.Resize(0, 0);
        return;
    }
    if (factor < 2) {
        if (&dst != &src) dst = src;
        return;
    }
    const int w = (src.Width() + factor - 1) / factor, h = (src.Height() + factor - 1) / factor;
    if (&dst == &src) {
        Bitmap copy = src;
        Downsample(copy, dst, factor);
        return;
    }
    if (dst.Width() != w || dst.Height() != h) dst.ResizeForOverwrite(w, h);
    thread_local std::vector<uint32_t> sums;  // kept between calls: post chains run every frame
    sums.resize((size_t)w * 4);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int y0 = y * factor, y1 = std::min(src.Height(), y0 + factor);
        for (int sy = y0; sy < y1; ++sy) {
            const Color32* row = src.Row(sy);
            for (int sx = 0; sx < src.Width(); ++sx) {
                uint32_t* acc = &sums[(size_t)(sx / factor) * 4];
                acc[0] += row[sx].r;
                acc[1] += row[sx].g;
                acc[2] += row[sx].b;
                acc[3] += row[sx].a;
            }
        }
        Color32* out = dst.Row(y);
        for (int x = 0; x < w; ++x) {
            const uint32_t n = (uint32_t)((std::min(src.Width(), (x + 1) * factor) - x * factor) * (y1 - y0));
            const uint32_t* acc = &sums[(size_t)x * 4];
            auto avg = [n](uint32_t s) { return (uint8_t)((s + n / 2) / n); };
            out[x] = {avg(acc[0]), avg(acc[1]), avg(acc[2]), avg(acc[3])};
        }
    }
}

void Upsample(const Bitmap& src, Bitmap& dst) {
    if (src.Empty()) return;
    if (dst.Empty()) dst.Resize(src.Width(), src.Height());
    if (&dst == &src) return;
    detail::SpanTexture t;
    t.pixels = src.Data();
    t.width = src.Width();
    t.height = src.Height();
    t.bilinear = true;
    // Texel position of a pixel centre: (x + 0.5) * src / dst - 0.5, in 16.16.
    const int64_t du = ((int64_t)src.Width() << 16) / dst.Width();
    const int64_t dv = ((int64_t)src.Height() << 16) / dst.Height();
    const int64_t u0 = du / 2 - 32768;
    Color32 buf[detail::kSpanChunk];
    for (int y = 0; y < dst.Height(); ++y) {
        const int64_t v = dv / 2 - 32768 + dv * y;
        Color32* out = dst.Row(y);
        for (int x = 0; x < dst.Width(); x += detail::kSpanChunk) {
            const int n = std::min(detail::kSpanChunk, dst.Width() - x);
            const Color32* p = detail::SampleSpan(t, u0 + du * x, v, du, 0, n, buf);
            std::memcpy(out + x, p, sizeof(Color32) * (size_t)n);
        }
    }
}

void Tint(Bitmap& image, Color32 color) { Tint(image, {0, 0, image.Width(), image.Height()}, color); }

void Tint(Bitmap& image, const RectInt& region, Color32 color) {
    const RectInt r = region.Intersect({0, 0, image.Width(), image.Height()});
    if (r.Empty() || color == Color32{255, 255, 255, 255}) return;
    for (int y = r.y; y < r.yMax(); ++y) {
        Color32* row = image.Row(y) + r.x;
        detail::TintSpan(row, row, r.width, color);
    }
}

void FillBlend(Bitmap& image, const RectInt& region, Color32 color, BlendMode mode) {
    const RectInt r = region.Intersect({0, 0, image.Width(), image.Height()});
    if (r.Empty()) return;
    Color32 chunk[detail::kSpanChunk];
    std::fill(std::begin(chunk), std::end(chunk), color);
    for (int y = r.y; y < r.yMax(); ++y) {
        Color32* row = image.Row(y) + r.x;
        for (int x = 0; x < r.width; x += detail::kSpanChunk)
            detail::BlendSpan(mode, row + x, chunk, std::min(detail::kSpanChunk, r.width - x));
    }
}

} // namespace eng::ImageOps
