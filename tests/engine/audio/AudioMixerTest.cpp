/*
 * Checks the mixer's sums, resampling, end times, clip loading and listener settings by comparing
 * output samples with values worked out by hand. Sound is pulled in two ways: MixNow asks the
 * mixer for a few frames directly, while Rig puts the silent device in front of it and advances in
 * 1/60 s ticks. Both move the playing voices on, so a test that uses both must add up the frames
 * of each. Output is interleaved stereo, which is why frame i is read at index 2 * i. Sample
 * values are mostly binary fractions, so exact comparison works.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioVoice.h"
#include "engine/audio/SilentAudioOutput.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using test::ConstantClip;
using test::LogRecorder;
using test::MakeClip;
using test::SimpleWav;

// At 48000 Hz one tick of this length is 800 frames, the unit behind the frame counts in the tests
// below.
constexpr double kFrame = 1.0 / 60;

std::vector<float> MixNow(AudioMixer& mixer, int frames) {
    std::vector<float> out(2 * size_t(frames), 123.0f);  // garbage that Mix must overwrite
    mixer.Mix(out.data(), frames);
    return out;
}

// Mono samples i / 1024: exact in float, so a sample read at a whole position is exact too.
std::shared_ptr<const AudioClip> RampClip(int frames, int rate = 48000) {
    // The modulo keeps samples below 1, so a long ramp starts again from 0 at frame 1024.
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[size_t(i)] = float(i % 1024) / 1024.0f;
    return MakeClip(1, rate, std::move(s), "ramp");
}

// A headless run: the mixer behind the silent device, ticked at 1/60 s.
struct Rig {
    // The device is built on the mixer, so the mixer must be declared first: members are
    // constructed in declaration order and destroyed in reverse, and the device is gone before the
    // mixer it refers to.
    explicit Rig(int rate = 48000, int maxVoices = 32) : mixer(rate, maxVoices), out(mixer) {}
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) out.Tick(kFrame);
    }
    AudioMixer mixer;
    SilentAudioOutput out;
};

TEST(AudioMixer, TwoVoicesAddUpSampleBySample) {
    AudioMixer mixer;
    AudioVoice a(mixer), b(mixer);
    a.SetClip(ConstantClip(1000, 0.25f));
    b.SetClip(MakeClip(2, 48000, std::vector<float>(2000, 0.5f)));
    b.SetVolume(0.5f);
    a.Play();
    b.Play();
    auto out = MixNow(mixer, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[2 * i], 0.5f);      // 0.25 + 0.5 * 0.5
        EXPECT_EQ(out[2 * i + 1], 0.5f);  // mono goes to both sides
    }

    // A new listener volume is reached gradually, so only the last of 300 frames is compared: 0.5
    // * 0.5 = 0.25.
    mixer.SetListenerVolume(0.5f);
    out = MixNow(mixer, 300);  // past the gain ramp
    EXPECT_EQ(out[2 * 299], 0.25f);
}

TEST(AudioMixer, PlaysEveryFrameInOrderThenSilenceOrTheLoop) {
    struct Case {
        const char* label;
        int channels;
        int frames;
        bool loop;
    };
    // Runs across several mixing chunks and up to the clip's last frame.
    const Case cases[] = {
        {"mono", 1, 600, false},
        {"stereo", 2, 600, false},
        {"mono loop", 1, 290, true},
        {"stereo loop", 2, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<float> samples(size_t(c.frames * c.channels));
        // The longest case has 1200 samples, fewer than 2048, so no value repeats and a skipped or
        // doubled frame shows up. Odd samples are negated, which puts the stereo right channel
        // below zero and exposes swapped sides.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(i % 2048) / 2048.0f * (i % 2 ? -1.0f : 1.0f);
        auto clip = MakeClip(c.channels, 48000, samples);
        AudioMixer mixer;
        AudioVoice v(mixer);
        v.SetClip(clip);
        v.SetLoop(c.loop);
        v.Play();
        // 700 frames run 100 past the end of the 600-frame clips, wrap the 290-frame loop at 290
        // and 580, and play the 7-frame loop exactly 100 times.
        const int total = 700;
        auto out = MixNow(mixer, total);
        for (int i = 0; i < total; ++i) {
            const bool sounding = c.loop || i < c.frames;
            const size_t f = size_t(i % c.frames) * size_t(c.channels);
            const float left = sounding ? samples[f] : 0.0f;
            // For mono the offset is 0, so right equals left; for stereo it is 1, the second
            // sample of the frame.
            const float right = sounding ? samples[f + size_t(c.channels) - 1] : 0.0f;
            ASSERT_EQ(out[2 * size_t(i)], left) << "frame " << i;
            ASSERT_EQ(out[2 * size_t(i) + 1], right) << "frame " << i;
        }
        EXPECT_EQ(v.IsPlaying(), c.loop);
    }
}

TEST(AudioMixer, StereoChannelsStaySeparateAndTheSumIsClipped) {
    AudioMixer mixer;
    AudioVoice a(mixer), b(mixer);
    auto stereo = MakeClip(2, 48000, {0.75f, -0.75f, 0.75f, -0.75f});
    a.SetClip(stereo);
    b.SetClip(stereo);
    a.Play();
    auto one = MixNow(mixer, 1);
    EXPECT_EQ(one[0], 0.75f);
    EXPECT_EQ(one[1], -0.75f);
    b.Play();
    // This takes the second frame of `a` and the first of `b`. The sums are 1.5 and -1.5, which
    // the mixer limits to 1 and -1.
    auto two = MixNow(mixer, 1);
    EXPECT_EQ(two[0], 1.0f);
    EXPECT_EQ(two[1], -1.0f);
}

TEST(AudioMixer, PlayingEndsWhenTheClipTimeIsOver) {
    struct Case {
        const char* label;
        int clipRate;
        int frames;
        float pitch;
        int ticksToEnd;  // at 1/60 s, 48000 Hz out
    };
    // Ticks are frames / clipRate / pitch * 60. With 24000 frames at 48000 Hz and pitch 2 that is
    // 0.25 s, or 15 ticks.
    const Case cases[] = {
        {"half a second", 48000, 24000, 1.0f, 30},
        {"pitch 2 takes half the time", 48000, 24000, 2.0f, 15},
        {"pitch 0.5 takes twice as long", 48000, 24000, 0.5f, 60},
        {"lower clip rate is resampled", 24000, 12000, 1.0f, 30},
        {"higher clip rate is resampled", 96000, 48000, 1.0f, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Rig rig;
        AudioVoice v(rig.mixer);
        v.SetClip(ConstantClip(c.frames, 0.5f, c.clipRate));
        v.SetPitch(c.pitch);
        v.Play();
        rig.Ticks(c.ticksToEnd - 1);
        EXPECT_TRUE(v.IsPlaying());
        // Time counts seconds of the clip, not of the output, so pitch drops out: one tick before
        // the end of a 30-tick case it is 0.5 * 29 / 30.
        EXPECT_NEAR(v.Time(), 0.5f * float(c.ticksToEnd - 1) / float(c.ticksToEnd), 1e-6f);
        rig.Ticks(1);
        EXPECT_FALSE(v.IsPlaying());
        EXPECT_EQ(v.Time(), 0.0f);
        EXPECT_EQ(rig.mixer.PlayingCount(), 0);
    }
}

TEST(AudioMixer, AClipAt44100EndsWithinAFrameOfItsLength) {
    Rig rig;
    AudioVoice v(rig.mixer);
    v.SetClip(ConstantClip(22271, 0.5f, 44100));  // 0.50501 s: 24240.5 frames at 48000
    v.Play();
    // 30 ticks are 24000 output frames, which leaves about 240 to play; the next tick covers them
    // and ends the voice.
    rig.Ticks(30);
    EXPECT_TRUE(v.IsPlaying());
    EXPECT_NEAR(v.Time(), 0.5f, 1.0f / 44100);
    rig.Ticks(1);
    EXPECT_FALSE(v.IsPlaying());
}

TEST(AudioMixer, PitchResamplesByLinearInterpolation) {
    AudioMixer mixer;
    AudioVoice v(mixer);
    v.SetClip(RampClip(64));
    v.SetPitch(2);
    v.Play();
    // Output frame i reads clip position 2 * i. Indexes 2 and 4 are the left side of frames 1 and
    // 2, hence samples 2 and 4.
    auto fast = MixNow(mixer, 3);
    EXPECT_EQ(fast[0], 0.0f);
    EXPECT_EQ(fast[2], 2.0f / 1024);
    EXPECT_EQ(fast[4], 4.0f / 1024);

    v.SetPitch(0.5f);
    // Play starts the clip over, so frame 1 falls at position 0.5, halfway between samples 0 and
    // 1.
    v.Play();
    auto slow = MixNow(mixer, 3);
    EXPECT_FLOAT_EQ(slow[2], 0.5f / 1024);
    EXPECT_FLOAT_EQ(slow[4], 1.0f / 1024);
}

TEST(AudioMixer, ALoopingClipKeepsPlayingAndWraps) {
    Rig rig;
    AudioVoice v(rig.mixer);
    v.SetClip(ConstantClip(4800, 0.5f));  // 0.1 s
    v.SetLoop(true);
    v.Play();
    // 63 ticks are 50400 frames: ten passes of 4800 and 2400 more, which puts the position at 0.05
    // s.
    rig.Ticks(63);  // 1.05 s
    EXPECT_TRUE(v.IsPlaying());
    EXPECT_NEAR(v.Time(), 0.05f, 1e-5f);

    v.SetLoop(false);  // runs out at the end of this pass, 2400 frames on
    // Two ticks use 1600 of the 2400 frames left; the third reaches the end.
    rig.Ticks(2);
    EXPECT_TRUE(v.IsPlaying());
    rig.Ticks(1);
    EXPECT_FALSE(v.IsPlaying());
}

TEST(AudioMixer, OneShotsOverlapOnOneVoice) {
    Rig rig;
    // Capture starts before the first tick, so an index into the captured frames is also the frame
    // number since the start.
    rig.out.SetCapture(true);
    AudioVoice v(rig.mixer);
    auto click = ConstantClip(4800, 0.25f);  // 0.1 s = 6 ticks
    v.PlayOneShot(click);
    rig.Ticks(3);                              // frame 2400
    v.PlayOneShot(click, 0.5f);                // ends at 7200
    v.PlayOneShot(ConstantClip(960, 0.125f));  // ends at 3360
    // The count is of sounds, not voices: three one-shots on one voice make 3.
    EXPECT_EQ(rig.mixer.PlayingCount(), 3);
    EXPECT_EQ(v.Clip(), nullptr);  // one-shots leave the voice's own clip alone

    rig.Ticks(5);  // frame 6400
    EXPECT_TRUE(v.IsPlaying());
    rig.Ticks(1);  // frame 7200
    EXPECT_FALSE(v.IsPlaying());

    const auto& c = rig.out.Captured();
    auto at = [&](int frame) { return c[2 * size_t(frame)]; };
    EXPECT_EQ(at(100), 0.25f);
    // All three sound here: 0.25, then 0.25 at half volume, then 0.125. The short one is over by
    // frame 4000 and the first click by 4800, which leaves 0.125 at 6000.
    EXPECT_EQ(at(3000), 0.25f + 0.125f + 0.125f);
    EXPECT_EQ(at(4000), 0.25f + 0.125f);
    EXPECT_EQ(at(6000), 0.125f);
    EXPECT_EQ(at(7199), 0.125f);
    EXPECT_EQ(c.size(), 2u * 7200);
}

TEST(AudioMixer, UnloadThenPlayLoadsTheClipAgain) {
    int reads = 0;
    const auto wav = SimpleWav({1, 1, 48000, 16, false}, std::vector<double>(4800, 0.5));
    // The reader counts its calls, so the test can tell samples still in memory from a new read.
    auto clip = *AudioClip::FromWavReader("door", "test reader", [&] {
        ++reads;
        return Result<std::vector<uint8_t>>::Ok(wav);
    });
    Rig rig;
    AudioVoice v(rig.mixer);
    v.SetClip(clip);

    // Unloading under a playing voice does not cut it short.
    v.Play();
    clip->UnloadAudioData();
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Unloaded);
    // 5 ticks and the single frame below make 4001 of 4800 frames; the tick after that passes the
    // end.
    rig.Ticks(5);
    EXPECT_TRUE(v.IsPlaying());
    EXPECT_EQ(MixNow(rig.mixer, 1)[0], 0.5f);
    rig.Ticks(1);
    EXPECT_FALSE(v.IsPlaying());
    EXPECT_EQ(reads, 1);

    // Once no voice holds the samples, the next play decodes them again.
    v.Play();
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(v.IsPlaying());
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
    EXPECT_EQ(MixNow(rig.mixer, 1)[0], 0.5f);
}

TEST(AudioMixer, APlayWhoseLoadFailsIsLoggedAndStaysSilent) {
    bool broken = false;
    const auto wav = SimpleWav({1, 1, 48000, 16, false}, {0.5, 0.5});
    // The flag is captured by reference and flips only after the clip exists, so creation succeeds
    // and the later reload fails.
    auto clip = *AudioClip::FromWavReader("gone", "test reader", [&] {
        if (broken) return Result<std::vector<uint8_t>>::Fail("disk went away");
        return Result<std::vector<uint8_t>>::Ok(wav);
    });
    clip->UnloadAudioData();
    broken = true;
    AudioMixer mixer;
    AudioVoice v(mixer);
    v.SetClip(clip);
    LogRecorder log;
    // Both kinds of play try to load the samples, and each failure logs its own error, hence 2.
    v.Play();
    v.PlayOneShot(clip);
    EXPECT_FALSE(v.IsPlaying());
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Has(LogType::Error, "disk went away"));
}

TEST(AudioMixer, ListenerPauseFreezesEverythingAndVolumeScalesIt) {
    Rig rig;
    AudioVoice v(rig.mixer);
    v.SetClip(ConstantClip(48000, 0.5f));
    v.Play();
    rig.Ticks(6);
    rig.mixer.SetListenerPaused(true);
    // Capturing begins only now, so the buffer checked below holds nothing from before the pause.
    // The 30 ticks still produce output, but the position stays at 0.1 s.
    rig.out.SetCapture(true);
    rig.Ticks(30);
    EXPECT_TRUE(v.IsPlaying());
    EXPECT_NEAR(v.Time(), 0.1f, 1e-6f);
    for (float s : rig.out.Captured()) ASSERT_EQ(s, 0.0f);

    rig.mixer.SetListenerPaused(false);
    rig.mixer.SetListenerVolume(0.5f);
    rig.Ticks(1);
    EXPECT_NEAR(v.Time(), 0.1f + float(kFrame), 1e-6f);
    EXPECT_EQ(rig.out.Captured().back(), 0.25f);  // after the gain ramp

    rig.mixer.SetListenerVolume(7);
    EXPECT_EQ(rig.mixer.ListenerVolume(), 1.0f);
}

TEST(AudioMixer, RejectsUnusableSettingsWithAnError) {
    LogRecorder log;
    // The rate and the voice limit are each refused with their own error and replaced by a
    // default.
    AudioMixer slow(1000, 0);
    EXPECT_EQ(slow.OutputRate(), 48000);
    EXPECT_EQ(slow.MaxVoices(), AudioMixer::kDefaultMaxVoices);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    AudioMixer cd(44100, 8);
    EXPECT_EQ(cd.OutputRate(), 44100);
}

TEST(AudioMixer, ALinkGoesQuietWhenTheMixerIsGone) {
    MixerLink link;
    {
        AudioMixer mixer;
        link = mixer.Link();
        EXPECT_TRUE(link.Alive());
    }
    // The filler shows that a link without a mixer still writes the buffer: Mix returns false, yet
    // the 4 frames come out as zeros.
    std::vector<float> out(8, 9.0f);
    EXPECT_FALSE(link.Mix(out.data(), 4));
    for (float s : out) EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(link.OutputRate(), 48000);
}

} // namespace
} // namespace eng
