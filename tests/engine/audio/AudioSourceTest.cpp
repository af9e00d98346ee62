/*
 * Runs audio sources and listeners inside a whole engine world and checks both their state and the
 * sound they produce. Each Step of the fixture advances the game by one frame and makes the silent
 * output mix 800 frames, which StepAndListen hands back as left-channel samples. Playback changes
 * when objects are activated, disabled or destroyed, so the tests step the world after such a
 * change and then look at the mixer's count or the samples. Sources reach the mixer through the
 * current AudioEngine, and MakeWorld replaces the world in the middle of some tests.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

namespace eng {
namespace {

using test::ConstantClip;

constexpr int kFramesPerStep = 800;  // 48000 Hz / 60

class AudioSourceTest : public gktest::EngineTest {
protected:
    SilentAudioOutput& Out() {
        // Looked up on each call and not kept, so a test that has called MakeWorld asks the engine
        // that is current then.
        AudioEngine* e = AudioEngine::Current();
        EXPECT_NE(e, nullptr);
        EXPECT_NE(e->Silent(), nullptr);
        return *e->Silent();
    }
    AudioMixer& Mixer() { return AudioEngine::Current()->Mixer(); }

    // A source that does not start by itself, on its own new object.
    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, const std::string& name = "Source") {
        auto* s = SceneObject::Create(name)->AddComponent<AudioSource>();
        // Cleared before the clip is set, so the test alone decides when the source starts.
        s->SetPlayOnAwake(false);
        s->SetClip(std::move(clip));
        return s;
    }

    // Left channel of every frame mixed by the last steps (mono clips sound the same on both sides).
    std::vector<float> Left() {
        std::vector<float> l;
        const auto& c = Out().Captured();
        // Samples are interleaved left and right, so a step of 2 picks the left ones: 1600
        // captured values give 800.
        for (size_t i = 0; i < c.size(); i += 2) l.push_back(c[i]);
        return l;
    }
    // One frame of the game, returning what it mixed.
    std::vector<float> StepAndListen() {
        // Capture may still be on from an earlier call and hold older steps, so the buffer is
        // cleared before stepping. It stays on afterwards.
        Out().SetCapture(true);
        Out().ClearCaptured();
        Step();
        return Left();
    }
};

TEST_F(AudioSourceTest, TwoSourcesMixIntoEachFrameOfExactlyASixtiethOfASecond) {
    AudioSource* a = MakeSource(ConstantClip(48000, 0.25f), "A");
    AudioSource* b = MakeSource(ConstantClip(48000, 0.5f), "B");
    // 0.5 at half volume adds 0.25 to the 0.25 of the other source, which gives the 0.5 expected
    // below.
    b->SetVolume(0.5f);
    a->Play();
    b->Play();

    std::vector<float> mix = StepAndListen();
    ASSERT_EQ(mix.size(), size_t(kFramesPerStep));
    for (float s : mix) ASSERT_FLOAT_EQ(s, 0.5f);
    EXPECT_EQ(Mixer().PlayingCount(), 2);

    // Time scale does not slow sound: 59 more frames make exactly one second.
    Time::SetTimeScale(0);
    // With the step above this makes 60 steps of 800 frames, exactly the length of the clips.
    Step(59);
    EXPECT_EQ(Out().FramesMixed(), 48000);
    EXPECT_NEAR(a->Time(), 0.0f, 1e-4f);  // the one-second clip came to its end...
    EXPECT_FALSE(a->IsPlaying());         // ...and stopped
}

TEST_F(AudioSourceTest, IsPlayingEndsWithTheClipUnlessItLoops) {
    AudioSource* once = MakeSource(ConstantClip(1000, 0.1f), "Once");
    AudioSource* looped = MakeSource(ConstantClip(1000, 0.1f), "Looped");
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    EXPECT_TRUE(once->IsPlaying());  // at once, before anything was mixed

    Step();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), kFramesPerStep / 48000.0f, 1e-5f);

    // Index 199 of this step is frame 999, the last with both clips, and index 200 is frame 1000,
    // where only one is left.
    std::vector<float> mix = StepAndListen();  // frames 800..1599: the clip ends at 1000
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0.0f);
    EXPECT_FLOAT_EQ(mix[199], 0.2f);
    EXPECT_FLOAT_EQ(mix[200], 0.1f);  // only the looping one goes on

    // The looping clip has now played 12 steps, or 9600 frames, and has wrapped nine times.
    Step(10);
    EXPECT_TRUE(looped->IsPlaying());
    once->Play();  // a finished source plays again from the start
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedWhilePlayingFallsSilentAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::function<void(AudioSource*)> destroy;
    };
    // Each case names a different way for the source to go: by itself at the next step, with its
    // object, at once, or with the parent of its object.
    const Case cases[] = {
        {"component", [](AudioSource* s) { Destroy(s); }},
        {"object", [](AudioSource* s) { Destroy(s->GetObject()); }},
        {"immediate", [](AudioSource* s) { DestroyImmediate(s); }},
        {"parent", [](AudioSource* s) { Destroy(s->GetObject()->GetParent()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("Parent");
        // The reference turns null when the object is destroyed, which tells the end of the loop
        // whether there is still a parent to clean up.
        Ref<SceneObject> parentRef(parent);
        AudioSource* s = SceneObject::Create("Child", parent)->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(ConstantClip(48000, 0.5f));
        // A looping clip and a one-second one-shot would both outlast the few steps here, so
        // silence can only come from the destruction.
        s->SetLoop(true);
        s->Play();
        s->PlayOneShot(ConstantClip(48000, 0.25f));
        Step();
        // Taken before the source is destroyed, because the plain pointer must not be used
        // afterwards.
        Ref<AudioSource> ref(s);
        c.destroy(s);
        Step();
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_EQ(Mixer().PlayingCount(), 0);
        for (float x : StepAndListen()) ASSERT_EQ(x, 0.0f);
        // Only the last case destroys the parent itself; in the others it is removed here so that
        // it does not reach the next case.
        if (parentRef) DestroyImmediate(parentRef.Get());
    }
    // A source still playing when the world goes is torn down with it (checked by the sanitizers).
    MakeSource(ConstantClip(48000, 0.5f))->Play();
    Step();
    MakeWorld();
    EXPECT_EQ(Mixer().PlayingCount(), 0);
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakePlaysAgainOnActivation) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* o = SceneObject::Create("Speaker", parent);
    // The object is inactive before the components are added, so play on awake waits and the clips
    // can be set first.
    o->SetActive(false);
    auto* auto_ = o->AddComponent<AudioSource>();  // plays on awake by default
    auto* manual = o->AddComponent<AudioSource>();
    manual->SetPlayOnAwake(false);
    auto_->SetClip(ConstantClip(48000, 0.5f));
    manual->SetClip(ConstantClip(48000, 0.25f));
    EXPECT_FALSE(auto_->IsPlaying());

    o->SetActive(true);
    EXPECT_TRUE(auto_->IsPlaying());
    EXPECT_FALSE(manual->IsPlaying());
    manual->Play();
    Step(3);
    EXPECT_GT(auto_->Time(), 0.0f);

    // The object's own flag is untouched; losing its active parent is enough to stop both sources
    // and reset their position.
    parent->SetActive(false);  // the object is now inactive in the hierarchy
    EXPECT_FALSE(auto_->IsPlaying());
    EXPECT_FALSE(manual->IsPlaying());
    EXPECT_EQ(Mixer().PlayingCount(), 0);
    EXPECT_EQ(auto_->Time(), 0.0f);

    // Only the play-on-awake source comes back. The manual one was playing before the deactivation
    // too, but it has to be started again by hand.
    parent->SetActive(true);
    EXPECT_TRUE(auto_->IsPlaying());
    EXPECT_EQ(auto_->Time(), 0.0f);  // from the start
    EXPECT_FALSE(manual->IsPlaying());

    auto_->SetEnabled(false);  // disabling the component alone stops it too
    EXPECT_FALSE(auto_->IsPlaying());
    for (float x : StepAndListen()) ASSERT_EQ(x, 0.0f);
}

TEST_F(AudioSourceTest, PlayIsRefusedWhileDisabledOrInactive) {
    AudioSource* s = MakeSource(ConstantClip(48000, 0.5f));
    s->SetEnabled(false);
    s->Play();
    s->PlayOneShot(ConstantClip(100, 0.5f));
    EXPECT_FALSE(s->IsPlaying());
    // Each refused call leaves one message, for the clip and the one-shot alike. The last check of
    // the test shows that these are not logged as errors.
    EXPECT_EQ(log.CountContaining("cannot play"), 2);

    s->SetEnabled(true);
    s->GetObject()->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(log.CountContaining("cannot play"), 3);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipAndStopWithIt) {
    AudioSource* s = MakeSource(ConstantClip(48000, 0.25f));
    s->Play();
    s->PlayOneShot(ConstantClip(48000, 0.5f), 0.5f);
    s->PlayOneShot(ConstantClip(48000, 0.5f), 0.5f);
    s->SetVolume(0.5f);  // scales the clip and the one-shots alike
    std::vector<float> mix = StepAndListen();
    // Each one-shot brings 0.5 * 0.5 = 0.25, so the sum is 0.75 and the source volume halves it to
    // 0.375.
    EXPECT_FLOAT_EQ(mix.back(), 0.5f * (0.25f + 0.25f + 0.25f));

    s->Stop();
    // One-shots count as playing, so false here means that Stop ended them along with the clip.
    EXPECT_FALSE(s->IsPlaying());
    s->PlayOneShot(ConstantClip(100, 0.5f));
    EXPECT_TRUE(s->IsPlaying());  // a one-shot alone counts as playing
    EXPECT_EQ(s->Time(), 0.0f);   // and leaves the clip where it was
    // The 100-frame one-shot ends well within this step of 800.
    Step();
    EXPECT_FALSE(s->IsPlaying());

    s->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot needs a clip"));
}

TEST_F(AudioSourceTest, PauseHoldsTheSourceWhereItIs) {
    AudioSource* s = MakeSource(ConstantClip(48000, 0.5f));
    s->Play();
    // 6 steps are 4800 frames, or 0.1 s. The 6 steps during the pause add nothing, and the 6 after
    // it bring the position to 0.2 s.
    Step(6);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    Step(6);
    EXPECT_NEAR(s->Time(), 0.1f, 1e-5f);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    Step(6);
    EXPECT_NEAR(s->Time(), 0.2f, 1e-5f);

    s->SetTime(0.5f);
    EXPECT_NEAR(s->Time(), 0.5f, 1e-5f);
    s->Stop();
    EXPECT_EQ(s->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseActOnTheWholeMix) {
    AudioSource* s = MakeSource(ConstantClip(48000, 0.5f));
    s->SetLoop(true);
    s->Play();
    Step();
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    // The volume changed while the source was sounding, so the start of the step still holds the
    // ramp and only the last sample is compared.
    EXPECT_FLOAT_EQ(StepAndListen().back(), 0.25f);  // reached after a short ramp

    AudioListener::SetPaused(true);
    const float before = s->Time();
    for (float x : StepAndListen()) ASSERT_EQ(x, 0.0f);
    EXPECT_TRUE(s->IsPlaying());
    // Exact equality is right here: a paused listener does not move the position at all.
    EXPECT_EQ(s->Time(), before);

    AudioListener::SetPaused(false);
    EXPECT_FLOAT_EQ(StepAndListen().back(), 0.25f);

    AudioListener::SetVolume(7);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    // NaN is not clamped but dropped, so the volume stays at the 1 set by the call before.
    AudioListener::SetVolume(std::nanf(""));
    EXPECT_EQ(AudioListener::Volume(), 1.0f);

    // A new world starts at full volume, unpaused.
    AudioListener::SetVolume(0.1f);
    // Both settings are moved away from their defaults first; otherwise the checks after MakeWorld
    // would pass without a reset.
    AudioListener::SetPaused(true);
    MakeWorld();
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(AudioListener::Paused());
}

TEST_F(AudioSourceTest, TheListenerIsTheFirstEnabledOneOnAnActiveObject) {
    EXPECT_EQ(AudioListener::Current(), nullptr);
    auto* first = SceneObject::Create("Camera A")->AddComponent<AudioListener>();
    auto* second = SceneObject::Create("Camera B")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Current(), first);
    // Disabling the component passes the role to the next listener in order of creation.
    // Deactivating that one's object leaves none, and Current returns null.
    first->SetEnabled(false);
    EXPECT_EQ(AudioListener::Current(), second);
    second->GetObject()->SetActive(false);
    EXPECT_EQ(AudioListener::Current(), nullptr);
}

TEST_F(AudioSourceTest, SettingsAreClampedAndNaNIsIgnored) {
    AudioSource* s = MakeSource(ConstantClip(100, 0.5f));
    s->SetVolume(2);
    EXPECT_EQ(s->Volume(), 1.0f);
    s->SetVolume(-1);
    EXPECT_EQ(s->Volume(), 0.0f);
    s->SetPitch(40);
    EXPECT_EQ(s->Pitch(), 16.0f);
    s->SetPitch(-2);
    EXPECT_EQ(s->Pitch(), 0.0f);
    s->SetPriority(300);
    EXPECT_EQ(s->Priority(), 256);
    s->SetPriority(-5);
    EXPECT_EQ(s->Priority(), 0);

    // 0.3 is neither a limit nor the value before it, so finding it unchanged proves that the NaN
    // was ignored.
    s->SetVolume(0.3f);
    s->SetVolume(std::nanf(""));
    // Infinity is ignored and not clamped to 16, so the pitch keeps the 0 left by the clamped -2.
    s->SetPitch(INFINITY);
    EXPECT_EQ(s->Volume(), 0.3f);
    EXPECT_EQ(s->Pitch(), 0.0f);
    EXPECT_EQ(log.CountContaining("ignored"), 2);
}

// Writes a mono 16-bit WAV of `frames` frames at `value` under the content root.
void WriteWav(const std::filesystem::path& file, int frames, double value) {
    // An output stream does not create folders, so they must exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    auto bytes = test::SimpleWav({}, std::vector<double>(size_t(frames), value));
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before a test loads it. Binary mode keeps the bytes from being translated.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST_F(AudioSourceTest, ClipsLoadFromResourcesAndSceneKeys) {
    WriteWav(contentDir / "resources/Sound/click.wav", 4800, 0.5);
    // Resources takes the path below the resources folder without its extension, while the scene
    // key further down gives the full path. Both lead to the same clip.
    auto clip = Resources::Load<AudioClip>("Sound/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "click");
    EXPECT_EQ(clip->FrameCount(), 4800);
    EXPECT_EQ(clip->Frequency(), 48000);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/click"), clip);  // cached while held

    Scene* scene = LoadScene(R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "resources/Sound/click.wav", "volume": 0.5, "pitch": 2,
         "loop": true, "mute": true, "priority": 10, "playOnAwake": true}]}]})");
    ASSERT_NE(scene, nullptr);
    auto* s = SceneObject::Find("Speaker")->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Clip(), clip);
    // The source started while the scene was loading, because its playOnAwake key is true.
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->Volume(), 0.5f);
    EXPECT_EQ(s->Pitch(), 2.0f);
    EXPECT_TRUE(s->Loop());
    EXPECT_TRUE(s->Mute());
    EXPECT_EQ(s->Priority(), 10);
    for (float x : StepAndListen()) ASSERT_EQ(x, 0.0f);  // muted, yet playing
    s->SetMute(false);
    // At pitch 2 the 4800-frame clip lasts 3 steps, so it is still sounding in this second one.
    // Samples of 0.5 at volume 0.5 give 0.25 once the unmuting has settled.
    EXPECT_NEAR(StepAndListen().back(), 0.25f, 1e-4f);

    // A copy takes the settings and the clip, not the playback.
    SceneObject* copy = Instantiate(s->GetObject());
    auto* c = copy->GetComponent<AudioSource>();
    EXPECT_EQ(c->Clip(), clip);
    EXPECT_EQ(c->Volume(), 0.5f);
    EXPECT_TRUE(c->Loop());
    EXPECT_EQ(c->Time(), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(AudioSourceTest, BrokenOrMissingSoundsLogAndLeaveNoClip) {
    // The text begins like a sound file but has no valid chunks, so loading gives null and logs
    // the name that was asked for.
    WriteContent("resources/Sound/broken.wav", "RIFF....WAVEnot a sound");
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/broken"), nullptr);
    EXPECT_TRUE(log.Contains("Sound \"Sound/broken\""));
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/none"), nullptr);

    // Cleared so that the messages from the loads above cannot satisfy the check at the end.
    log.Clear();
    LoadScene(R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "resources/Sound/none.wav"}]}]})");
    auto* s = SceneObject::Find("Speaker")->GetComponent<AudioSource>();
    // A missing clip does not cost the object its component: the source is there, without a clip
    // and not playing.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Clip(), nullptr);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(log.Contains("resources/Sound/none.wav"));
}

TEST_F(AudioSourceTest, AnUnloadedClipLoadsAgainOnTheNextPlay) {
    WriteWav(contentDir / "resources/Sound/hum.wav", 4800, 0.5);
    auto clip = Resources::Load<AudioClip>("Sound/hum");
    ASSERT_NE(clip, nullptr);
    AudioSource* s = MakeSource(clip);
    clip->UnloadAudioData();
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Unloaded);
    s->Play();
    // The samples are back as soon as Play returns, so the first frame of the next step already
    // sounds.
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
    EXPECT_NEAR(StepAndListen().front(), 0.5f, 1e-4f);
}

} // namespace
} // namespace eng
