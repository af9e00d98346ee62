#pragma once
// PNG and JPEG files. PNG reading accepts every colour type and bit depth
// (gray, gray + alpha, RGB, RGBA, palette with or without transparency,
// 16-bit), always giving 8-bit straight RGBA; 16-bit files without colour
// information are taken as sRGB. Writing is 8-bit. JPEG is written only (no
// alpha: the colour channels are stored as they are).
//
// Files are written through a temporary file renamed over the target, so a
// failed write never leaves half a picture where a good one was. Pictures
// larger than kMaxSide on a side or kMaxPixels in all are refused.

#include "engine/core/Result.h"
#include "engine/render/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng::ImageFile {

constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 32LL * 1024 * 1024;

enum class PngChannels { Rgba, Rgb, Gray, GrayAlpha };  // Gray keeps the red channel

[[nodiscard]] Result<Bitmap> DecodePng(std::span<const uint8_t> bytes);
// Logs a warning naming the file when it cannot be read.
[[nodiscard]] Result<Bitmap> ReadPng(const std::string& path);

[[nodiscard]] Result<std::vector<uint8_t>> EncodePng(const Bitmap& image, PngChannels channels = PngChannels::Rgba);
// quality 1..100 (clamped).
[[nodiscard]] Result<std::vector<uint8_t>> EncodeJpeg(const Bitmap& image, int quality = 90);

// The number of bytes written; logs a warning naming the file on failure.
[[nodiscard]] Result<size_t> WritePng(const Bitmap& image, const std::string& path,
                                      PngChannels channels = PngChannels::Rgba);
[[nodiscard]] Result<size_t> WriteJpeg(const Bitmap& image, const std::string& path, int quality = 90);

// Whether bytes start with the PNG signature.
bool IsPng(std::span<const uint8_t> bytes);

} // namespace eng::ImageFile
