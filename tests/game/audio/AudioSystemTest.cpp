/*
 * Checks how sounds are played by id through pooled sources: how a source is chosen and reused,
 * how volume is worked out, how fades run, and when a clip's samples are loaded and released. A
 * test builds the system, binds a clip and its parameters to an id, plays it through the static
 * calls and steps frames before reading the source. The pool, the loaded state of clips and the
 * sound setting are shared, so many results depend on which sources are still busy. Music plays on
 * a source outside the pool, yet it counts as a holder of its clip.
 */
#include "game/audio/AudioSystem.h"

#include "game/audio/AudioSourceControll.h"
#include "game/audio/SoundVolumeAdaption.h"
#include "game/audio/TestAudio.h"
#include "game/audio/TweenVolume.h"
#include "tests/game/audio/SoundFixture.h"

#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class AudioSystemTest : public gktest::SoundTest {};

TEST_F(AudioSystemTest, ConcurrentPlaysMakeNumberedSourcesUnderTheSystemAndStopTogether) {
    MakeSystem();
    // The sound loops, so the first source is still busy at the second play and a second source
    // has to be made.
    SetSound(AudioId::UI_Common_ClickBtn, Clip("click"), 1, true);
    AudioSource* a = AudioSystem::PlayAudioWith(AudioId::UI_Common_ClickBtn);
    AudioSource* b = AudioSystem::PlayAudioWith(AudioId::UI_Common_ClickBtn);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetObject()->GetName(), "AudioSource0");
    EXPECT_EQ(b->GetObject()->GetName(), "AudioSource1");
    for (AudioSource* s : {a, b}) {
        EXPECT_EQ(s->GetObject()->GetParent(), system->GetObject());
        EXPECT_EQ(s->Priority(), 50);
        EXPECT_NE(s->GetObject()->GetComponent<SoundVolumeAdaption>(), nullptr);
        EXPECT_NE(s->GetObject()->GetComponent<TestAudio>(), nullptr);
    }
    // The system lives in the scene that survives scene changes, and the sources are its children,
    // so they survive along with it.
    EXPECT_EQ(system->GetObject()->GetScene(), world->DontDestroyScene());
    // TestAudio's isPlaying field is read after a frame has run, while AudioSource::IsPlaying
    // answers at once.
    Step();
    EXPECT_TRUE(a->GetObject()->GetComponent<TestAudio>()->isPlaying);
    EXPECT_EQ(Pool().GetAudioSources(AudioId::UI_Common_ClickBtn).size(), 2u);

    AudioSystem::StopAudio(AudioId::UI_Common_ClickBtn);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    // idle sources are reused: no third one
    AudioSystem::PlayAudioWith(AudioId::UI_Common_ClickBtn);
    EXPECT_EQ(LivePool().size(), 2u);
}

TEST_F(AudioSystemTest, VolumeIsTheSettingTimesTheSoundsOwnVolume) {
    // The product is capped at 1: a setting of 0.5 with an own volume of 3 gives 1.5 and plays at
    // 1. The follower's ratio keeps the uncapped 3, so a later change of the setting still starts
    // from the sound's own volume.
    struct Case {
        float setting, own, expected;
    } cases[] = {{1, 1, 1}, {1, 0.5f, 0.5f}, {0.3f, 0.5f, 0.15f}, {0, 1, 0}, {0.5f, 3, 1}};
    MakeSystem();
    SetSound(AudioId::UI_TipText, Clip("tip"));
    for (const Case& c : cases) {
        SerializeManager::SetSoundVolume(c.setting);
        // Written straight into the system's list after the sound was bound, which shows that
        // parameters are read at each play.
        system->audioParams[EnumValue(AudioId::UI_TipText)].volume = c.own;
        AudioSource* s = AudioSystem::PlayAudioWith(AudioId::UI_TipText);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->Volume(), c.expected, 1e-5f) << c.setting << " x " << c.own;
        EXPECT_FLOAT_EQ(s->GetObject()->GetComponent<SoundVolumeAdaption>()->ratio, c.own);
        AudioSystem::StopAudio(s);
    }
}

TEST_F(AudioSystemTest, ASettingChangeReachesPlayingSoundsOnceTheirFollowerHasStarted) {
    MakeSystem();
    SetSound(AudioId::Common_Rain, Clip("rain"), 0.5f, true);
    AudioSource* s = AudioSystem::PlayAudioWith(AudioId::Common_Rain);
    // the follower was made this frame and has not started: the change is missed
    SerializeManager::SetSoundVolume(0.8f);
    EXPECT_FLOAT_EQ(s->Volume(), 0.5f);
    Step();
    // The follower has started by now and applies the setting times the sound's own volume: 0.4 x
    // 0.5 = 0.2. The earlier 0.8 would have given 0.4, but the volume stayed at 0.5.
    SerializeManager::SetSoundVolume(0.4f);
    EXPECT_FLOAT_EQ(s->Volume(), 0.2f);
}

TEST_F(AudioSystemTest, NothingPlaysOrLogsForNoneOutsideTheListsOrWithoutClip) {
    MakeSystem();
    // Binding id 147 makes the lists long enough for it but not for rolling_can, which is 173. The
    // four plays thus cover an id of -1, an entry without a clip, an index past the end and a
    // negative index, which must not be used as a subscript.
    SetSound(AudioId::UI_TipText, nullptr);
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::None), nullptr);
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::UI_TipText), nullptr);
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::rolling_can), nullptr);
    EXPECT_EQ(AudioSystem::PlayAudioWith(static_cast<AudioId>(-7)), nullptr);
    EXPECT_EQ(system->GetAudioParam(AudioId::rolling_can), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
    // Passes if the pool was never created or holds no source; IsInit is asked first so that the
    // check does not depend on a pool being there.
    EXPECT_FALSE(AudioSourceControll::IsInit() && !LivePool().empty());
}

TEST_F(AudioSystemTest, AClipWithoutParameterEntryWarnsAndPlaysWithDefaults) {
    MakeSystem();
    // Just the clip list is lengthened, so this id has a clip but no parameter entry. The defaults
    // are volume 1, pitch 1 and no loop, which leaves the setting's 0.5 as the volume.
    system->audios.resize(EnumValue(AudioId::UI_Menu_Hit) + 1);
    system->audios[EnumValue(AudioId::UI_Menu_Hit)] = Clip("hit");
    SerializeManager::SetSoundVolume(0.5f);
    AudioSource* s = AudioSystem::PlayAudioWith(AudioId::UI_Menu_Hit);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.Contains("[音效参数未初始化]:UI_Menu_Hit"));
    EXPECT_FLOAT_EQ(s->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->Pitch(), 1.0f);
    EXPECT_FALSE(s->Loop());
}

// MakeSystem is left out on purpose: the static calls have to cope with a null Instance, as when a
// scene has no audio system.
TEST_F(AudioSystemTest, WithoutASystemStaticPlaysGiveNothingAndStopsDoNothing) {
    EXPECT_EQ(AudioSystem::Instance(), nullptr);
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::Menu_Music), nullptr);
    EXPECT_EQ(AudioSystem::GetAudioWith(AudioId::Menu_Music), nullptr);
    AudioSystem::StopAudio(AudioId::Menu_Music, 1);
    AudioSystem::StopAllAudios();
    const AudioId ids[] = {AudioId::Menu_Music};
    AudioSystem::PlayRandomAudioWith(ids);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(AudioSystemTest, StopAllFadesEveryPooledSoundOutWithOneLineEachAndSparesTheMusic) {
    MakeSystem();
    SetSound(AudioId::Common_Rain, Clip("rain"), 1, true);
    SetSound(AudioId::B0_Wind, Clip("wind"), 1, true);
    AudioSource* music = MusicSource(Clip("pad"));
    AudioSource* rain = AudioSystem::PlayAudioWith(AudioId::Common_Rain);
    AudioSource* wind = AudioSystem::PlayAudioWith(AudioId::B0_Wind);
    // Rain and wind both loop, so this play needs a third source, which is stopped at once. The
    // pool then has three sources of which two are playing, hence two log lines.
    AudioSystem::StopAudio(AudioSystem::PlayAudioWith(AudioId::Common_Rain));  // idle: no line for it
    ASSERT_EQ(LivePool().size(), 3u);
    // Drops what the setup logged, since the loop below counts info lines of any origin.
    log.Clear();

    AudioSystem::StopAllAudios();
    int infoLines = 0;
    for (const auto& l : log.Lines()) {
        if (l.type != LogType::Info) continue;
        ++infoLines;
        EXPECT_EQ(l.text, "StopAllAudio");
    }
    EXPECT_EQ(infoLines, 2);
    // StopAllAudios takes a fade of one second here: halfway the rain is quieter but still
    // playing, and two frames past the second it has stopped.
    Step(kFramesPerSecond / 2);
    EXPECT_TRUE(rain->IsPlaying());  // still fading
    EXPECT_LT(rain->Volume(), 0.9f);
    Step(kFramesPerSecond / 2 + 2);
    EXPECT_FALSE(rain->IsPlaying());
    EXPECT_FALSE(wind->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
}

TEST_F(AudioSystemTest, AFadingLoopKeepsItsSourceBusyUntilSilent) {
    MakeSystem();
    auto rain = Clip("rain");
    SetSound(AudioId::Common_Rain, rain, 1, true);
    AudioSource* first = AudioSystem::PlayAudioWith(AudioId::Common_Rain);
    // A source counts as busy until its fade ends. The half second is 30 frames, so after 10 the
    // second play must get a different source, and after 40 the first is silent.
    AudioSystem::StopAudio(first, 0.5f);
    Step(10);
    EXPECT_TRUE(first->IsPlaying());
    AudioSource* second = AudioSystem::PlayAudioWith(AudioId::Common_Rain);
    EXPECT_NE(second, first);
    AudioSystem::StopAudio(second);  // the fading one still holds the clip
    EXPECT_TRUE(Loaded(rain));
    Step(30);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->Volume(), 0.0f);
}

TEST_F(AudioSystemTest, FadeInRisesFromAlmostSilenceToItsLevel) {
    MakeSystem();
    SetSound(AudioId::Common_Rain, Clip("rain"), 0.5f, true);
    AudioSource* s = AudioSystem::PlayAudioWith(AudioId::Common_Rain, 1.0f);
    ASSERT_NE(s, nullptr);
    // The fade starts at 0.01 and ends at the sound's own level of 0.5, not at full volume. After
    // half a second the volume lies between the two.
    EXPECT_FLOAT_EQ(s->Volume(), 0.01f);
    Step(kFramesPerSecond / 2);
    EXPECT_GT(s->Volume(), 0.1f);
    EXPECT_LT(s->Volume(), 0.4f);
    Step(kFramesPerSecond / 2 + 2);
    EXPECT_FLOAT_EQ(s->Volume(), 0.5f);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSystemTest, ReuseForAnotherClipReleasesTheOldOneUnlessAnotherSourceHoldsIt) {
    MakeSystem();
    auto a = Clip("a"), b = Clip("b");
    SetSound(AudioId::Common_Clock_1, a);
    SetSound(AudioId::Common_Clock_2, b);
    AudioSource* s = AudioSystem::PlayAudioWith(AudioId::Common_Clock_1);
    Step(30);  // the short clip has ended; its idle source keeps it
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Loaded(a));

    // the same clip again: nothing released
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::Common_Clock_1), s);
    EXPECT_TRUE(Loaded(a));
    // The source must be idle again, or the next play would open a second source and the old clip
    // would keep its holder.
    Step(30);
    // another clip on the same source: the old one goes
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::Common_Clock_2), s);
    EXPECT_FALSE(Loaded(a));
    EXPECT_TRUE(Loaded(b));

    // a released clip loads again on its next play
    AudioSource* s1 = AudioSystem::PlayAudioWith(AudioId::Common_Clock_1);
    EXPECT_TRUE(Loaded(a));
    EXPECT_TRUE(s1->IsPlaying());
    AudioSource* s2 = AudioSystem::PlayAudioWith(AudioId::Common_Clock_1);
    Step(30);
    // the last idle source (s2) goes over to b; s1 still holds a, so a stays
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::Common_Clock_2), s2);
    EXPECT_TRUE(Loaded(a));
    // and when s1 goes over to b as well, a goes
    EXPECT_EQ(AudioSystem::PlayAudioWith(AudioId::Common_Clock_2), s1);
    EXPECT_FALSE(Loaded(a));
}

TEST_F(AudioSystemTest, TheMusicSourceKeepsItsClipLoadedWhilePooledSourcesLetGo) {
    MakeSystem();
    auto pad = Clip("pad");
    SetSound(AudioId::Menu_Music, pad, 1, true);
    // A pass every 10 frames: the 20 frames below hold two of them, and the last 10 hold the one
    // that frees the clip.
    system->gcFrameRate = 10;
    // a trigger plays the menu track as an effect while the manager plays it as music
    AudioSource* effect = AudioSystem::PlayAudioWith(AudioId::Menu_Music);
    AudioSource* music = MusicSource(pad);
    AudioSystem::StopAudio(effect);
    EXPECT_TRUE(Loaded(pad));
    Step(20);  // two periodic passes over the idle effect source
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(Loaded(pad));
    // once the music has let go too, the pass frees it
    music->SetClip(nullptr);
    Step(10);
    EXPECT_FALSE(Loaded(pad));
}

TEST_F(AudioSystemTest, ThePeriodicPassFreesClipsOfIdleSourcesOnlyWhenSwitchedOn) {
    for (int rate : {0, 30}) {
        // A new world for each rate, so that the second round does not find a source or loaded
        // clip left by the first.
        MakeWorld();
        MakeSystem();
        auto click = Clip("click", 0.05f);
        SetSound(AudioId::UI_Common_ClickBtn, click);
        system->gcFrameRate = rate;
        AudioSystem::PlayAudioWith(AudioId::UI_Common_ClickBtn);
        // The click lasts 0.05 s, about three frames, and has ended by now, while five frames are
        // too few for a pass every 30. The 60 frames that follow are enough for one; a rate of 0
        // switches the pass off and the clip stays loaded.
        Step(5);  // ended by itself: nothing released it
        EXPECT_TRUE(Loaded(click));
        Step(60);
        EXPECT_EQ(Loaded(click), rate == 0) << "gcFrameRate " << rate;
    }
}

TEST_F(AudioSystemTest, AFadeLeftRunningOnASourceDoesNotFadeItsNextSound) {
    MakeSystem();
    SetSound(AudioId::UI_Common_ClickBtn, Clip("click", 0.05f));
    SetSound(AudioId::Common_Rain, Clip("rain"), 1, true);
    AudioSource* s = AudioSystem::PlayAudioWith(AudioId::UI_Common_ClickBtn);
    AudioSystem::StopAudio(s, 1.0f);  // longer than the click itself
    Step(6);
    ASSERT_FALSE(s->IsPlaying());
    // The rain must land on the very source whose one-second fade is still pending, or the test
    // would prove nothing. Two seconds later a leftover fade would have silenced or stopped it.
    ASSERT_EQ(AudioSystem::PlayAudioWith(AudioId::Common_Rain), s);
    Step(2 * kFramesPerSecond);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Volume(), 1.0f);
}

TEST_F(AudioSystemTest, RandomPlaysDrawFromTheListAndNoneDrawsPlayNothing) {
    MakeSystem();
    SetSound(AudioId::B0_DragWood_1, Clip("wood"));
    const AudioId none[] = {AudioId::None, AudioId::None};
    // Neither a list of None nor an empty list may create a source; the empty one also leaves
    // nothing to draw an index from.
    system->PlayRandomAudios(none);
    system->PlayRandomAudios({});
    EXPECT_TRUE(LivePool().empty());
    // With one entry the random draw has a known result.
    const AudioId one[] = {AudioId::B0_DragWood_1};
    AudioSystem::PlayRandomAudioBy(one);
    ASSERT_EQ(LivePool().size(), 1u);
    EXPECT_EQ(LivePool()[0]->Clip(), system->GetAudio(AudioId::B0_DragWood_1));
}

TEST_F(AudioSystemTest, ListsComeFromSceneJsonAndCanBeCalledByName) {
    // Creates the wav file first, because the scene below refers to it by path.
    Clip("click");
    LoadScene(R"({"objects": [{"id": 1, "name": "Sound", "components": [{"type": "AudioSystem", "gcFrameRate": 0,
        "audios": [null, null, "resources/Sound/click.wav"],
        "audioParams": [{}, {}, {"folder": "UI", "name": "click", "volume": 0.25, "pitch": 1.5, "isLoop": true}]}]}]})");
    AudioSystem* s = AudioSystem::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gcFrameRate, 0);
    // The position in the JSON list is the id's value: LevelA_Music is 2, so the third entry of
    // each list belongs to it.
    ASSERT_NE(s->GetAudio(AudioId::LevelA_Music), nullptr);
    EXPECT_EQ(s->GetAudio(AudioId::LevelA_Music)->Name(), "click");
    EXPECT_EQ(s->GetAudioParam(AudioId::LevelA_Music)->folder, AudioFolder::UI);
    EXPECT_FALSE(Loaded(s->GetAudio(AudioId::LevelA_Music)));

    // PlayAudio is called by its name with an id as a number and a fade time of 0; the result 1 is
    // the number of components that took the message.
    EXPECT_EQ(s->GetObject()->SendMessage("PlayAudio", {Value(static_cast<int>(AudioId::LevelA_Music)), Value(0.0f)}), 1);
    ASSERT_EQ(LivePool().size(), 1u);
    AudioSource* played = LivePool()[0];
    EXPECT_FLOAT_EQ(played->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(played->Pitch(), 1.5f);
    EXPECT_TRUE(played->Loop());
}

} // namespace
