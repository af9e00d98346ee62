#pragma once
// Integer colour arithmetic shared by the render code (internal to engine/render).

#include <cstdint>

namespace eng::detail {

// round(x / 255) for 0 <= x <= 255 * 255, without a division.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// round(a * b / 255) for bytes.
inline uint8_t Mul255(uint32_t a, uint32_t b) { return (uint8_t)Div255(a * b); }

inline int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

inline int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

} // namespace eng::detail
