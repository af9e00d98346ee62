// The streamed controller and its driver: the restore by jump state and level,
// the clamp, arrival and re-arm, the ray and its notices, a pass, the lock.

#include "StripFixture.h"

#include "game/ui/ViewInputMaskUI.h"

#include "engine/storage/Prefs.h"

using namespace striptest;

// The saved data is the same in each row (position -23.41, one panel passed) and wrapPosY starts
// at 5, so the result tells which source won. Only a jump in LevelWorld keeps the 5.
// closeReloadData takes its count of 2 from reloadPassCount, and allPass gives 3, the number of
// panels, while keeping the saved position.
TEST_F(StripTest, RestoreByJumpStateAndLevel) {
    struct Case {
        const char* name;
        const char* scene;
        JumpState state;
        bool closeReload;
        bool allPass;
        float wrap;
        int pass;
    };
    const Case cases[] = {
        {"continue", "LevelWorld", JumpState::continueGame, false, false, -23.41f, 1},
        {"jump keeps the position written before", "LevelWorld", JumpState::jumpLevel, false, false, 5, 1},
        {"jump in K7 restores", "LevelK7", JumpState::jumpLevel, false, false, -23.41f, 1},
        {"closeReloadData", "LevelWorld", JumpState::continueGame, true, false, -0.01f, 2},
        {"allPass", "LevelWorld", JumpState::continueGame, false, true, -23.41f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world goes first, so that no controller from the row before is still running.
        // The panels list is emptied with it because its entries belonged to that world.
        world.reset();
        MakeWorld();
        panels.clear();
        LoadScene("{\"objects\": []}", c.scene);
        // Cuts off the five letters of "Level": "LevelWorld" is saved under "World" and "LevelK7"
        // under "K7".
        const std::string level = std::string(c.scene).substr(5);
        UserData::UpdateWrapPosY(level, -23.41f);
        UserData::UpdateScenePassCount(level, 1);
        jump = c.state;
        BlackboardData::wrapPosY = 5;
        MakeStrip({0, 0, 0});
        // These fields are set before the first Step, since that is the frame in which the
        // controller restores.
        controller->closeReloadData = c.closeReload;
        controller->reloadItemPosIndex = 1;
        controller->reloadPassCount = 2;
        controller->allPass = c.allPass;
        Step();
        EXPECT_NEAR(BlackboardData::wrapPosY, c.wrap, 1e-5);
        EXPECT_EQ(BlackboardData::passCount(), c.pass);
    }
}

// NaN compares false with every number, so range checks by comparison cannot be relied on to catch
// it. The restore has to replace it with 0 itself, and the log names the key.
TEST_F(StripTest, ANonFiniteSavedPositionReadsAsZero) {
    eng::Prefs::SetFloat("WrapY_World", std::numeric_limits<float>::quiet_NaN());
    jump = JumpState::continueGame;
    MakeStrip({0, 0});
    Step();
    EXPECT_EQ(BlackboardData::wrapPosY, 0);
    EXPECT_TRUE(log.Contains("WrapY_World"));
}

// Moving down the strip makes y smaller, and the limits lie 23.41 apart: 0, -23.41 and -46.82.
// passCount picks the lower one, so with one panel passed a hero at -40 is brought back to -23.41.
// The clamp writes the position back, which is why the hero is moved anew before each check.
TEST_F(StripTest, TheClampHoldsTheAnchorBetweenTheTopAndTheDuePanel) {
    MakeStrip({0, 0, 0});
    Step();
    SetHeroY(-40);
    Step();
    EXPECT_FLOAT_EQ(HeroY(), 0);  // passCount 0: panel 0's limit
    BlackboardData::PassItem(0);
    SetHeroY(-40);
    Step();
    EXPECT_FLOAT_EQ(HeroY(), -23.41f);
    BlackboardData::passCount(9);  // past the end: the last panel's limit
    SetHeroY(-90);
    Step();
    EXPECT_FLOAT_EQ(HeroY(), -46.82f);
    SetHeroY(4);
    Step();
    EXPECT_FLOAT_EQ(HeroY(), 0);  // never above panel 0's top
}

TEST_F(StripTest, ArrivalAtTheDueLimitIsAnnouncedOnceAndReArmedAfterOneUnit) {
    MakeStrip({0, 0, 0});
    std::vector<int> arrivals;
    eng::Delegate<void(int)> h([&](int i) { arrivals.push_back(i); });
    DragManagerInfi::On_BottomItemHandles.Add(h);
    BlackboardData::passCount(1);
    // Saved as well as set, so that panel 1 is still the due one if the first frame restores the
    // count from the saved data.
    UserData::UpdateScenePassCount("World", 1);
    Step();
    SetHeroY(-23.35f);  // within 0.1 of panel 1's limit
    Step(3);
    EXPECT_EQ(arrivals, std::vector<int>{1});
    // 0.51 from the limit is outside the arrival range of 0.1 but short of the one unit that
    // re-arms, so small movements around the limit do not announce it again.
    SetHeroY(-22.9f);  // half a unit away and back: no new arrival
    Step();
    SetHeroY(-23.41f);
    Step();
    EXPECT_EQ(arrivals.size(), 1u);
    SetHeroY(-21);  // a whole unit away re-arms
    Step();
    SetHeroY(-23.41f);
    Step();
    EXPECT_EQ(arrivals, (std::vector<int>{1, 1}));
    // The event is static and the handler refers to a local list, so it must come off before the
    // test returns.
    DragManagerInfi::On_BottomItemHandles.Remove(h);
}

TEST_F(StripTest, TheRaySendsExitBeforeEnterAndTheBottomNoticeEveryRestingFrame) {
    MakeStrip({0, 0});
    std::vector<std::string> seen;
    for (int i = 0; i < 2; ++i) {
        auto* r = On<Recorder>(i);
        r->out = &seen;
        r->tag = std::to_string(i) + ":";
    }
    // a disabled receiver hears nothing
    auto* off = On<Recorder>(0);
    off->out = &seen;
    off->tag = "off:";
    off->SetEnabled(false);
    Step();
    // The hero already rests at panel 0's limit, yet the frame that enters the panel sends no
    // bottom notice. Those begin with the next frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:enter", "0:first-enter"}));
    seen.clear();
    Step(2);  // resting at panel 0's limit: bottom every frame, first-bottom once
    EXPECT_EQ(seen, (std::vector<std::string>{"0:first-bottom", "0:bottom", "0:bottom"}));
    seen.clear();
    // Without this the clamp would hold the hero at 0 and the ray would never reach panel 1. At
    // -20 it is inside that panel but 3.41 short of its limit, so no bottom notice joins the list.
    BlackboardData::passCount(1);
    SetHeroY(-20);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"0:exit", "1:enter", "1:first-enter"}));
}

TEST_F(StripTest, APassAsksForTheLevelDataToBeRecorded) {
    // Static, so that the lambda below can count without capturing anything. It is set to 0 again
    // because it keeps its value if the test runs twice in one process.
    static int records = 0;
    records = 0;
    // Starts from the installed calls and changes one entry, so that the others go on working.
    AppView::Calls calls = AppView::Installed();
    calls.recordLevelData = [] { ++records; };
    AppView::Install(calls);
    MakeStrip({0, 0, 0});
    Step();
    BlackboardData::PassItemWithoutUI(0);  // no item event: nothing recorded
    EXPECT_EQ(records, 0);
    // The call before it moved the count to 1 without the item event, so panel 1 is now due.
    BlackboardData::PassItem(1);
    EXPECT_EQ(records, 1);
}

TEST_F(StripTest, TheLockMasksInputForOneSecondAndUnlockOrDestroyEndsIt) {
    eng::SceneObject* maskRoot = eng::SceneObject::Create("InputMask");
    auto* maskUi = maskRoot->AddComponent<ViewInputMaskUI>();
    eng::SceneObject* mask = eng::SceneObject::Create("Mask", maskRoot);
    mask->SetActive(false);
    maskUi->inputMask = mask;
    MakeStrip({0, 0, 0});
    // With two panels passed the clamp reaches down to panel 2, so it cannot be what holds the
    // hero at panel 1's limit.
    BlackboardData::passCount(2);
    UserData::UpdateScenePassCount("World", 2);
    Step();
    controller->SetLockCurItem(true, 1);
    EXPECT_TRUE(maskUi->IsOpen());
    // One second is 60 frames. The checks at 59 and 61 leave a frame of room on each side.
    // isLockCurItem turns true only when the mask comes off, not when the lock is asked for.
    Step(59);
    EXPECT_TRUE(maskUi->IsOpen());
    EXPECT_FALSE(DragManagerInfi::isLockCurItem);
    Step(2);
    EXPECT_FALSE(maskUi->IsOpen());
    EXPECT_TRUE(DragManagerInfi::isLockCurItem);
    EXPECT_NEAR(HeroY(), -23.41f, 0.01);

    // released within the second: no late lock, no mask left on
    controller->SetLockCurItem(false, 1);
    controller->SetLockCurItem(true, 2);
    Step(30);
    controller->SetLockCurItem(false, 2);
    EXPECT_FALSE(maskUi->IsOpen());
    // Together with the 30 frames before the release this makes 90, well past frame 60, where a
    // wait that was still pending would have set the lock.
    Step(60);
    EXPECT_FALSE(DragManagerInfi::isLockCurItem);
    EXPECT_FALSE(maskUi->IsOpen());

    // a controller destroyed while locking takes its mask with it
    controller->SetLockCurItem(true, 0);
    eng::Destroy(controller->GetObject());
    // Destroy takes effect with the frame, so a step is needed before the mask is checked. The 70
    // frames after it outlast the second the lock would have taken.
    Step();
    EXPECT_FALSE(maskUi->IsOpen());
    Step(70);
    EXPECT_FALSE(DragManagerInfi::isLockCurItem);
}

TEST_F(StripTest, BadStripDataIsLoggedOnceAndSkipped) {
    MakeStrip({});
    Step(3);
    EXPECT_EQ(log.CountContaining("the strip has no panels"), 1);
    world.reset();
    MakeWorld();
    panels.clear();
    LoadScene("{\"objects\": []}", "LevelWorld");
    MakeStrip({0, 0});
    controller->closeReloadData = true;
    // The strip has two panels, so index 7 has no entry. The position falls back to 0 and the
    // message appears once although two frames run.
    controller->reloadItemPosIndex = 7;
    Step(2);
    EXPECT_EQ(BlackboardData::wrapPosY, 0);
    EXPECT_EQ(log.CountContaining("outside itemTopYList"), 1);
    BlackboardData::passCount(1);
    // Brings the last panel into view, as GetNextItem works from the current one.
    SetHeroY(-23.41f);
    Step();
    EXPECT_EQ(controller->GetNextItem(), nullptr);  // the last panel has no next one
    EXPECT_TRUE(log.Contains("is the last"));
    // 0 is also an ordinary height, so only the log tells a bad index from a real answer.
    EXPECT_EQ(controller->GetItemTopY(5), 0);
    EXPECT_TRUE(log.Contains("index不存在"));
}

TEST_F(StripTest, TheDriverRaisesTheSynchronisationOnce) {
    int n = 0;
    eng::Action h([&] { ++n; });
    MainManagerInfi::On_SynchFinishHandles.Add(h);
    MakeStrip({0});
    Step(4);
    EXPECT_EQ(n, 1);
    MainManagerInfi::On_SynchFinishHandles.Remove(h);
}

TEST_F(StripTest, PassToolPassesThePanelInViewWhenItIsDue) {
    BlackboardData::PassTool();  // no controller yet
    EXPECT_TRUE(log.Contains("PassTool: no object tagged"));
    EXPECT_EQ(BlackboardData::passCount(), 0);
    MakeStrip({0, 0, 0});
    Step();
    BlackboardData::PassTool();  // panel 0 in view and due
    EXPECT_EQ(BlackboardData::passCount(), 1);
    // The hero has not moved, so panel 0 is still in view, but passCount is 1 and the call changes
    // nothing.
    BlackboardData::PassTool();  // panel 0 is no longer due
    EXPECT_EQ(BlackboardData::passCount(), 1);
}

TEST_F(StripTest, LowMemoryBelowAHundredMillionFreeBytes) {
    eng::Device::SetFreeMemoryBytesForTests(50'000'000);
    EXPECT_TRUE(StreamerParent::IsLowMemory());
    eng::Device::SetFreeMemoryBytesForTests(200'000'000);
    EXPECT_FALSE(StreamerParent::IsLowMemory());
    // A negative number ends the override, so the real reading is back for whatever runs next.
    eng::Device::SetFreeMemoryBytesForTests(-1);
    EXPECT_GE(eng::Device::FreeMemoryBytes(), 0);  // this machine's /proc/meminfo
}
