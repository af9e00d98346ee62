/*
 * Serves single frames of an encoded Ogg Vorbis sound from a window of decoded samples that slides
 * forward over it. Frame answers from the window, decodes on when the wanted frame is just ahead,
 * and seeks when it lies behind or further off. DecodeBlock and SeekTo move windowStart,
 * windowFrames and decodedTo together with the decoder, and Frame's indexing relies on the three
 * agreeing.
 */
#include "engine/audio/VorbisStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace eng {
namespace {

// stb_vorbis takes the length as an int, so empty or larger input is refused here, with -1 as the
// error.
stb_vorbis* OpenMemory(const std::vector<uint8_t>& bytes, int& error) {
    error = 0;
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
        error = -1;
        return nullptr;
    }
    return stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr);
}

} // namespace

Result<VorbisStream::Info> VorbisStream::Probe(const std::vector<uint8_t>& bytes) {
    int error = 0;
    stb_vorbis* v = OpenMemory(bytes, error);
    if (!v) return Result<Info>::Fail("not an Ogg Vorbis file (stb_vorbis error " + std::to_string(error) + ")");
    const stb_vorbis_info vi = stb_vorbis_get_info(v);
    Info info{vi.channels, int(vi.sample_rate), int64_t(stb_vorbis_stream_length_in_samples(v))};
    // Closed before the checks below, so that no failure leaves the decoder open.
    stb_vorbis_close(v);
    if (info.channels != 1 && info.channels != 2)
        return Result<Info>::Fail(std::to_string(info.channels) + " channels (only mono and stereo)");
    if (info.frequency <= 0) return Result<Info>::Fail("sample rate " + std::to_string(info.frequency));
    return Result<Info>::Ok(info);
}

std::unique_ptr<VorbisStream> VorbisStream::Open(Bytes bytes) {
    if (!bytes) return nullptr;
    int error = 0;
    stb_vorbis* v = OpenMemory(*bytes, error);
    if (!v) return nullptr;
    const stb_vorbis_info vi = stb_vorbis_get_info(v);
    Info info{vi.channels, int(vi.sample_rate), int64_t(stb_vorbis_stream_length_in_samples(v))};
    if (info.channels != 1 && info.channels != 2) {
        stb_vorbis_close(v);
        return nullptr;
    }
    // The decoder reads the encoded bytes in place, so the stream holds a share of them for as
    // long as it lives.
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(bytes), v, info));
}

VorbisStream::VorbisStream(Bytes b, stb_vorbis* v, Info i) : bytes(std::move(b)), vorbis(v), info(i) {
    // one frame kept from the block before, so that a frame and its successor are always both at hand
    window.resize(size_t(kBlockFrames + 1) * size_t(info.channels));
}

VorbisStream::~VorbisStream() {
    if (vorbis) stb_vorbis_close(vorbis);
}

bool VorbisStream::DecodeBlock() {
    const int c = info.channels;
    int kept = 0;
    // After a first block of frames 0 to 4095, frame 4095 moves to slot 0, windowStart becomes
    // 4095 and the new samples follow from slot 1.
    if (windowFrames > 0) {  // carry the last frame over
        std::memmove(window.data(), window.data() + size_t(windowFrames - 1) * c, sizeof(float) * size_t(c));
        kept = 1;
        windowStart += windowFrames - 1;
    } else {
        windowStart = decodedTo;
    }
    const int got = stb_vorbis_get_samples_float_interleaved(vorbis, c, window.data() + size_t(kept) * c, kBlockFrames * c);
    windowFrames = kept + std::max(got, 0);
    decodedTo += std::max(got, 0);
    return got > 0;
}

void VorbisStream::SeekTo(int64_t frame) {
    frame = std::clamp<int64_t>(frame, 0, std::max<int64_t>(info.frames - 1, 0));
    if (frame == 0) stb_vorbis_seek_start(vorbis);
    else stb_vorbis_seek(vorbis, (unsigned)frame);
    decodedTo = frame;
    // Emptying the window stops DecodeBlock from carrying over a frame of the old position.
    windowFrames = 0;
    windowStart = frame;
}

const float* VorbisStream::Frame(int64_t frame) {
    static const float silence[2] = {0, 0};
    if (frame < 0 || frame >= info.frames) return silence;
    // With frames 0 to 4095 in the window, 8191 is reached by decoding one more block, while 8192
    // seeks.
    if (frame < windowStart || frame >= windowStart + windowFrames + kBlockFrames) SeekTo(frame);
    while (frame >= windowStart + windowFrames)
        if (!DecodeBlock()) return silence;  // the file ended before its stated length
    return window.data() + size_t(frame - windowStart) * info.channels;
}

} // namespace eng
