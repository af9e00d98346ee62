// Music as Ogg Vorbis: streamed through the mixer a block at a time, as loud as
// its WAV source, looping and seeking like a decoded clip.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/VorbisStream.h"
#include "tests/support/SourceDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace eng;

namespace {

std::string Data(const char* name) { return (gktest::SourceDir() / "tests/engine/audio/data" / name).string(); }

// Renders the clip through a mixer and voice of its own, so nothing carries over from one call to
// the next and two renders can be compared sample by sample. The result is interleaved stereo, two
// floats a frame, even for a mono clip.
std::vector<float> Play(const std::shared_ptr<const AudioClip>& clip, double seconds, bool loop = false,
                        float startAt = 0) {
    AudioMixer mixer;
    AudioVoice voice(mixer);
    voice.SetClip(clip);
    voice.SetLoop(loop);
    voice.SetTime(startAt);
    voice.Play();
    std::vector<float> out(2 * size_t(seconds * mixer.OutputRate()));
    for (size_t done = 0; done < out.size() / 2;) {  // the device's own block size
        const int n = int(std::min<size_t>(512, out.size() / 2 - done));
        mixer.Mix(out.data() + 2 * done, n);
        done += size_t(n);
    }
    return out;
}

// Sums in double over floats, not frames, so both channels count together. The default end is
// clamped to the size; after that, from must lie below to, or the division has no samples to
// average over.
double Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

// Compares amplitudes, hence the factor 20: 1 dB is a ratio of about 1.12 and -20 dB is one tenth.
// The reference b must not be zero.
double Db(double a, double b) { return 20 * std::log10(a / b); }

} // namespace

TEST(OggClip, PlaysAsLoudAsItsWavSourceWithinOneDecibel) {
    auto wav = AudioClip::LoadWavFile(Data("pad.wav"));
    auto ogg = AudioClip::LoadOggFile(Data("pad.ogg"));
    ASSERT_TRUE(wav) << wav.Error();
    ASSERT_TRUE(ogg) << ogg.Error();
    EXPECT_EQ((*ogg)->Channels(), 1);
    EXPECT_EQ((*ogg)->Frequency(), 22050);
    EXPECT_EQ((*ogg)->FrameCount(), (*wav)->FrameCount());
    const std::vector<float> a = Play(*wav, 2.0), b = Play(*ogg, 2.0);
    const double wavRms = Rms(a), oggRms = Rms(b);
    // A silent reference would make the ratios below meaningless, so the WAV has to be heard
    // first.
    ASSERT_GT(wavRms, 0.01);
    EXPECT_LT(std::abs(Db(oggRms, wavRms)), 1.0) << wavRms << " vs " << oggRms;
    // the same sound, not only the same level: the difference is far below the signal
    std::vector<float> diff(a.size());
    for (size_t i = 0; i < a.size(); ++i) diff[i] = a[i] - b[i];
    EXPECT_LT(Db(Rms(diff), wavRms), -20.0);
}

TEST(OggClip, IsStreamedNotDecodedWhole) {
    auto ogg = AudioClip::LoadOggFile(Data("pad.ogg"));
    ASSERT_TRUE(ogg);
    ASSERT_NE((*ogg)->Encoded(), nullptr);
    EXPECT_TRUE((*ogg)->AcquireSampleData()->empty());
    // The clip is mono, so 16-bit PCM would take two bytes a frame; the encoded bytes must stay
    // under a quarter of that.
    EXPECT_LT((*ogg)->Encoded()->size() * 4, size_t((*ogg)->FrameCount()) * 2);  // far smaller than 16-bit PCM
    // the release pass's calls change the state only
    EXPECT_TRUE((*ogg)->UnloadAudioData());
    EXPECT_EQ((*ogg)->LoadState(), AudioDataLoadState::Unloaded);
    EXPECT_TRUE((*ogg)->LoadAudioData());
    // Playing after an unload and a load shows that the encoded bytes are still there to stream
    // from.
    EXPECT_GT(Rms(Play(*ogg, 0.5)), 0.01);
}

TEST(OggClip, LoopsAndSeeksLikeADecodedClip) {
    auto wav = AudioClip::LoadWavFile(Data("pad.wav"));
    auto ogg = AudioClip::LoadOggFile(Data("pad.ogg"));
    ASSERT_TRUE(wav && ogg);
    struct Case {
        const char* what;
        double seconds;
        bool loop;
        float start;
    };
    for (const Case& c : {Case{"looping past the end twice", 5.0, true, 0.0f}, Case{"from 1.25 s", 0.7, false, 1.25f}}) {
        SCOPED_TRACE(c.what);
        const std::vector<float> a = Play(*wav, c.seconds, c.loop, c.start), b = Play(*ogg, c.seconds, c.loop, c.start);
        const size_t tenth = a.size() / 10;
        // Ten separate levels catch a gap at the loop seam or after the seek that one level over
        // the whole render would average away. A silent stretch gives minus infinity dB and fails.
        for (size_t part = 0; part < 10; ++part) {  // every stretch sounds, at the WAV's level
            const double wa = Rms(a, part * tenth, (part + 1) * tenth), ob = Rms(b, part * tenth, (part + 1) * tenth);
            EXPECT_LT(std::abs(Db(ob, wa)), 1.0) << "part " << part;
        }
    }
}

TEST(OggClip, BytesThatAreNotVorbisFailWithTheOrigin) {
    // The bytes start with the real Ogg page marker, so a check of the first four bytes alone
    // would let them through.
    auto r = AudioClip::FromOggBytes("junk", "memory:junk", {'O', 'g', 'g', 'S', 0, 1, 2, 3});
    ASSERT_FALSE(r);
    EXPECT_NE(r.Error().find("memory:junk: not an Ogg Vorbis file"), std::string::npos) << r.Error();
    EXPECT_FALSE(AudioClip::LoadOggFile("/no/such/music.ogg"));
}
