/*
 * Checks a single voice's controls: pausing, seeking, volume, priority, its link to the mixer and
 * its use across threads. A voice sends its commands to the mixer it was built with, and the tests
 * read the effect back from its state or from the frames mixed next. MixOne is the usual probe,
 * and each call moves the playing sounds on by one frame. Voice and mixer may end in either order,
 * and the tests cover both.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioOutput.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace eng {
namespace {

using test::ConstantClip;
using test::LogRecorder;
using test::MakeClip;

float MixOne(AudioMixer& mixer) {
    float out[2];
    mixer.Mix(out, 1);
    return out[0];
}

// Mono samples whose value is their frame index / 65536, exact in float.
std::shared_ptr<const AudioClip> IndexClip(int frames) {
    // Each sample tells its own position, so one mixed frame shows where in the clip the voice
    // was.
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[size_t(i)] = float(i) / 65536.0f;
    return MakeClip(1, 48000, std::move(s), "index");
}

TEST(AudioVoice, PauseFreezesAndUnPauseGoesOn) {
    AudioMixer mixer;
    SilentAudioOutput out(mixer);
    AudioVoice v(mixer);
    v.SetClip(ConstantClip(48000, 0.5f));
    v.PlayOneShot(ConstantClip(48000, 0.25f));
    // The one-shot started earlier is not cut off by Play; both are heard after the pause as 0.5 +
    // 0.25.
    v.Play();
    out.Tick(0.25);
    v.Pause();
    EXPECT_FALSE(v.IsPlaying());
    EXPECT_TRUE(v.IsPaused());
    // Paused sounds do not count as playing, though they keep their place.
    EXPECT_EQ(mixer.PlayingCount(), 0);
    out.Tick(0.5);
    EXPECT_FLOAT_EQ(v.Time(), 0.25f);
    EXPECT_EQ(MixOne(mixer), 0.0f);

    v.UnPause();
    EXPECT_TRUE(v.IsPlaying());
    EXPECT_EQ(MixOne(mixer), 0.75f);  // the one-shot resumed too
    out.Tick(0.5);
    // 0.25 s before the pause, one frame from MixOne and 0.5 s more: the single frame, about
    // 0.00002 s, is within the tolerance.
    EXPECT_NEAR(v.Time(), 0.75f, 1e-4f);

    // Play on a paused voice starts over and unpauses.
    v.Pause();
    v.Play();
    EXPECT_FALSE(v.IsPaused());
    EXPECT_EQ(v.Time(), 0.0f);
}

TEST(AudioVoice, TimeSeeksAPlayingVoiceAndSetsWhereAStoppedOneStarts) {
    AudioMixer mixer;
    AudioVoice v(mixer);
    v.SetClip(IndexClip(4800));
    v.Play();
    v.SetTime(0.05f);  // frame 2400
    EXPECT_EQ(MixOne(mixer), 2400.0f / 65536);

    v.Stop();
    EXPECT_EQ(v.Time(), 0.0f);
    v.SetTime(0.025f);
    EXPECT_FLOAT_EQ(v.Time(), 0.025f);
    // The position set on the stopped voice is used for this start: 0.025 s is frame 1200.
    v.Play();
    EXPECT_EQ(MixOne(mixer), 1200.0f / 65536);

    // A playing voice restarts from 0.
    v.Play();
    EXPECT_EQ(MixOne(mixer), 0.0f);

    // Only the NaN below leaves a warning; times out of range are clamped without one.
    LogRecorder log;
    v.SetTime(-3);
    EXPECT_EQ(v.Time(), 0.0f);
    v.SetTime(99);
    // The time is limited to the clip's length, 4800 / 48000 = 0.1 s.
    EXPECT_FLOAT_EQ(v.Time(), 0.1f);
    EXPECT_FALSE(v.IsPlaying() && MixOne(mixer) != 0.0f);  // sought to the end: it ends at once
    v.SetTime(std::nanf(""));
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST(AudioVoice, AnotherClipStopsTheVoiceTheSameClipDoesNot) {
    AudioMixer mixer;
    AudioVoice v(mixer);
    auto a = ConstantClip(4800, 0.5f);
    v.SetClip(a);
    v.Play();
    v.PlayOneShot(ConstantClip(4800, 0.25f));
    // Moves both sounds on by a frame, so that a position above 0 shows the clip was not
    // restarted.
    MixOne(mixer);
    v.SetClip(a);
    EXPECT_GT(v.Time(), 0.0f);
    v.SetClip(ConstantClip(4800, 0.125f));
    EXPECT_TRUE(v.IsPlaying());  // the one-shot goes on
    EXPECT_EQ(MixOne(mixer), 0.25f);
    EXPECT_EQ(v.Time(), 0.0f);
}

TEST(AudioVoice, MuteKeepsPlayingSilentlyAndVolumeRampsInsteadOfClicking) {
    AudioMixer mixer;
    AudioVoice v(mixer);
    v.SetClip(ConstantClip(48000, 1.0f));
    v.Play();
    // The first frame is already at full volume: a new sound does not fade in.
    EXPECT_EQ(MixOne(mixer), 1.0f);

    v.SetVolume(0.0f);
    std::vector<float> out(2 * 300);
    mixer.Mix(out.data(), 300);
    float previous = 1.0f;
    for (int i = 0; i < 300; ++i) {
        // The gain may fall by at most 1/256 per frame, so going from 1 to 0 takes 256 frames and
        // index 255 is the first that must be silent.
        ASSERT_LE(previous - out[2 * size_t(i)], 1.0f / 256 + 1e-6f) << i;
        previous = out[2 * size_t(i)];
    }
    EXPECT_EQ(out[2 * 255], 0.0f);

    v.SetVolume(1.0f);
    v.SetMute(true);
    mixer.Mix(out.data(), 300);
    // The mute wins over the raised volume once the ramp is over.
    EXPECT_EQ(out[2 * 299], 0.0f);
    EXPECT_TRUE(v.IsPlaying());
    // One frame from MixOne and two mixes of 300 make 601, so time passed while muted as well.
    EXPECT_NEAR(v.Time(), 601.0f / 48000, 1e-6f);
}

TEST(AudioVoice, SettingsAreClampedAndBadNumbersIgnored) {
    AudioMixer mixer;
    AudioVoice v(mixer);
    v.SetVolume(3);
    v.SetPitch(-1);
    v.SetPriority(1000);
    EXPECT_EQ(v.Volume(), 1.0f);
    EXPECT_EQ(v.Pitch(), 0.0f);
    EXPECT_EQ(v.Priority(), 256);
    v.SetPitch(100);
    EXPECT_EQ(v.Pitch(), 16.0f);
    // A value that is neither a limit nor the one before, so the check below can tell ignoring
    // from clamping.
    v.SetPitch(1.5f);
    LogRecorder log;
    v.SetPitch(std::nanf(""));
    v.SetVolume(std::nanf(""));
    EXPECT_EQ(v.Pitch(), 1.5f);
    EXPECT_EQ(v.Volume(), 1.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

TEST(AudioVoice, TheLeastImportantSoundIsDroppedAtTheLimit) {
    AudioMixer mixer(48000, 2);
    auto clip = ConstantClip(48000, 0.1f);
    AudioVoice oldest(mixer), music(mixer), newest(mixer), minor(mixer);
    for (AudioVoice* v : {&oldest, &music, &newest, &minor}) v->SetClip(clip);
    // Lower numbers matter more: 0 is kept longest, and 200 ranks behind the two voices left at
    // the default.
    music.SetPriority(0);
    minor.SetPriority(200);

    oldest.Play();
    music.Play();
    newest.Play();  // equal to `oldest`: the one started first goes
    EXPECT_FALSE(oldest.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(newest.IsPlaying());

    minor.Play();  // less important than everything playing: it is the one dropped
    EXPECT_FALSE(minor.IsPlaying());
    EXPECT_EQ(mixer.PlayingCount(), 2);

    // One-shots count, and a resumed voice counts as newly started.
    newest.Pause();
    minor.PlayOneShot(clip);
    EXPECT_EQ(mixer.PlayingCount(), 2);
    newest.UnPause();
    EXPECT_TRUE(newest.IsPlaying());
    EXPECT_FALSE(minor.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioVoice, OutlivingOrDyingBeforeItsMixerIsSafe) {
    auto clip = ConstantClip(4800, 0.5f);
    // A voice without a mixer accepts the calls and does nothing.
    AudioVoice unlinked;
    unlinked.SetClip(clip);
    unlinked.Play();
    EXPECT_FALSE(unlinked.IsPlaying());
    EXPECT_FALSE(unlinked.IsLinked());

    // Held by pointer so that it can be destroyed below while a voice still refers to it.
    auto mixer = std::make_unique<AudioMixer>();
    {
        AudioVoice dies(*mixer);
        dies.SetClip(clip);
        dies.Play();
    }
    // The voice's destructor took its sound out of the mixer, though the clip had not ended.
    EXPECT_EQ(mixer->PlayingCount(), 0);
    EXPECT_EQ(MixOne(*mixer), 0.0f);

    AudioVoice moved(*mixer);
    moved.SetClip(clip);
    moved.Play();
    AudioVoice owner(std::move(moved));
    EXPECT_TRUE(owner.IsPlaying());
    EXPECT_FALSE(moved.IsPlaying());  // NOLINT(bugprone-use-after-move): moved-from is inert
    // Stopping the moved-from voice must not reach the sound that now belongs to `owner`.
    moved.Stop();
    EXPECT_TRUE(owner.IsPlaying());
    AudioVoice second(*mixer);
    second.SetClip(clip);
    second.Play();
    owner = std::move(second);  // the old voice of `owner` leaves the mixer
    // Two sounds were playing before the assignment; only the one from `second` is left.
    EXPECT_EQ(mixer->PlayingCount(), 1);

    mixer.reset();
    EXPECT_FALSE(owner.IsLinked());
    EXPECT_FALSE(owner.IsPlaying());
    owner.Play();
    owner.SetVolume(0.5f);
    // Without a mixer the new volume is not kept, and the getter answers with 1.
    EXPECT_EQ(owner.Volume(), 1.0f);
}

TEST(AudioVoice, AnEmptyClipNeverPlays) {
    AudioMixer mixer;
    AudioVoice v(mixer);
    auto empty = MakeClip(1, 48000, {});
    ASSERT_TRUE(empty);
    v.SetClip(empty);
    // Looping is the harder case: a clip of zero frames has no length to wrap by.
    v.SetLoop(true);
    v.Play();
    v.PlayOneShot(empty);
    EXPECT_FALSE(v.IsPlaying());
    EXPECT_EQ(MixOne(mixer), 0.0f);
}

TEST(AudioVoice, MainThreadCallsRaceSafelyWithTheMixingThread) {
    AudioMixer mixer;
    auto clip = ConstantClip(480, 0.5f);
    std::atomic<bool> stop{false};
    std::atomic<int> mixes{0};
    std::thread device([&] {
        // Each call asks for more frames than the 480 of the clip, so sounds end or wrap within a
        // single mix.
        std::vector<float> buffer(2 * 512);
        while (!stop) {
            mixer.Mix(buffer.data(), 512);
            ++mixes;
        }
    });
    // Goes on until there have been 2000 passes and 200 mixes as well, so a device thread that
    // starts late still overlaps with the calls.
    for (int i = 0; i < 2000 || mixes < 200; ++i) {
        // Made anew on each pass, so voices also join and leave the mixer while it is mixing,
        // often in the middle of a sound.
        AudioVoice v(mixer);
        v.SetClip(clip);
        v.SetLoop(i % 2 == 0);
        v.Play();
        v.PlayOneShot(clip);
        v.SetVolume(float(i % 10) / 10);
        if (i % 3 == 0) clip->UnloadAudioData();
        (void)v.Time();
        if (i % 5 == 0) v.Stop();
    }
    // The thread uses the mixer and the flags by reference, so it must be stopped and joined
    // before they go out of scope.
    stop = true;
    device.join();
    // Each voice was destroyed at the end of its pass, so nothing may be left playing.
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

} // namespace
} // namespace eng
