/*
 * Builds sound data in memory so that tests need no sound files of their own. Sample values go
 * through EncodeSamples into bytes, WavBuilder wraps these in chunks, and Bytes puts the file
 * header in front; SimpleWav does this in one call. MakeClip and ConstantClip skip the file format
 * and hand float samples straight to the clip factory. LogRecorder is separate: it collects the
 * log messages sent between its construction and its destruction.
 */
#pragma once
// Helpers for the audio tests: WAV files built byte by byte, and a log recorder.

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace eng::test {

struct WavFormat {
    uint16_t tag = 1;  // 1 PCM, 3 float
    int channels = 1;
    int rate = 48000;
    int bits = 16;
    // When set, the header carries the generic tag 0xFFFE and the real one moves into the
    // sub-format.
    bool extensible = false;
};

// Low byte first, as RIFF files require: 0x1234 becomes 34 12. Bits above the lowest 16 are
// dropped.
inline void PutU16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

// Sample values (-1..1) written in the given format.
inline std::vector<uint8_t> EncodeSamples(const WavFormat& f, const std::vector<double>& values) {
    std::vector<uint8_t> b;
    for (double v : values) {
        // The float formats are recognised by tag and width together; whatever is left is written
        // as integers, and a width not named below as 32 bits.
        if (f.tag == 3 && f.bits == 32) {
            float x = float(v);
            uint32_t u;
            // Copying the bytes gives the bit pattern of the float; a cast would convert its
            // value.
            std::memcpy(&u, &x, 4);
            PutU32(b, u);
        } else if (f.tag == 3 && f.bits == 64) {
            uint64_t u;
            std::memcpy(&u, &v, 8);
            PutU32(b, uint32_t(u));
            PutU32(b, uint32_t(u >> 32));
        } else if (f.bits == 8) {
            // 8-bit samples are unsigned with silence at 128, so 0.5 becomes 64 + 128 = 192 and -1
            // becomes 0.
            b.push_back(uint8_t(std::lround(v * 128) + 128));
        } else if (f.bits == 16) {
            // The signed step keeps the two's complement pattern of negative values: -0.5 is
            // -16384, written as 00 C0.
            PutU16(b, uint16_t(int16_t(std::lround(v * 32768))));
        } else if (f.bits == 24) {
            const auto x = uint32_t(int32_t(std::lround(v * 8388608)));
            b.push_back(uint8_t(x));
            b.push_back(uint8_t(x >> 8));
            b.push_back(uint8_t(x >> 16));
        } else {
            // The scaled value can need more than 31 bits, and long has only 32 on some platforms,
            // so llround is used.
            PutU32(b, uint32_t(int32_t(std::llround(v * 2147483648.0))));
        }
    }
    return b;
}

// A RIFF/WAVE file assembled chunk by chunk.
class WavBuilder {
public:
    // Chunks land in the file in the order of the calls, so Fmt normally comes before Data.
    WavBuilder& Fmt(const WavFormat& f) {
        std::vector<uint8_t> c;
        PutU16(c, f.extensible ? 0xFFFE : f.tag);
        PutU16(c, uint32_t(f.channels));
        PutU32(c, uint32_t(f.rate));
        // Bytes per second, then bytes per frame: 48000 Hz mono at 16 bits gives 96000 and 2.
        PutU32(c, uint32_t(f.rate * f.channels * f.bits / 8));
        PutU16(c, uint32_t(f.channels * f.bits / 8));
        PutU16(c, uint32_t(f.bits));
        if (f.extensible) {
            // The size of the extension that follows: 2 bytes of valid bits, 4 of speaker mask and
            // 16 of sub-format make 22.
            PutU16(c, 22);
            PutU16(c, uint32_t(f.bits));
            PutU32(c, f.channels == 1 ? 4 : 3);
            PutU16(c, f.tag);  // sub-format GUID, first two bytes carry the format
            static const uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                             0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            c.insert(c.end(), rest, rest + 14);
        }
        return Chunk("fmt ", c);
    }
    WavBuilder& Data(const std::vector<uint8_t>& d) { return Chunk("data", d); }
    // A chunk whose size field says `claimed` bytes whatever it holds.
    WavBuilder& Chunk(const char* id, const std::vector<uint8_t>& body, int64_t claimed = -1) {
        // Four characters are copied without a terminator, so the id must have at least that many;
        // "fmt " needs its space.
        body_.insert(body_.end(), id, id + 4);
        PutU32(body_, uint32_t(claimed >= 0 ? claimed : int64_t(body.size())));
        body_.insert(body_.end(), body.begin(), body.end());
        // Chunks start at even offsets, so an odd body gets a padding byte that its size does not
        // count: 3 bytes are stored as size 3 and 4 bytes. With a claimed size the body is left as
        // given.
        if (body.size() % 2 && claimed < 0) body_.push_back(0);
        return *this;
    }
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
        // The size covers the "WAVE" mark as well, hence the 4, but not the 8 bytes before it.
        PutU32(b, uint32_t(body_.size() + 4));
        b.insert(b.end(), {'W', 'A', 'V', 'E'});
        b.insert(b.end(), body_.begin(), body_.end());
        return b;
    }

private:
    std::vector<uint8_t> body_;
};

inline std::vector<uint8_t> SimpleWav(const WavFormat& f, const std::vector<double>& values) {
    return WavBuilder().Fmt(f).Data(EncodeSamples(f, values)).Bytes();
}

// A clip of generated samples; fails the calling test when the factory refuses.
inline std::shared_ptr<const AudioClip> MakeClip(int channels, int rate, std::vector<float> samples,
                                                 std::string name = "tone") {
    auto r = AudioClip::FromSamples(std::move(name), channels, rate, std::move(samples));
    return r ? *r : nullptr;
}

// A mono clip of `frames` frames all at `value`.
inline std::shared_ptr<const AudioClip> ConstantClip(int64_t frames, float value, int rate = 48000) {
    return MakeClip(1, rate, std::vector<float>(size_t(frames), value));
}

// Records log lines while alive.
class LogRecorder {
public:
    // The listener holds a pointer to this object, so the object must not be copied and has to
    // unregister in its destructor.
    LogRecorder() : id_(Log::AddListener([this](const LogMessage& m) { lines_.push_back(m); })) {}
    ~LogRecorder() { Log::RemoveListener(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int Count(LogType type) const {
        int n = 0;
        for (const auto& m : lines_) n += m.type == type ? 1 : 0;
        return n;
    }
    bool Has(LogType type, const std::string& part) const {
        for (const auto& m : lines_) {
            if (m.type == type && m.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    // Declared before the id so that the list already exists when the listener is registered.
    std::vector<LogMessage> lines_;
    int id_;
};

} // namespace eng::test
