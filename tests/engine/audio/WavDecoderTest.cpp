/*
 * Builds WAV files in memory and decodes them, checking both what comes out and what is refused.
 * The support helpers turn sample values and a WavFormat into bytes, and DecodeWav gives back
 * either float samples with their channels and frequency or an error text. The tests go from
 * well-formed files through tolerated damage to files that must fail. For a cut-off chunk the
 * position decides: after complete fmt and data it is forgiven, before or inside them it is an
 * error.
 */
#include "engine/audio/WavDecoder.h"

#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {
namespace {

using test::EncodeSamples;
using test::SimpleWav;
using test::WavBuilder;
using test::WavFormat;

// Six values split evenly into mono or stereo frames. They are multiples of a quarter, so 16-bit
// and 24-bit PCM hold them exactly (0.25 is 8192 / 32768) and the tolerance can be 0. +1.0 is left
// out because signed PCM tops out one step below it.
const std::vector<double> kValues = {0.0, 0.5, -0.5, 0.25, -1.0, 0.75};

struct FormatCase {
    const char* label;
    // Filled in order with the format tag (1 for PCM, 3 for float), channels, rate, bits per
    // sample and whether the extensible header is written.
    WavFormat format;
    float tolerance;  // one step of the format
};

TEST(WavDecoder, ReadsEveryFormatAndLayout) {
    const FormatCase cases[] = {
        {"pcm8 mono", {1, 1, 8000, 8, false}, 1.0f / 128},
        {"pcm16 mono", {1, 1, 44100, 16, false}, 0},
        {"pcm16 stereo", {1, 2, 48000, 16, false}, 0},
        {"pcm24 stereo", {1, 2, 96000, 24, false}, 0},
        {"pcm32 mono", {1, 1, 22050, 32, false}, 1e-7f},
        {"float32 stereo", {3, 2, 48000, 32, false}, 0},
        {"float64 mono", {3, 1, 48000, 64, false}, 0},
        {"extensible pcm24", {1, 2, 48000, 24, true}, 0},
        {"extensible float32", {3, 1, 11025, 32, true}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto wav = DecodeWav(SimpleWav(c.format, kValues));
        ASSERT_TRUE(wav) << wav.Error();
        EXPECT_EQ(wav->channels, c.format.channels);
        EXPECT_EQ(wav->frequency, c.format.rate);
        EXPECT_EQ(wav->FrameCount(), int64_t(kValues.size()) / c.format.channels);
        ASSERT_EQ(wav->samples.size(), kValues.size());
        for (size_t i = 0; i < kValues.size(); ++i) EXPECT_NEAR(wav->samples[i], kValues[i], c.tolerance) << i;
    }
}

TEST(WavDecoder, EightBitIsUnsignedAroundMidpoint) {
    WavFormat f{1, 1, 8000, 8, false};
    auto wav = DecodeWav(WavBuilder().Fmt(f).Data({0, 128, 255}).Bytes());
    ASSERT_TRUE(wav) << wav.Error();
    // A byte b reads as (b - 128) / 128, so 0 gives exactly -1 while 255 stops at 127/128, just
    // short of +1.
    EXPECT_FLOAT_EQ(wav->samples[0], -1.0f);
    EXPECT_FLOAT_EQ(wav->samples[1], 0.0f);
    EXPECT_FLOAT_EQ(wav->samples[2], 127.0f / 128);
}

TEST(WavDecoder, SkipsOtherChunksWithPaddingAndAcceptsFmtAfterData) {
    WavFormat f{1, 1, 48000, 16, false};
    auto samples = EncodeSamples(f, {0.5, -0.25});
    // An odd-sized LIST chunk before the data is followed by a pad byte.
    auto padded = WavBuilder().Chunk("LIST", {1, 2, 3}).Fmt(f).Data(samples).Bytes();
    // The three LIST bytes take up four in the file. A reader that forgot the pad byte would look
    // for the next chunk header one byte early and lose its place.
    auto a = DecodeWav(padded);
    ASSERT_TRUE(a) << a.Error();
    EXPECT_EQ(a->samples, (std::vector<float>{0.5f, -0.25f}));

    // The samples cannot be interpreted when they are met here, so the decoder has to remember
    // where data lies until fmt turns up.
    auto b = DecodeWav(WavBuilder().Data(samples).Chunk("JUNK", {0, 0}).Fmt(f).Bytes());
    ASSERT_TRUE(b) << b.Error();
    EXPECT_EQ(b->samples, (std::vector<float>{0.5f, -0.25f}));
}

TEST(WavDecoder, ToleratesWhatWritersGetWrong) {
    WavFormat f{1, 2, 48000, 16, false};
    // A cut-off tag chunk after complete samples loses nothing.
    auto tail = WavBuilder().Fmt(f).Data(EncodeSamples(f, {0.5, 0.5})).Chunk("LIST", {1, 2}, 1000).Bytes();
    // The LIST header claims 1000 bytes but two follow. The same damage placed before data is
    // refused in RefusesBrokenFilesWithAReason.
    auto a = DecodeWav(tail);
    ASSERT_TRUE(a) << a.Error();
    EXPECT_EQ(a->FrameCount(), 1);

    // A partial last frame is dropped.
    auto partial = WavBuilder().Fmt(f).Data({0, 0x40, 0, 0x40, 0, 0x40}).Bytes();
    // A stereo 16-bit frame is four bytes, so six bytes hold one frame and half of another.
    auto b = DecodeWav(partial);
    ASSERT_TRUE(b) << b.Error();
    EXPECT_EQ(b->FrameCount(), 1);

    // A RIFF size larger than the file is ignored.
    auto bytes = SimpleWav({1, 1, 48000, 16, false}, {0.5});
    // Bytes 4 to 7 hold the RIFF size, low byte first, so these two writes claim at least 65535
    // bytes for a file of a few dozen.
    bytes[4] = 0xFF;
    bytes[5] = 0xFF;
    EXPECT_TRUE(DecodeWav(bytes));
}

TEST(WavDecoder, NonFiniteFloatsReadAsSilence) {
    WavFormat f{3, 1, 48000, 32, false};
    const double inf = std::numeric_limits<double>::infinity();
    auto wav = DecodeWav(SimpleWav(f, {std::nan(""), inf, -inf, 2.0}));
    ASSERT_TRUE(wav) << wav.Error();
    // The exact comparison also proves the NaN was replaced, since a NaN is never equal to
    // anything.
    EXPECT_EQ(wav->samples, (std::vector<float>{0, 0, 0, 2.0f}));  // loud but finite stays; the mixer clips
}

TEST(WavDecoder, RefusesBrokenFilesWithAReason) {
    const WavFormat mono16{1, 1, 48000, 16, false};
    // The four samples are the last 8 bytes. Cutting 3 therefore ends inside the samples, while
    // cutting 8 + 6 leaves two bytes of the data chunk's 8-byte header.
    const auto good = SimpleWav(mono16, {0.1, 0.2, 0.3, 0.4});
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
    auto withFmt = [](WavFormat f) { return WavBuilder().Fmt(f).Data({0, 0, 0, 0}).Bytes(); };
    // Takes the raw chunk body, so a case can give fmt a length that no WavFormat would produce.
    auto fmtBytes = [&](std::vector<uint8_t> body) { return WavBuilder().Chunk("fmt ", body).Data({0, 0}).Bytes(); };
    auto badAlign = withFmt(mono16);
    // The field sits past the 12-byte RIFF header, the 8-byte chunk header and 12 bytes of the
    // body. Mono 16-bit needs 2 there.
    badAlign[12 + 8 + 12] = 7;  // block align field of the fmt chunk

    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Each reason is a part of the expected error text, so a file refused for the wrong cause
    // fails too. The cuts follow the layout: 11 bytes is one short of the RIFF header, 12 is the
    // header alone, and 12 + 8 + 10 ends inside the fmt body.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"eleven bytes", cut(11), "not a RIFF/WAVE"},
        {"other RIFF", [] { auto b = SimpleWav({1, 1, 48000, 16, false}, {0}); b[8] = 'A'; return b; }(),
         "not a RIFF/WAVE"},
        {"header only", cut(12), "no fmt chunk"},
        {"fmt only", WavBuilder().Fmt(mono16).Bytes(), "no data chunk"},
        {"data only", WavBuilder().Data({0, 0}).Bytes(), "no fmt chunk"},
        {"truncated data", cut(good.size() - 3), "truncated"},
        {"data header cut", cut(good.size() - 8 - 6), "no data chunk"},
        {"fmt chunk cut", cut(12 + 8 + 10), "fmt chunk runs past the end"},
        {"chunk past end before data", WavBuilder().Fmt(mono16).Chunk("LIST", {1, 2}, 999).Bytes(),
         "'LIST' runs past the end"},
        {"short fmt", fmtBytes({1, 0, 1, 0}), "fmt chunk is 4 bytes"},
        {"mp3 in wav", withFmt({0x55, 1, 48000, 16, false}), "format tag 85"},
        {"three channels", withFmt({1, 3, 48000, 16, false}), "3 channels"},
        {"no channels", withFmt({1, 0, 48000, 16, false}), "0 channels"},
        {"rate zero", withFmt({1, 1, 0, 16, false}), "sample rate 0"},
        {"12-bit", withFmt({1, 1, 48000, 12, false}), "12-bit PCM"},
        {"16-bit float", withFmt({3, 1, 48000, 16, false}), "16-bit float"},
        {"block align", badAlign, "block align 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto wav = DecodeWav(c.bytes);
        ASSERT_FALSE(wav);
        EXPECT_NE(wav.Error().find(c.reason), std::string::npos) << wav.Error();
    }
}

} // namespace
} // namespace eng
