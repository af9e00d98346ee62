/*
 * Keeps coverage values in one row-major vector that Resize sizes to width times height, a product
 * the row arithmetic in MultiplyBy relies on.
 */
#include "engine/render/AlphaMask.h"

#include "engine/render/detail/PixelMath.h"

#include <algorithm>

namespace eng {

uint8_t AlphaMask::AtOr(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return At(x, y);
}

void AlphaMask::Fill(uint8_t v) { std::fill(values.begin(), values.end(), v); }

void AlphaMask::Resize(int w, int h, uint8_t fill) {
    width = std::max(0, w);
    height = std::max(0, h);
    // A zero on one side clears both, so a 5 by 0 request gives the same 0 by 0 mask as the
    // default constructor.
    if (width == 0 || height == 0) width = height = 0;
    values.assign((size_t)width * height, fill);
}

void AlphaMask::MultiplyBy(const AlphaMask& other) {
    for (int y = 0; y < height; ++y) {
        uint8_t* row = Row(y);
        if (y >= other.height) {
            std::fill(row, row + width, 0);
            continue;
        }
        const uint8_t* o = other.Row(y);
        // Multiplying a 10-wide row by a 6-wide one scales columns 0 to 5 and zeroes 6 to 9.
        int shared = std::min(width, other.width);
        for (int x = 0; x < shared; ++x) row[x] = detail::Mul255(row[x], o[x]);
        std::fill(row + shared, row + width, 0);
    }
}

void AlphaMask::Threshold(uint8_t cutoff) {
    for (uint8_t& v : values) v = v > cutoff ? 255 : 0;
}

} // namespace eng
