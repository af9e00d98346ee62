/*
 * Drives a volume tween on an audio source frame by frame and checks what it does at both ends of
 * a fade. Begin returns the tween on the source's object, Step advances it, and the source's
 * playing state and its clip's load state show the result. The clips are real files, so a released
 * one can load again when it is played.
 */
#include "game/audio/TweenVolume.h"

#include "tests/game/audio/SoundFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class TweenVolumeTest : public gktest::SoundTest {
protected:
    // Looping keeps the 0.25 s clip from running out by itself, so a source found stopped was
    // stopped by the fade.
    AudioSource* Playing(std::shared_ptr<const AudioClip> clip) {
        auto* s = SceneObject::Create("Voice")->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetLoop(true);
        s->SetClip(std::move(clip));
        s->Play();
        return s;
    }
};

TEST_F(TweenVolumeTest, AFadeToSilenceStopsTheSourceAndReleasesItsClipOncePerEnabling) {
    auto pad = Clip("pad");
    AudioSource* s = Playing(pad);
    TweenVolume* t = TweenVolume::Begin(s->GetObject(), 0.5f, 0);
    ASSERT_NE(t, nullptr);
    // At 60 frames a second, 15 frames are 0.25 s of the 0.5 s fade, so the volume is about half
    // way from 1 to 0.
    Step(15);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Volume(), 0.5f, 0.05f);
    Step(16);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FALSE(Loaded(pad));
    EXPECT_FALSE(t->isTweenBegin);

    s->Play();  // loads the clip again
    // The fade above already used up the stop and release of this enabling, so the source plays
    // on.
    t->Sample(1, false);  // silence once more, without a new enabling
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_TRUE(Loaded(pad));
}

TEST_F(TweenVolumeTest, AFadeToSilenceKeepsAClipAnotherSourceHolds) {
    auto pad = Clip("pad");
    AudioSource* s = Playing(pad);
    AudioSource* other = Playing(pad);
    other->Stop();  // idle, but holds the clip
    TweenVolume::Begin(s->GetObject(), 0.2f, 0);
    Step(15);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Loaded(pad));
}

TEST_F(TweenVolumeTest, ARisingFadeStartsAStoppedSourceFromItsVolume) {
    AudioSource* s = Playing(Clip("pad"));
    s->Stop();
    // Set before Begin, which takes the source's current volume as the start of the fade.
    s->SetVolume(0.2f);
    TweenVolume* t = TweenVolume::Begin(s->GetObject(), 1, 0.8f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(t->from, 0.2f);
    Step(62);
    EXPECT_FLOAT_EQ(s->Volume(), 0.8f);
    EXPECT_FALSE(t->IsEnabled());

    // End: stopped and back at its start
    EXPECT_EQ(TweenVolume::End(s->GetObject()), t);
    EXPECT_FLOAT_EQ(s->Volume(), 0.2f);
    EXPECT_EQ(TweenVolume::End(SceneObject::Create("Bare")), nullptr);
}

TEST_F(TweenVolumeTest, WithoutASourceItLogsAndSwitchesItselfOff) {
    SceneObject* bare = SceneObject::Create("Bare");
    TweenVolume* t = TweenVolume::Begin(bare, 1, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(log.Contains("TweenVolume needs an AudioSource to work with"));
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_FLOAT_EQ(t->value(), 0.0f);
    Step(2);
    EXPECT_EQ(log.CountContaining("TweenVolume needs an AudioSource"), 1);
}

// Set up from scene data alone: the fields load by name and a play by message runs it.
TEST_F(TweenVolumeTest, PlaysFromSceneData) {
    LoadScene(R"({"objects": [{"name": "O", "components": [{"type": "AudioSource", "volume": 1},
        {"type": "TweenVolume", "from": 1, "to": 0.5, "enabled": false, "duration": 0.25}]}]})");
    SceneObject* o = SceneObject::Find("O");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->SendMessage("PlayForward"), 1);
    // 0.25 s is 15 frames, so 30 leave ample room to reach 0.5.
    Step(30);
    EXPECT_FLOAT_EQ(o->GetComponent<AudioSource>()->Volume(), 0.5f);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
}

} // namespace
