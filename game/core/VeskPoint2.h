#pragma once
// VeskPoint2: a grid cell or a small 2D point with float coordinates. Cells of
// grids are addressed through IntX / IntY, which truncate toward zero.

#include "engine/core/Math.h"

#include <cstddef>
#include <functional>
#include <string>

struct VeskPoint2 {
    float x = 0;
    float y = 0;

    constexpr VeskPoint2() = default;
    constexpr VeskPoint2(float x_, float y_) : x(x_), y(y_) {}

    // Truncated toward zero: 2.9 gives 2, -2.9 gives -2.
    int IntX() const { return static_cast<int>(x); }
    int IntY() const { return static_cast<int>(y); }

    // Component by component.
    friend constexpr VeskPoint2 operator+(VeskPoint2 a, VeskPoint2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr VeskPoint2 operator-(VeskPoint2 a, VeskPoint2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr VeskPoint2 operator*(VeskPoint2 a, VeskPoint2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr VeskPoint2 operator/(VeskPoint2 a, VeskPoint2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr VeskPoint2 operator*(VeskPoint2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr VeskPoint2 operator/(VeskPoint2 a, float s) { return {a.x / s, a.y / s}; }

    // Both coordinates equal.
    friend constexpr bool operator==(VeskPoint2 a, VeskPoint2 b) { return a.x == b.x && a.y == b.y; }
    bool Equals(const VeskPoint2& o) const { return *this == o; }

    operator eng::Vector2() const { return {x, y}; }

    // "x,y" with the shortest text of each coordinate, e.g. "2,3" or "2.5,-1".
    std::string ToString() const;
    size_t HashCode() const;
};

template <>
struct std::hash<VeskPoint2> {
    size_t operator()(const VeskPoint2& p) const { return p.HashCode(); }
};
