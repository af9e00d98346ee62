// The sample's button sound: one play per click, overlapping; no handler left
// behind by disabling or by either side going first.

#include "engine/platform/SampleClickSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace eng {
namespace {

class SampleClickSoundTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = SceneObject::Create("Sound Button");
        button = object->AddComponent<Button>();
        source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        auto clip = AudioClip::FromSamples("click", 1, 48000, std::vector<float>(4800, 0.5f));  // 0.1 s
        ASSERT_TRUE(clip.Ok()) << clip.Error();
        source->SetClip(*clip);
    }
    int Playing() const { return AudioEngine::Current()->Mixer().PlayingCount(); }

    SceneObject* object = nullptr;
    Button* button = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(SampleClickSoundTest, EachClickPlaysTheClipOnceOverWhatIsPlaying) {
    auto* sound = object->AddComponent<SampleClickSound>();  // both references default to this object
    Step();
    EXPECT_EQ(Playing(), 0);
    button->Press();
    button->Press();
    EXPECT_EQ(sound->Clicks(), 2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Playing(), 2) << "quick clicks overlap";
    Step(7);  // 0.1 s of clip is over within 6 frames of 1/60 s
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(SampleClickSoundTest, ReferencesMayPointElsewhereAndReenablingListensOnce) {
    SceneObject* other = SceneObject::Create("Wiring");
    auto* sound = other->AddComponent<SampleClickSound>();
    sound->SetEnabled(false);
    sound->button = button;
    sound->source = source;
    sound->SetEnabled(true);
    button->Press();
    EXPECT_EQ(sound->Clicks(), 1);

    sound->SetEnabled(false);
    button->Press();
    EXPECT_EQ(sound->Clicks(), 1) << "disabled, it does not listen";
    sound->SetEnabled(true);
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    source->Stop();
    button->Press();
    EXPECT_EQ(sound->Clicks(), 2) << "one handler after every re-enable";
    EXPECT_EQ(Playing(), 1);
}

TEST_F(SampleClickSoundTest, EitherSideGoingFirstLeavesNothingBehind) {
    // The button first: disabling the sound afterwards has no event to leave.
    auto* sound = object->AddComponent<SampleClickSound>();
    DestroyImmediate(button);
    sound->SetEnabled(false);
    sound->SetEnabled(true);  // no button now: a warning, no handler
    EXPECT_EQ(log.CountContaining("no button to listen to"), 1);

    // The sound first: the button's click calls nothing of it.
    SceneObject* second = SceneObject::Create("Second");
    auto* b2 = second->AddComponent<Button>();
    auto* s2 = second->AddComponent<SampleClickSound>();
    s2->source = source;
    DestroyImmediate(s2);
    EXPECT_TRUE(b2->Press());
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SampleClickSoundTest, NothingToPlayWarnsAndReportsIt) {
    auto* sound = object->AddComponent<SampleClickSound>();
    source->SetClip(nullptr);
    EXPECT_FALSE(sound->PlayClick());
    EXPECT_EQ(log.CountContaining("no sound source with a clip"), 1);

    source->SetClip(AudioClip::FromSamples("c", 1, 48000, std::vector<float>(480, 0.5f)).Value());
    source->SetEnabled(false);  // a disabled source refuses to play
    EXPECT_FALSE(sound->PlayClick());
    EXPECT_EQ(Playing(), 0);
}

} // namespace
} // namespace eng
