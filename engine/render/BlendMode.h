#pragma once
// How a drawn colour S (alpha Sa) combines with the target pixel D (alpha Da).
// Channels are 0..255; every product is rounded to nearest, so Sa = 255 writes S
// exactly and Sa = 0 leaves D untouched (except Premultiplied, which adds S).
//
//   Alpha          rgb = S*Sa + D*(1-Sa)        a = Sa + Da*(1-Sa)
//   Premultiplied  rgb = S + D*(1-Sa)           a = Sa + Da*(1-Sa)   (S already times Sa; sums clamp)
//   Additive       rgb = D + S*Sa               a = Sa + Da*(1-Sa)   (sums clamp)
//   Multiply       rgb = D * (S*Sa + (1-Sa))    a = Da
//   Replace        rgba = S
//
// The target's alpha always accumulates as coverage ("one, one-minus-src-alpha"
// on the alpha channel), so an offscreen picture composited later stays right.

#include <optional>
#include <string_view>

namespace eng {

enum class BlendMode { Alpha, Premultiplied, Additive, Multiply, Replace };

// "alpha", "premultiplied", "additive", "multiply", "replace".
const char* BlendModeName(BlendMode mode);
std::optional<BlendMode> ParseBlendMode(std::string_view name);

} // namespace eng
