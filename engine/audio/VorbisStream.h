#pragma once
// Internal to engine/audio: an Ogg Vorbis file decoded a block at a time
// (stb_vorbis), so that music never sits in memory as a whole. One stream per
// playing sound; the encoded bytes are shared with the clip. Not thread-safe:
// the mixing thread alone reads a playing stream.

#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace eng {

class VorbisStream {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
    static constexpr int kBlockFrames = 4096;  // decoded per step: ~93 ms at 44.1 kHz

    struct Info {
        int channels = 0;
        int frequency = 0;
        int64_t frames = 0;
    };
    // The facts of an encoded file (mono or stereo only), or what is wrong with it.
    [[nodiscard]] static Result<Info> Probe(const std::vector<uint8_t>& bytes);
    // A stream over `bytes`; null when they do not open (Probe said why).
    static std::unique_ptr<VorbisStream> Open(Bytes bytes);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int Channels() const { return info.channels; }
    int64_t Frames() const { return info.frames; }
    // The samples of `frame` (Channels() floats), decoding or seeking as needed;
    // valid until the next call. Sequential frames cost one block decode per block.
    const float* Frame(int64_t frame);
    // Decodes the next block into the window; false at the end. For benchmarks and tests.
    bool DecodeBlock();

private:
    VorbisStream(Bytes bytes, stb_vorbis* v, Info info);
    void SeekTo(int64_t frame);

    Bytes bytes;
    stb_vorbis* vorbis = nullptr;
    Info info;
    std::vector<float> window;  // frames [windowStart, windowStart + windowFrames), interleaved
    int64_t windowStart = 0;
    int windowFrames = 0;
    int64_t decodedTo = 0;  // the decoder's position: the frame after the window
};

} // namespace eng
