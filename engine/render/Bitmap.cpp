#include "engine/render/Bitmap.h"

#include <algorithm>

namespace eng {

Bitmap::Bitmap(int w, int h, Color32 fill) { Resize(w, h, fill); }

Color32 Bitmap::PixelOr(int x, int y, Color32 outside) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return outside;
    return Pixel(x, y);
}

void Bitmap::Fill(Color32 c) { std::fill(pixels.begin(), pixels.end(), c); }

void Bitmap::Resize(int w, int h, Color32 fill) {
    width = std::max(0, w);
    height = std::max(0, h);
    pixels.assign((size_t)width * height, fill);
}

} // namespace eng
