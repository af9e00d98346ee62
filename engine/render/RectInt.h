#pragma once
// Integer rectangle of pixels in an image: x, y is the top-left pixel (rows
// counted from the top, as in Bitmap); width and height are pixel counts, so
// xMax() and yMax() are exclusive.

#include <algorithm>

namespace eng {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int w_, int h_) : x(x_), y(y_), width(w_), height(h_) {}

    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const { return px >= x && py >= y && px < xMax() && py < yMax(); }
    // The common part; an empty rectangle (all zero) when they do not overlap.
    constexpr RectInt Intersect(const RectInt& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const RectInt& o) const = default;
};

} // namespace eng
