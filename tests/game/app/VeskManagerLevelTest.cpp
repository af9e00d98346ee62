// Level requests, the level events and arrival, the name helpers.

#include "AppTestSupport.h"

#include "game/app/AutoJumpMainScene.h"
#include "game/ui/VeskScene.h"

#include "engine/scene/SceneObject.h"

using namespace eng;
using apptest::AppTest;
using apptest::LevelJournal;

namespace {

// Drives level requests through the manager and checks what they raise, which level counts as
// current or loading, and which screen is shown. Each test on this fixture begins idle with "Menu"
// as the current level, because the set-up starts the main scene and runs the startup to its end.
// A request moves a name into LoadingLevel, and the arrival moves it on to CurrentLevel; a journal
// created just before the step under test records the events in between. The two tests on plain
// AppTest start the main scene themselves, one of them from a level opened with no manager.
class Levels : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartMainScene();
        RunStartup();
    }
    // Asks for a level and steps until it has arrived.
    void Arrive(const std::string& level, JumpState state, bool async = true) {
        if (async) Manager().GotoLevelAsync(level, state);
        else Manager().GotoLevel(level, state);
        // Both names are checked, since a level has arrived only once the loading name is cleared
        // too. A failed ASSERT leaves this helper but not the calling test, which goes on with its
        // own checks.
        ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == level && Manager().LoadingLevel().empty(); }, 10))
            << level;
    }
};

} // namespace

TEST_F(Levels, AsyncRequestRaisesLoadingAndExitAtOnceAndLoadedOnArrival) {
    LevelJournal journal;
    Manager().GotoLevelAsync("World", JumpState::newGame);
    // No step has been taken yet, so both events were raised inside the request, loading before
    // exit.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loading:World", "exit:Menu"}));
    EXPECT_EQ(Manager().LoadingLevel(), "World");
    // Between the request and the arrival there is no current level; the target is known from
    // LoadingLevel alone.
    EXPECT_TRUE(Manager().CurrentLevel().empty());
    EXPECT_EQ(LevelControlModule::CurJumpState(), JumpState::newGame);
    ASSERT_TRUE(StepUntil([&] { return journal.lines.size() == 3; }, 10));
    EXPECT_EQ(journal.lines.back(), "loaded:World");
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LevelWorld");
    EXPECT_EQ(Manager().CurrentLevel(), "World");
    EXPECT_TRUE(Manager().LoadingLevel().empty());
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::Game);
}

TEST_F(Levels, ARequestDuringALoadIsRefusedButReplacesTheJumpState) {
    LevelJournal journal;
    Manager().GotoLevelAsync("World", JumpState::newGame);
    // Drops the two lines of the accepted request, so that a line raised by a refused one would
    // show.
    journal.lines.clear();
    // Both calls are refused, the direct load as well as the way back to the menu. The state
    // checked below is still continueGame, so the refused GotoMainScene does not put backMenu in
    // its place.
    Manager().GotoLevel("B1", JumpState::continueGame);
    Manager().GotoMainScene();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(Manager().LoadingLevel(), "World");
    EXPECT_EQ(LevelControlModule::CurJumpState(), JumpState::continueGame);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 10));
    // The refused requests are not queued: World is the one arrival.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loaded:World"}));
}

TEST_F(Levels, ARequestFromALoadedHandlerIsRefused) {
    // Starts as true, so the test also fails if the handler never runs.
    bool accepted = true;
    Delegate<void(const std::string&)> again([&](const std::string&) {
        Manager().GotoLevelAsync("A0", JumpState::jumpLevel);
        accepted = Manager().LoadingLevel() == "A0";
    });
    VeskManager::On_LevelLoadedHandle.Add(again);
    Manager().GotoLevelAsync("World", JumpState::newGame);
    StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 10);
    // The handle outlives this test while the delegate refers to its locals, so it has to be
    // removed before they go out of scope.
    VeskManager::On_LevelLoadedHandle.Remove(again);
    EXPECT_FALSE(accepted);
    // Gives a wrongly accepted "A0" time to replace World before the last check.
    Step(3);
    EXPECT_EQ(Manager().CurrentLevel(), "World");
}

TEST_F(Levels, ADirectRequestLoadsInsideTheCall) {
    LevelJournal journal;
    Manager().GotoLevel("A0", JumpState::jumpLevel);
    // With no step in between, all three events come from the one call, in the same order as for
    // an asynchronous load.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loading:A0", "exit:Menu", "loaded:A0"}));
    EXPECT_EQ(Manager().CurrentLevel(), "A0");
    EXPECT_TRUE(Manager().LoadingLevel().empty());
}

TEST_F(Levels, OnlyRealLevelsShowTheInLevelScreen) {
    struct Case {
        const char* level;
        ScreenName screen;
    };
    for (Case c : {Case{"A0", ScreenName::Game}, Case{"Menu", ScreenName::Menu}, Case{"Warning", ScreenName::Menu}}) {
        SCOPED_TRACE(c.level);
        // "A0" leaves the Game screen up, so without this reset the next case would start from the
        // wrong screen.
        GUIControl::ChangeSceneUI(ScreenName::Menu);
        Arrive(c.level, JumpState::jumpLevel);
        EXPECT_EQ(GUIControl::CurrentSceneName(), c.screen);
    }
}

TEST_F(Levels, ScenesAddedOrNotNamedLevelNeverEndALoad) {
    WriteContent("scenes/Extra.scene.json", R"({"objects": []})");
    Manager().GotoLevelAsync("World", JumpState::newGame);
    // the helpers bypass the load state
    Manager().LoadLevelAdditive("B1");
    // "LevelB1" has the prefix but is added, and "Extra" is added and lacks the prefix as well.
    // Neither may be taken for the arrival of World.
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(Manager().LoadingLevel(), "World");
    EXPECT_TRUE(Manager().CurrentLevel().empty());
    StepUntil([&] { return Manager().CurrentLevel() == "World"; }, 10);
    EXPECT_EQ(Manager().CurrentLevel(), "World");
}

TEST_F(Levels, AReplacingLoadByAHelperWhileIdleIsIgnoredOnArrival) {
    LevelJournal journal;
    // Takes the full scene name and makes no level request. The scene does become active, but with
    // no loading level to match, the arrival raises nothing and "Menu" stays current.
    Manager().GotoScene("LevelB1");
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LevelB1");
    EXPECT_EQ(Manager().CurrentLevel(), "Menu");
}

TEST_F(Levels, ALevelWithoutASceneIsRefusedAndLeavesTheManagerIdle) {
    LevelJournal journal;
    Manager().GotoLevelAsync("Q9", JumpState::jumpLevel);
    EXPECT_TRUE(log.Contains("level \"Q9\" has no scene \"LevelQ9\""));
    // The refusal comes before any event or change of state, so "Menu" has not been exited.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(Manager().LoadingLevel().empty());
    EXPECT_EQ(Manager().CurrentLevel(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LevelMenu");
    // later requests go through
    Arrive("World", JumpState::newGame);
}

TEST_F(Levels, ABrokenLevelFileClearsTheLoadStateWhenItFails) {
    WriteContent("scenes/LevelB5.scene.json", "{ not json");
    Manager().GotoLevelAsync("B5", JumpState::jumpLevel);
    // The scene file exists, so this request is accepted, unlike one for a level without a scene;
    // the failure comes later, while loading.
    EXPECT_EQ(Manager().LoadingLevel(), "B5");
    // If the name stayed set, each later request would be refused as one made during a load.
    ASSERT_TRUE(StepUntil([&] { return Manager().LoadingLevel().empty(); }, 10));
    log.Clear();
    Arrive("World", JumpState::newGame);
}

TEST_F(Levels, BackToTheMenuExitsTwiceShowsTheMainScreenAndRaisesBackMain) {
    Arrive("World", JumpState::newGame);
    LevelJournal journal;
    Manager().GotoMainScene();
    // The first exit still names World. The request for Menu then raises its own exit, which has
    // no level left to name, and the back event comes last.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"exit:World", "loading:Menu", "exit:", "back"}));
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::Menu);
    EXPECT_EQ(LevelControlModule::CurJumpState(), JumpState::backMenu);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 10));
}

TEST_F(Levels, LevelExitDestroysTheLevelRootOnlyWhenAsked) {
    Arrive("World", JumpState::newGame);
    Manager().LevelExit(false);
    // The step gives a delayed destruction time to happen, so finding the root afterwards shows
    // that it was kept.
    Step();
    EXPECT_NE(SceneObject::Find("LevelObject"), nullptr);
    EXPECT_TRUE(Manager().CurrentLevel().empty());
    // The default argument destroys the root, even though the first exit has already cleared the
    // current level.
    Manager().LevelExit();
    Step();
    EXPECT_EQ(SceneObject::Find("LevelObject"), nullptr);
}

TEST_F(Levels, ReloadLevelReloadsTheCurrentLevelToContinue) {
    LevelJournal journal;
    VeskManager::ReloadLevel();
    EXPECT_EQ(journal.lines.front(), "loading:Menu");
    EXPECT_EQ(LevelControlModule::CurJumpState(), JumpState::continueGame);
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 10));
    // with no current level nothing happens
    journal.lines.clear();
    Manager().LevelExit(false);
    journal.lines.clear();
    VeskManager::ReloadLevel();
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(AppTest, LevelNameHelpers) {
    StartMainScene();
    VeskManager& m = Manager();
    EXPECT_EQ(VeskManager::ExchangeLevelName("B2"), "LevelB2");
    struct Case {
        const char* name;
        bool isFull, level, menu;
    };
    // The flag tells which form the name is in. "LevelMenu" read as a short name, or "Menu" read
    // as a full one, matches neither the menu nor the warning, and so counts as a level.
    for (Case c : {Case{"Menu", false, false, true}, Case{"Warning", false, false, false}, Case{"A0", false, true, false},
                   Case{"LevelMenu", false, true, false}, Case{"LevelMenu", true, false, true},
                   Case{"LevelWarning", true, false, false}, Case{"LevelA0", true, true, false}, Case{"Menu", true, true, false}}) {
        EXPECT_EQ(m.CheckIsLevelScene(c.name, c.isFull), c.level) << c.name << " full=" << c.isFull;
        EXPECT_EQ(m.CheckIsMenuScene(c.name, c.isFull), c.menu) << c.name << " full=" << c.isFull;
    }
    EXPECT_EQ(LevelControlModule::ShortSceneName("LevelB1"), "B1");
    // The prefix alone leaves an empty name, while a name without the whole prefix comes back
    // unchanged.
    EXPECT_EQ(LevelControlModule::ShortSceneName("Level"), "");
    EXPECT_EQ(LevelControlModule::ShortSceneName("Levl"), "Levl");
    EXPECT_EQ(LevelControlModule::ShortSceneName("MainScene"), "MainScene");
}

TEST_F(AppTest, ALevelOpenedAloneStartsTheGameThroughTheMainScene) {
    WriteContent("scenes/MainScene.scene.json", MainSceneJson());
    ASSERT_TRUE(SceneManager::LoadScene("LevelWorld"));
    // Loading the level does not create a manager by itself; the following step brings in the main
    // scene and the manager with it.
    EXPECT_EQ(VeskManager::Current(), nullptr);
    Step();
    ASSERT_NE(VeskManager::Current(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "MainScene");
    RunStartup();
    EXPECT_EQ(Manager().CurrentLevel(), "Menu");
}

TEST_F(Levels, AutoJumpMainSceneGoesBackToTheMenuAfterItsDelayAndTheSwitchEffect) {
    Arrive("World", JumpState::newGame);
    SceneObject* o = SceneObject::Create("Jump");
    auto* jump = o->AddComponent<AutoJumpMainScene>();
    jump->delayTime = 1;
    LevelJournal journal;
    // 55 steps stay just short of the delay of 1 s at 60 steps a second. The 80 allowed next make
    // 135, which covers the 120 of delay and effect together.
    Step(55);
    EXPECT_TRUE(journal.lines.empty());
    ASSERT_TRUE(StepUntil([&] { return !journal.lines.empty(); }, 80));  // 1 s delay, 1 s effect
    EXPECT_EQ(journal.lines.front(), "exit:World");
    ASSERT_TRUE(StepUntil([&] { return Manager().CurrentLevel() == "Menu"; }, 10));
}
