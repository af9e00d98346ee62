/*
 * Text and hash of a point, each built coordinate by coordinate; equal points must give equal
 * hashes.
 */
#include "game/core/VeskPoint2.h"

#include <charconv>

namespace {

std::string ShortText(float v) {
    char buf[32];
    // to_chars writes no terminating zero, so the text ends at res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace

std::string VeskPoint2::ToString() const { return ShortText(x) + "," + ShortText(y); }

size_t VeskPoint2::HashCode() const {
    // +0 and -0 compare equal, so they must hash alike
    const float hx = x == 0 ? 0.0f : x;
    const float hy = y == 0 ? 0.0f : y;
    const size_t a = std::hash<float>()(hx);
    const size_t b = std::hash<float>()(hy);
    // The shifts make the order of x and y count.
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}
