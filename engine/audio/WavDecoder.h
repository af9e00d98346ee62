#pragma once
// WAV (RIFF/WAVE) decoding into interleaved float samples.
// Reads PCM 8 (unsigned), 16, 24 and 32-bit integer and 32 or 64-bit float, plain
// or WAVE_FORMAT_EXTENSIBLE, mono or stereo, at any sample rate. Every read is
// bounds-checked against the given bytes: a malformed or truncated file fails
// with a reason, it never reads past the end.

#include "engine/core/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct WavData {
    int channels = 0;            // 1 or 2
    int frequency = 0;           // frames per second
    std::vector<float> samples;  // interleaved, nominally -1..1; non-finite input reads as 0

    int64_t FrameCount() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
};

// Decodes a whole WAV file. A data chunk whose size does not fill whole frames
// drops the partial last frame; a chunk that runs past the end of the bytes is an error.
[[nodiscard]] Result<WavData> DecodeWav(std::span<const uint8_t> bytes);

} // namespace eng
