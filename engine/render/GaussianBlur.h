#pragma once
// Separable gaussian blur in place, for screen blurs and blur materials.

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace eng {

// Blurs each channel with a gaussian of standard deviation radius / 2,
// cut off `ceil(radius)` pixels each side (at most 32), `iterations` times;
// pixels past the border repeat the border. Radius <= 0 or iterations < 1
// leave the picture as it is. Weights are integers summing to 256, so the
// result is the same on every machine. Channels blur independently (straight
// alpha: meant for opaque pictures). Uses a scratch buffer per thread that
// grows to the widest picture seen; nothing else is allocated.
void GaussianBlur(Bitmap& image, float radius, int iterations = 1);

// The size divisor "Hidden/GaussianBlur" blurs at for a radius: 1 below 6
// pixels, 2 below 8, then 4 (the blur runs on the box-averaged smaller
// picture with the radius divided alike, then is stretched back bilinearly).
int BlurDownsampleFactor(float radius);

// The weights for taps -r..r (r = ceil(radius), capped at 32), summing to 256.
std::vector<uint16_t> GaussianWeights(float radius);

} // namespace eng
