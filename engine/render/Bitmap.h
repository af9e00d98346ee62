#pragma once
// An RGBA8 picture in memory: the target of the rasteriser, the pixels of a
// texture, a screenshot. Rows are stored top row first (as in PNG files);
// Pixel(x, y) counts y from the top. Texture coordinates (u, v) count v from the
// bottom, so v = 0 is the last row.

#include "engine/core/Math.h"

#include <vector>

namespace eng {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Row-major pixels, top row first; Width() * Height() entries.
    Color32* Data() { return pixels.data(); }
    const Color32* Data() const { return pixels.data(); }
    Color32* Row(int y) { return pixels.data() + (size_t)y * width; }
    const Color32* Row(int y) const { return pixels.data() + (size_t)y * width; }

    // Unchecked access; x in [0, Width()), y in [0, Height()) from the top.
    Color32& Pixel(int x, int y) { return pixels[(size_t)y * width + x]; }
    const Color32& Pixel(int x, int y) const { return pixels[(size_t)y * width + x]; }
    // Checked read: transparent black outside the picture.
    Color32 PixelOr(int x, int y, Color32 outside = {0, 0, 0, 0}) const;

    void Fill(Color32 c);
    void Resize(int width, int height, Color32 fill = {0, 0, 0, 0});  // drops the old pixels
    bool operator==(const Bitmap& o) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace eng
