#pragma once
// Whole-picture operations for post effects and screenshots. Pixel
// rectangles are RectInt (rows from the top). Results are rounded to nearest
// and identical on every machine. Shader blits are Rasterizer::Blit; blurs
// are GaussianBlur.

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/BlendMode.h"
#include "engine/render/RectInt.h"

namespace eng::ImageOps {

// Copies the part of src inside srcRect to dst with its top-left at (dstX, dstY);
// whatever falls outside either picture is skipped.
void CopyRect(const Bitmap& src, const RectInt& srcRect, Bitmap& dst, int dstX, int dstY);
// A new picture of the part of src inside rect (clipped to src; empty if none).
Bitmap Crop(const Bitmap& src, const RectInt& rect);

// Averages factor × factor blocks (partial blocks at the right and bottom
// edges average what they hold). dst becomes ceil(w / factor) × ceil(h / factor);
// a factor below 2 copies.
void Downsample(const Bitmap& src, Bitmap& dst, int factor = 2);
// Bilinear stretch of src over dst's present size (pixel centres aligned,
// borders clamped); an empty dst takes src's size.
void Upsample(const Bitmap& src, Bitmap& dst);

// Multiplies every pixel (or those inside region) by colour, channel by channel.
void Tint(Bitmap& image, Color32 color);
void Tint(Bitmap& image, const RectInt& region, Color32 color);
// Draws a flat colour over region with a blend mode (fades, flashes, covers).
void FillBlend(Bitmap& image, const RectInt& region, Color32 color, BlendMode mode);

} // namespace eng::ImageOps
