// The level control module: progress recorded on leaving, restored on arrival by
// jump state, the menu music, the music fade between chapters, windows closed on
// a scene change.

#include "AppTestSupport.h"

#include "game/audio/TweenVolume.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/ui/VeskWindow.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"

using namespace eng;
using apptest::AppTest;

namespace {

// Starts each test in the menu level with the start-up fade done, so that the first arrival is a
// real departure from the menu.
class LevelControl : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartMainScene();
        RunStartup();
    }
    // Waits until the level is current and no load is pending, for 10 frames at most. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void Arrive(const std::string& level, JumpState state) {
        Manager().GotoLevelAsync(level, state);
        ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == level && Manager().LoadingLevel().empty(); }, 10))
            << level;
    }
    LevelControlModule& Module() { return *LevelControlModule::Instance(); }
    // Looked up anew on each call, because the Hero belongs to the level scene and goes away with
    // it; the menu has none.
    SceneObject* Hero() { return SceneObject::FindWithTag("Hero"); }
};

} // namespace

TEST_F(LevelControl, ArrivalRestoresProgressByJumpState) {
    struct Case {
        JumpState state;
        int pass;
        float wrap;
    };
    // saved values exist for World; wrapPosY starts at 7 before each arrival
    for (Case c : {Case{JumpState::newGame, 0, 0}, Case{JumpState::continueGame, 4, -12.5f}, Case{JumpState::jumpLevel, 4, 7},
                   Case{JumpState::nextLevel, 4, 7}}) {
        SCOPED_TRACE((int)c.state);
        // Written again for each case, since leaving World can record other values over these.
        UserData::UpdateScenePassCount("World", 4);
        UserData::UpdateWrapPosY("World", -12.5f);
        // The 7 is a marker: a new game resets it to 0, continuing replaces it with the saved
        // -12.5, and the two other jumps leave it alone, although they do restore the pass count
        // of 4.
        BlackboardData::wrapPosY = 7;
        Arrive("World", c.state);
        EXPECT_EQ(BlackboardData::passCount(), c.pass);
        EXPECT_FLOAT_EQ(BlackboardData::wrapPosY, c.wrap);
        EXPECT_EQ(LevelControlModule::CurrentLevel(), "World");
        EXPECT_EQ(Prefs::GetString("CurrentLevel"), "World");
        Manager().GotoMainScene();
        StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 10);
    }
}

TEST_F(LevelControl, ALastLevelArrivalAsksTheStripToOpenAtItsBottom) {
    Arrive("World", JumpState::lastLevel);
    WrapContentPropertyInfi* strip = SceneObject::FindWithTag("WrapContent")->GetComponent<WrapContentPropertyInfi>();
    EXPECT_TRUE(strip->IsToBottom());
}

TEST_F(LevelControl, LeavingALevelRecordsItsProgressAndLeavingTheMenuRecordsNothing) {
    // the menu has no Hero and is no level: nothing is written
    Arrive("World", JumpState::newGame);
    // Arriving for a new game does not write a pass count either; the key appears only when World
    // is left.
    EXPECT_FALSE(Prefs::HasKey("PassCount_World"));
    EXPECT_FALSE(Prefs::HasKey("PassCount_Menu"));
    BlackboardData::passCount(3);
    // The Hero's y is what gets saved as the level's wrap position, so -42.25 must come back
    // below.
    Hero()->GetTransform()->SetPosition({0, -42.25f, 0});
    Arrive("A0", JumpState::jumpLevel);
    EXPECT_EQ(Prefs::GetInt("PassCount_World"), 3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("WrapY_World"), -42.25f);
    EXPECT_EQ(Module().LastLevel(), "World");
    EXPECT_EQ(Module().NextLevel(), "A0");
    // the old level's objects went with it
    EXPECT_EQ(SceneObject::Find("LevelObject/PanelWorld"), nullptr);
}

TEST_F(LevelControl, RecordLevelDataNeedsAHero) {
    Arrive("World", JumpState::newGame);
    // Destroyed at once, so the direct call to RecordLevelData finds no Hero although no frame has
    // run.
    DestroyImmediate(Hero());
    BlackboardData::passCount(2);
    Module().RecordLevelData();
    EXPECT_FALSE(Prefs::HasKey("PassCount_World"));
}

TEST_F(LevelControl, TheMenuMusicDependsOnTheEnding) {
    Arrive("World", JumpState::newGame);
    EXPECT_EQ(VeskManager::BgmId(), AudioId::Menu_Music);  // a level chooses no music
    // Set while World is still open: the menu picks its music on arrival, so the flag counts from
    // the next visit.
    UserData::SetHavePlayEndingAnim(true);
    Manager().GotoMainScene();
    StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 10);
    EXPECT_EQ(VeskManager::BgmId(), AudioId::MenuAnim_Music);
}

TEST_F(LevelControl, StopBGMFadesTheMusicOnlyBetweenChapters) {
    AudioSource* music = Manager().bgmSource.Get();
    // 80000 samples at 8000 a second make 10 s of sound, far longer than the three arrivals take,
    // so the music is still playing when StopBGM is called.
    music->SetClip(*AudioClip::FromSamples("m", 1, 8000, std::vector<float>(80000, 0.1f)));
    music->SetVolume(1);
    music->Play();
    auto fading = [&] {
        TweenVolume* t = music->GetObject()->GetComponent<TweenVolume>();
        // A missing, disabled or differently aimed tween counts as no fade. The check follows
        // StopBGM without a step, so the fade must be set up within that call.
        return t && t->IsEnabled() && t->to == 0;
    };
    Arrive("B1", JumpState::jumpLevel);
    Arrive("B2", JumpState::jumpLevel);  // the change B1 -> B2 is recorded
    Module().StopBGM(0.5f);
    EXPECT_FALSE(fading());
    Arrive("C0", JumpState::jumpLevel);  // B2 -> C0
    Module().StopBGM(0.5f);
    EXPECT_TRUE(fading());
}

TEST_F(LevelControl, ConnectedLevelWrapYSynchZeroesTheNextLevel) {
    UserData::UpdateWrapPosY("B2", 9);
    Arrive("B1", JumpState::jumpLevel);
    // B2 follows B1 in the level list, so its saved 9 becomes 0 while B1 is the current level.
    Module().ConnectedLevelWrapYSynch();
    EXPECT_EQ(Prefs::GetFloat("WrapY_B2"), 0);
    // World is the last entry of the list: nothing
    Arrive("World", JumpState::newGame);
    // Restored because the first half zeroed it; a 9 that survives shows that the list does not
    // wrap round from its last entry.
    UserData::UpdateWrapPosY("B2", 9);
    Module().ConnectedLevelWrapYSynch();
    EXPECT_EQ(Prefs::GetFloat("WrapY_B2"), 9);
}

TEST_F(LevelControl, ASceneChangeClosesEveryWindow) {
    GUIControl::OpenWindow(ScreenName::Option);
    Step();
    ASSERT_TRUE(GUIControl::IsWindowShow(ScreenName::Option));
    GUIControl::ChangeSceneUI(ScreenName::Game);
    // Gives the scene change and the closing of the window time to finish; the test does not
    // demand that it closes at once.
    Step(40);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Option));
}
