/*
 * Checks the components that start sounds, follow the volume settings and choose the chapter's
 * music. Players ask the audio system for a source and remember it, so their results are read from
 * the pool and from the player's own bag of ids. The scrolling strip is replaced by small fakes
 * that report a panel, a current index and item positions. Music calls are either recorded in
 * lists or answered with a fixed track, so the chapter tests see what was asked for without real
 * music. Frames are stepped between calls because clip ends, fades, follower start and delayed
 * changes depend on them.
 */
#include "game/audio/BgmManager.h"
#include "game/audio/CheckActivePlayAudio.h"
#include "game/audio/MusicVolumeAdaption.h"
#include "game/audio/PlayAudio.h"
#include "game/audio/PlayAudioEX.h"
#include "game/audio/SoundVolumeAdaption.h"
#include "game/audio/StripViews.h"
#include "tests/game/audio/SoundFixture.h"

#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace eng;

namespace {

// Stand-ins for the streamed strip's panel root, controller and layout.
class FakePanel : public Component, public StripPanelView {
public:
    int id = 0;
    int PanelId() const override { return id; }
};
class FakeStrip : public Component, public StripControllerView {
public:
    int current = 0;
    Ref<Transform> inView;
    int GetCurItemIndex() override { return current; }
    Transform* GetCurItemCanSee() override { return inView.Get(); }
};
// Item positions come from a plain list that a test can shorten. GetItemPos does not check its
// index, so a caller has to compare it with GetItemCount first.
class FakeLayout : public Component, public StripLayoutView {
public:
    std::vector<float> ys;
    int GetItemCount() const override { return static_cast<int>(ys.size()); }
    Vector3 GetItemPos(int index) const override { return {0, ys[static_cast<size_t>(index)], 0}; }
};

constexpr AudioId kA = AudioId::B0_DragWood_1, kB = AudioId::B0_DragWood_2, kC = AudioId::B0_DragWood_3;

class SoundComponentsTest : public gktest::SoundTest {
protected:
    // The three short clips last about three frames, so Step(5) is enough to end one. The rain
    // loops and plays until it is stopped, which keeps the counts of playing sources steady.
    void SetUp() override {
        SoundTest::SetUp();
        MakeSystem();
        SetSound(kA, Clip("a", 0.05f));
        SetSound(kB, Clip("b", 0.05f));
        SetSound(kC, Clip("c", 0.05f));
        SetSound(AudioId::Common_Rain, Clip("rain"), 1, true);
    }
    // Makes a new object for each player, so several can exist side by side in one test.
    template <class T = PlayAudio>
    T* Player(AudioId id = AudioId::Common_Rain) {
        T* p = SceneObject::Create("Player")->AddComponent<T>();
        p->audioID = id;
        return p;
    }
    // Maps a clip back to its id by comparing pointers, not names. An unknown clip gives None,
    // which would show up as a wrong member in the expected set.
    static AudioId IdOf(const std::shared_ptr<const AudioClip>& clip) {
        for (AudioId id : {kA, kB, kC, AudioId::Common_Rain})
            if (AudioSystem::GetAudioWith(id) == clip) return id;
        return AudioId::None;
    }
    int Playing() {
        int n = 0;
        for (AudioSource* s : LivePool()) n += s->IsPlaying();
        return n;
    }
};

TEST_F(SoundComponentsTest, TheBagGivesEveryIdOnceACycle) {
    PlayAudio* p = Player();
    p->playAudios = true;
    p->audios = {kA, kB, kC};
    std::set<AudioId> cycle;
    for (int i = 0; i < 3; ++i) {
        // Each play moves one id from audios to temp and puts it in audioID. Once the third is
        // drawn, the ids go back, so audios is 3 and temp empty after three plays, and 2 and 1
        // after the fourth.
        p->AudioPlay();
        cycle.insert(IdOf(p->curClip));
        Step(5);  // each sound ends before the next request
    }
    EXPECT_EQ(cycle, (std::set<AudioId>{kA, kB, kC}));
    EXPECT_EQ(p->audios.size(), 3u);
    EXPECT_TRUE(p->temp.empty());
    p->AudioPlay();  // a new cycle
    EXPECT_EQ(p->audios.size(), 2u);
    EXPECT_EQ(p->temp, std::vector<AudioId>{p->audioID});
}

TEST_F(SoundComponentsTest, ReEnablingPutsTheIdsHeldOutBackIntoTheBag) {
    PlayAudio* p = Player();
    p->playAudios = true;
    p->audios = {kA, kB, kC};
    p->AudioPlay();
    Step(5);
    p->AudioPlay();
    Step(5);
    ASSERT_EQ(p->temp.size(), 2u);
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_TRUE(p->temp.empty());
    std::vector<AudioId> bag = p->audios;
    // The ids may come back in a different order, so the bag is sorted before the comparison.
    std::sort(bag.begin(), bag.end());
    EXPECT_EQ(bag, (std::vector<AudioId>{kA, kB, kC}));
}

TEST_F(SoundComponentsTest, ASoundStillPlayingIsNotRestartedUnlessAllowed) {
    for (bool canContinue : {false, true}) {
        PlayAudio* p = Player();
        p->canContinuePlay = canContinue;
        // Three requests in the same frame on a looping sound: without canContinuePlay the second
        // and third find it playing and do nothing, with it each gets a source of its own.
        p->AudioPlay();
        p->AudioPlay();
        p->AudioPlay();
        EXPECT_EQ(Playing(), canContinue ? 3 : 1) << "canContinuePlay " << canContinue;
        // Silences the round, so that the next count starts at zero.
        AudioSystem::StopAudio(AudioId::Common_Rain);
    }
}

TEST_F(SoundComponentsTest, APanelSoundPlaysOnlyNearTheCurrentPanelOrInView) {
    SceneObject* strip = SceneObject::Create("Strip");
    // The player finds the strip controller by this tag; the next test leaves it out and gets a
    // warning.
    strip->SetTag("DragManager");
    auto* controller = strip->AddComponent<FakeStrip>();
    controller->current = 5;
    // With panel 5 current, a sound plays when its panel is at most one away: 4, 5 and 6 do, 3 and
    // 7 do not. Panel 9 is far off but plays because it is the item in view.
    struct Case {
        int panel;
        bool inView, plays;
    } cases[] = {{3, false, false}, {4, false, true}, {5, false, true}, {6, false, true}, {7, false, false}, {9, true, true}};
    for (const Case& c : cases) {
        auto* panel = SceneObject::Create("Panel")->AddComponent<FakePanel>();
        panel->id = c.panel;
        controller->inView = c.inView ? panel->GetTransform() : nullptr;
        PlayAudio* p = Player();
        p->mustPlayInStreamer = panel;
        EXPECT_EQ(p->IsInCurItem(), c.plays) << "panel " << c.panel;
        p->AudioPlay();
        EXPECT_EQ(Playing(), c.plays ? 1 : 0) << "panel " << c.panel;
        AudioSystem::StopAudio(AudioId::Common_Rain);
    }
}

TEST_F(SoundComponentsTest, APanelSoundWithoutStripControllerWarnsAndStaysSilent) {
    auto* panel = SceneObject::Create("Panel")->AddComponent<FakePanel>();
    PlayAudio* p = Player();
    p->mustPlayInStreamer = panel;
    p->AudioPlay();
    p->AudioPlay();
    EXPECT_EQ(Playing(), 0);
    // Two requests give one warning, so a sound asked for again and again does not flood the log.
    EXPECT_EQ(log.CountContaining("needs the strip controller tagged \"DragManager\""), 1);
}

TEST_F(SoundComponentsTest, StopAfterItsSourceWasReusedStopsEverySourceOfItsId) {
    PlayAudio* p = Player(kA);
    p->AudioPlay();
    // Remembers the source itself, as it is about to be handed to another sound while the player
    // still refers to it.
    Ref<AudioSource> own = p->curAudio;
    Step(5);
    // the idle source goes to another sound; kA plays again elsewhere
    ASSERT_EQ(AudioSystem::PlayAudioWith(AudioId::Common_Rain), own.Get());
    AudioSource* other = AudioSystem::PlayAudioWith(kA);
    ASSERT_NE(other, own.Get());
    // The remembered source now holds the rain, so the stop goes by id instead: the other source
    // playing kA stops and the rain goes on.
    p->AudioStop();
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());

    // while its source still holds its clip, only that source stops
    PlayAudio* q = Player();
    q->AudioPlay();
    AudioSource* mine = q->curAudio.Get();
    q->AudioStop();
    EXPECT_FALSE(mine->IsPlaying());
    // This source plays the same looping rain as the one just stopped; a stop by id would have
    // ended both.
    EXPECT_TRUE(own->IsPlaying());
}

TEST_F(SoundComponentsTest, TheExtendedPlayerFadesOutAndCanBeSilencedForGood) {
    auto* p = Player<PlayAudioEX>();
    p->fadeOutTime = 0.5f;
    p->AudioPlay();
    AudioSource* s = p->curAudio.Get();
    ASSERT_NE(s, nullptr);
    p->AudioFadeStop();
    // The half-second fade is 30 frames: the source still plays after 15 and has stopped after 32.
    Step(15);
    EXPECT_TRUE(s->IsPlaying());
    Step(17);
    EXPECT_FALSE(s->IsPlaying());

    p->SetNotPlay();
    // No panel is set here, so the false answer comes from SetNotPlay alone, and AudioPlay then
    // stays silent.
    EXPECT_FALSE(p->IsInCurItem());
    p->AudioPlay();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundComponentsTest, ComponentsLoadFromSceneJsonAndPlayByName) {
    // The target starts inactive, and the checker refers to both the target and the player by
    // their ids in the scene data.
    LoadScene(R"({"objects": [
        {"id": 1, "name": "Target", "active": false},
        {"id": 2, "name": "Player", "components": [
            {"type": "PlayAudio", "id": 3, "audioID": "Common_Rain"},
            {"type": "CheckActivePlayAudio", "checkTarget": {"ref": 1}, "playAudio": {"ref": 3}}]}]})");
    SceneObject* player = SceneObject::Find("Player");
    ASSERT_NE(player, nullptr);
    auto* check = player->GetComponent<CheckActivePlayAudio>();
    ASSERT_NE(check, nullptr);
    SceneObject* target = check->checkTarget.Get();
    ASSERT_NE(target, nullptr);

    // The result counts components that have the method, not sounds started: the checker receives
    // the message too but declines, as its target is inactive.
    EXPECT_EQ(player->SendMessage("AudioPlay"), 2);  // both components have it; only the player plays
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(player->SendMessage("AudioStop"), 1);
    EXPECT_EQ(Playing(), 0);

    check->AudioPlay();  // target inactive
    EXPECT_EQ(Playing(), 0);
    target->SetActive(true);
    check->AudioPlay();
    EXPECT_EQ(Playing(), 1);
    player->SendMessage("AudioStopAll");
    // AudioStopAll fades over a second, so the sound is checked two frames after that.
    Step(62);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundComponentsTest, FollowersSetTheSettingTimesTheirShareOnChangesOnly) {
    // SetRadio keeps its value within 0 to 5: -1 becomes 0, 2 stays and 7 becomes 5.
    struct Case {
        float radio, ratio;
    } radios[] = {{-1, 0}, {2, 2}, {7, 5}};
    auto* music = MusicSource(Clip("pad"));
    auto* follower = music->GetObject()->AddComponent<MusicVolumeAdaption>();
    for (const Case& c : radios) {
        follower->SetRadio(c.radio);
        EXPECT_FLOAT_EQ(follower->ratio, c.ratio);
    }
    follower->SetRadio(1);
    music->SetVolume(0.7f);
    SerializeManager::SetMusicVolume(0.5f);  // not started yet: ignored
    EXPECT_FLOAT_EQ(music->Volume(), 0.7f);
    Step();
    // A change of the music setting also lifts the mute, as the check after the change shows.
    music->SetMute(true);
    SerializeManager::SetMusicVolume(0.6f);  // no current track: the setting alone
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
    EXPECT_FALSE(music->Mute());

    SetSound(AudioId::Menu_Music, Clip("menu"), 0.5f, true);
    AppMusic::Calls calls;
    calls.bgmId = [] { return AudioId::Menu_Music; };
    AppMusic::Install(calls);
    // With a current track the setting is multiplied by that track's own volume: 0.8 x 0.5 = 0.4.
    SerializeManager::SetMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
    SerializeManager::SetSoundVolume(0.1f);  // the other setting: not followed
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
    // A disabled follower no longer reacts; otherwise the setting of 1 would raise the volume to
    // 0.5.
    follower->SetEnabled(false);
    SerializeManager::SetMusicVolume(1);
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
}

class BgmManagerTest : public gktest::SoundTest {
protected:
    // Panel i lies at y = -10 x i, so moving down the strip means a smaller y. The music calls are
    // replaced by lambdas that write into the fixture: stops collects fade times, changes collects
    // level codes, and playing is the clip name reported as current.
    void SetUp() override {
        SoundTest::SetUp();
        MakeSystem();
        SetSound(AudioId::LevelB_Music, Clip("level_b"), 1, true);
        SceneObject* o = SceneObject::Create("Bgm");
        bgm = o->AddComponent<BgmManager>();
        layout = SceneObject::Create("Wrap")->AddComponent<FakeLayout>();
        for (int i = 0; i < 120; ++i) layout->ys.push_back(-10.0f * i);
        hero = SceneObject::Create("Hero")->GetTransform();
        bgm->wrapProperty = layout;
        bgm->hero = hero;
        AppMusic::Install({.bgmId = {},
                           .stopBgm = [this](float d) { stops.push_back(d); },
                           .curBgmClipName = [this] { return playing; },
                           .changeLevelBgm = [this](const std::string& l) { changes.push_back(l); }});
    }
    BgmManager* bgm = nullptr;
    FakeLayout* layout = nullptr;
    Transform* hero = nullptr;
    std::vector<float> stops;
    std::vector<std::string> changes;
    std::string playing = "pad";
};

TEST_F(BgmManagerTest, TheChapterIsTheFirstListedPanelTheHeroHasReached) {
    // At -1175 the hero has passed panel 117, which lies at -1170, while at -1160 the answer is
    // still 105, at -1050. With a layout of 30 items, panels 34, 105 and 117 do not exist, so the
    // same depth of -1175 falls back to 25. Entries beyond the item count have to be skipped, or
    // the layout would be read past its end.
    struct Case {
        float heroY;
        int items;
        int chapter;
        const char* level;
    } cases[] = {{-5, 120, 0, "A0"},     {-300, 120, 25, "L0"}, {-355, 120, 34, "M0"}, {-1160, 120, 105, "N0"},
                 {-1175, 120, 117, "M0"}, {-300, 30, 25, "L0"},  {-1175, 30, 25, "L0"}};
    for (const Case& c : cases) {
        layout->ys.resize(static_cast<size_t>(c.items));
        hero->SetPosition({0, c.heroY, 0});
        // Reset for each case, so that a search without a match cannot pass on the previous
        // answer.
        bgm->curChapterId = -1;
        bgm->UpdateCurChapterId();
        EXPECT_EQ(bgm->curChapterId, c.chapter) << c.heroY << " of " << c.items;
        EXPECT_EQ(bgm->curLevelBGM, c.level) << c.heroY;
    }
    // above the first panel nothing matches and nothing changes
    hero->SetPosition({0, 5, 0});
    bgm->UpdateCurChapterId();
    // 25 is what the last case of the table left behind.
    EXPECT_EQ(bgm->curChapterId, 25);
    EXPECT_NEAR(bgm->HeroPos(), 4.989321, 1e-9);
    // The hero is at 4.989321, above zero, so isPlayBGM(-1) has to be false here.
    EXPECT_TRUE(bgm->isPlayBGM(-1) == (bgm->HeroPos() <= 0.0));
}

TEST_F(BgmManagerTest, AChapterChangeFadesTheMusicAndAsksForTheTrackFourSecondsLater) {
    // B1 and, further down, B0 both lead to the clip of LevelB_Music. A code without a matching
    // sound and an empty code both give an empty name.
    EXPECT_EQ(bgm->GetClipName("B1"), "level_b");
    EXPECT_EQ(bgm->GetClipName("Z9"), "");
    EXPECT_EQ(bgm->GetClipName(""), "");

    bgm->curChapterId = 7;
    bgm->curLevelBGM = "B0";
    bgm->UpdateBGM();
    EXPECT_EQ(stops, std::vector<float>{4});
    bgm->UpdateBGM();  // the same chapter: nothing
    EXPECT_EQ(stops.size(), 1u);
    // Four seconds are 240 frames: nothing has been asked for after 239, and the request is there
    // after 241.
    Step(239);
    EXPECT_TRUE(changes.empty());
    Step(2);
    EXPECT_EQ(changes, std::vector<std::string>{"B0"});

    // already playing the chapter's track: nothing at all
    playing = "level_b";
    // The chapter is new but the level code is still B0, whose clip is now reported as playing, so
    // neither a fade nor a track request follows.
    bgm->curChapterId = 8;
    bgm->UpdateBGM();
    EXPECT_EQ(stops.size(), 1u);
    // a chapter without level code: only the fade
    bgm->curChapterId = 9;
    bgm->curLevelBGM = "";
    bgm->UpdateBGM();
    EXPECT_EQ(stops.size(), 2u);
    // 300 frames are well past the four-second delay, so a late request would have shown up.
    Step(300);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(BgmManagerTest, WithoutHeroOrLayoutItWarnsAndKeepsItsChapter) {
    bgm->hero = nullptr;
    bgm->curChapterId = 3;
    bgm->UpdateCurChapterId();
    // Without a hero there is no position to compare, so the chapter set above is kept and not
    // reset to 0, even though HeroPos answers 0.
    EXPECT_EQ(bgm->curChapterId, 3);
    EXPECT_TRUE(log.Contains("BgmManager: needs its hero and the strip layout"));
    EXPECT_DOUBLE_EQ(bgm->HeroPos(), 0.0);
    bgm->wrapProperty = nullptr;
    EXPECT_FLOAT_EQ(bgm->GetChapterStartY(3), 0.0f);
}

} // namespace
