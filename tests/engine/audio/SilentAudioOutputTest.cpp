/*
 * Drives an audio output with no device behind it: Tick takes elapsed seconds and pulls the
 * matching number of frames out of the mixer. FramesMixed is the running total, and with capture
 * on the mixed stereo samples are kept for inspection. The tests check that the total follows time
 * exactly, that odd deltas do no harm, and that captured samples are what the voice played.
 */
#include "engine/audio/SilentAudioOutput.h"

#include "engine/audio/AudioVoice.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng {
namespace {

TEST(SilentAudioOutput, ConsumesExactlyTheFramesEachTickCovers) {
    struct Case {
        int rate;
        double delta;
        int ticks;
        int64_t perTick;  // -1: varies
    };
    const Case cases[] = {
        {48000, 1.0 / 60, 36000, 800},  // ten minutes of headless frames
        {44100, 1.0 / 60, 3600, 735},
        {48000, 1.0 / 144, 1440, -1},  // 333.33 frames
        {44100, 0.0173, 1000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, dt " + std::to_string(c.delta));
        AudioMixer mixer(c.rate);
        SilentAudioOutput out(mixer);
        int64_t before = 0;
        for (int i = 0; i < c.ticks; ++i) {
            out.Tick(c.delta);
            const int64_t step = out.FramesMixed() - before;
            before = out.FramesMixed();
            if (c.perTick >= 0) {
                ASSERT_EQ(step, c.perTick) << "tick " << i;
            }
        }
        // Fractions of a frame must carry over between ticks. At 48000 Hz and 1/144 s, 1440 ticks
        // make 480000 frames; dropping the third of a frame each time would give 479520.
        EXPECT_EQ(out.FramesMixed(), std::llround(c.delta * c.ticks * c.rate));
    }
}

TEST(SilentAudioOutput, IgnoresDeltasThatAreNotTime) {
    AudioMixer mixer;
    SilentAudioOutput out(mixer);
    out.Tick(-1);
    out.Tick(0);
    out.Tick(std::numeric_limits<double>::quiet_NaN());
    out.Tick(std::numeric_limits<double>::infinity());
    EXPECT_EQ(out.FramesMixed(), 0);
    out.Tick(3600);  // a stalled frame counts for at most a minute
    EXPECT_EQ(out.FramesMixed(), 60 * 48000);
}

TEST(SilentAudioOutput, CapturesWhatWouldHaveBeenHeard) {
    AudioMixer mixer;
    SilentAudioOutput out(mixer);
    AudioVoice v(mixer);
    v.SetClip(test::ConstantClip(1000, 0.5f));
    v.Play();
    out.Tick(1.0 / 60);  // uncaptured
    EXPECT_TRUE(out.Captured().empty());
    // The uncaptured tick already used 800 of the clip's 1000 frames, so the voice starts again
    // from the beginning.
    v.Play();
    out.SetCapture(true);
    out.Tick(1.0 / 60);
    ASSERT_EQ(out.Captured().size(), 1600u);
    EXPECT_EQ(out.Captured()[0], 0.5f);
    EXPECT_EQ(out.Captured()[1999 - 1000], 0.5f);
    EXPECT_EQ(out.Captured()[1599], 0.5f);
    out.ClearCaptured();
    out.Tick(1.0 / 60);
    // The captured tick took 800 frames, which leaves 200: frame 199 is the last with sound and
    // frame 200 is silence. Indices count from 0 again because the capture was cleared.
    EXPECT_EQ(out.Captured()[2 * 199], 0.5f);
    EXPECT_EQ(out.Captured()[2 * 200], 0.0f);
}

} // namespace
} // namespace eng
