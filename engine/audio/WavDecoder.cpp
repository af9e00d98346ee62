/*
 * Turns the bytes of a WAV file into interleaved float samples. DecodeWav walks the RIFF chunks,
 * has ParseFormat validate the fmt chunk, and remembers where the data chunk lies. Only when both
 * are known does ConvertSamples run, so it can rely on a supported sample format and on a data
 * range already checked against the input. Failures come back as a Result with a reason.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace eng {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian whatever the host's byte order: 34 12 reads as 0x1234. The caller must have
// checked that the bytes are there.
uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const uint8_t* p) {
    // Each byte is widened before its shift, since a high byte shifted by 24 as an int would reach
    // the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Makes a chunk id fit for an error message: bytes outside printable ASCII become '?'.
std::string FourCC(const uint8_t* p) {
    std::string s(reinterpret_cast<const char*>(p), 4);
    for (char& c : s) {
        if (c < 32 || c > 126) c = '?';
    }
    return s;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    uint32_t frequency = 0;
    int blockAlign = 0;
    int bits = 0;
};

// Checks only the declared size; the caller has already made sure that many bytes exist. The byte
// rate at offset 8 is not read.
Result<Format> ParseFormat(const uint8_t* p, uint32_t size) {
    if (size < 16) return Result<Format>::Fail("fmt chunk is " + std::to_string(size) + " bytes, needs 16");
    Format f;
    f.tag = ReadU16(p);
    f.channels = ReadU16(p + 2);
    f.frequency = ReadU32(p + 4);
    f.blockAlign = ReadU16(p + 12);
    f.bits = ReadU16(p + 14);
    if (f.tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (size < 40) return Result<Format>::Fail("extensible fmt chunk is " + std::to_string(size) + " bytes, needs 40");
        f.tag = ReadU16(p + 24);
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        return Result<Format>::Fail("unsupported format tag " + std::to_string(f.tag) + " (only PCM and float)");
    if (f.channels != 1 && f.channels != 2)
        return Result<Format>::Fail(std::to_string(f.channels) + " channels (only mono and stereo)");
    // The upper limit also guarantees that the rate fits the int it is later stored in.
    if (f.frequency == 0 || f.frequency > 1'000'000)
        return Result<Format>::Fail("sample rate " + std::to_string(f.frequency));
    const bool pcmOk = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatOk = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
    if (!pcmOk && !floatOk)
        return Result<Format>::Fail(std::to_string(f.bits) + "-bit " + (f.tag == kFormatPcm ? "PCM" : "float") +
                                    " is not supported");
    // DecodeWav divides by the block align while ConvertSamples steps by the sample width, so the
    // two must agree. For 24-bit stereo that is 2 * 24 / 8 = 6 bytes.
    if (f.blockAlign != f.channels * f.bits / 8)
        return Result<Format>::Fail("block align " + std::to_string(f.blockAlign) + " does not match " +
                                    std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits");
    return Result<Format>::Ok(f);
}

float Sanitize(double v) { return std::isfinite(v) ? float(v) : 0.0f; }

// Reads count samples, not frames, from p. The format must have passed ParseFormat, which is why
// the default case below can only be 32-bit PCM.
void ConvertSamples(const Format& f, const uint8_t* p, size_t count, std::vector<float>& out) {
    out.resize(count);
    const int bytes = f.bits / 8;
    for (size_t i = 0; i < count; ++i, p += bytes) {
        float v = 0;
        if (f.tag == kFormatFloat) {
            if (f.bits == 32) {
                float x;
                // Copied rather than cast, because a sample in the file need not be aligned for a
                // float.
                std::memcpy(&x, p, 4);
                v = Sanitize(x);
            } else {
                double x;
                std::memcpy(&x, p, 8);
                v = Sanitize(x);
            }
        } else {
            switch (f.bits) {
            // Unsigned with silence at 128: 0 becomes -1 and 255 becomes 127/128.
            case 8: v = (int(p[0]) - 128) / 128.0f; break;
            case 16: v = int16_t(ReadU16(p)) / 32768.0f; break;
            case 24: {
                // The three bytes go into the top of the word, so the arithmetic shift back
                // extends the sign: FF FF FF gives -1, not 16777215.
                int32_t x = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
                v = float(x / 8388608.0);
                break;
            }
            default: v = float(int32_t(ReadU32(p)) / 2147483648.0); break;
            }
        }
        out[i] = v;
    }
}

} // namespace

Result<WavData> DecodeWav(std::span<const uint8_t> bytes) {
    using R = Result<WavData>;
    const uint8_t* base = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(base, "RIFF", 4) != 0 || std::memcmp(base + 8, "WAVE", 4) != 0)
        return R::Fail("not a RIFF/WAVE file");

    // Writers often get the RIFF size wrong; trust it only when it claims less than we have.
    const uint64_t riffEnd = std::min<uint64_t>(size, uint64_t(ReadU32(base + 4)) + 8);

    std::optional<Format> format;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    // Positions are 64-bit, so adding a 32-bit chunk size cannot wrap round and send the walk
    // backwards.
    uint64_t pos = 12;
    while (pos + 8 <= riffEnd) {
        const uint8_t* header = base + pos;
        const uint32_t chunkSize = ReadU32(header + 4);
        const uint64_t bodyStart = pos + 8;
        // Cannot underflow: the loop condition keeps bodyStart within riffEnd, which is at most
        // size.
        const uint64_t available = size - bodyStart;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (chunkSize > available)
                return R::Fail("fmt chunk runs past the end of the file");
            auto parsed = ParseFormat(base + bodyStart, chunkSize);
            if (!parsed) return R::Fail(parsed.Error());
            format = *parsed;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (chunkSize > available)
                return R::Fail("truncated: data chunk says " + std::to_string(chunkSize) + " bytes, file holds " +
                               std::to_string(available));
            // Samples may come before the fmt chunk; their place is kept and the walk goes on to
            // look for the format.
            data = base + bodyStart;
            dataSize = chunkSize;
            if (format) break;  // nothing after the samples matters
        } else if (chunkSize > available) {
            if (format && data) break;  // a cut-off trailing tag chunk loses nothing
            return R::Fail("chunk '" + FourCC(header) + "' runs past the end of the file");
        }
        // Chunk bodies are padded to an even length. A 5-byte chunk at 36 has its body at 44, and
        // the next header is at 50.
        pos = bodyStart + uint64_t(chunkSize) + (chunkSize & 1u);
    }
    if (!format) return R::Fail("no fmt chunk");
    if (!data) return R::Fail("no data chunk");

    const size_t frameBytes = size_t(format->blockAlign);
    // Integer division drops a partial last frame: 10 bytes of 16-bit stereo give 2 frames, so 4
    // samples. The divisor is at least 1 after ParseFormat.
    const size_t frames = dataSize / frameBytes;
    WavData out;
    out.channels = format->channels;
    out.frequency = int(format->frequency);
    ConvertSamples(*format, data, frames * size_t(format->channels), out.samples);
    return R::Ok(std::move(out));
}

} // namespace eng
