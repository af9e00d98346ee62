/*
 * Checks the static window and scene manager from its tables to its events. InitManager takes the
 * scene rows and then the window rows; a look-up finds the row, uses a placed object or copies a
 * template under its layer, and caches the result. Opening and closing go through that look-up and
 * keep a list of shown windows, while one scene at a time is current. Recording screens write
 * their steps to a shared journal, and JournalManagerEvents adds the manager's own, so a test
 * compares the whole order as one string. Newly copied windows need a Step before they show.
 */
#include "ScreenTestSupport.h"

#include "engine/device/Device.h"
#include "engine/scene/World.h"

using namespace eng;
using namespace screentest;

namespace {

using Cfg = GUIControl::ScreenCfg;

class GUIControlTest : public ScreenTest {};

TEST_F(GUIControlTest, TableErrorsAreLoggedAndTheFirstRowOfANameStays) {
    WriteScreenTemplate("Windows", "OptionA", "TestRecordingWindow", ScreenName::Option);
    // The None row stands in the scene table and the repeated name in the window table, so both
    // tables are checked in one call.
    InitManager({{"Nothing", ScreenName::None}}, {{"OptionA", ScreenName::Option}, {"OptionB", ScreenName::Option}});
    EXPECT_TRUE(log.Contains("不能设置ScreenName为None!"));
    EXPECT_TRUE(log.Contains("重复注册ScreenName：Option"));
    ASSERT_NE(GUIControl::GetWindowCfg(ScreenName::Option), nullptr);
    EXPECT_EQ(GUIControl::GetWindowCfg(ScreenName::Option)->resourceName, "OptionA");
    EXPECT_EQ(GUIControl::GetSceneCfg(ScreenName::None), nullptr);
    // Only OptionA has a template on disk, so finding a window proves that the first row is the
    // one in use.
    EXPECT_NE(GUIControl::GetWindow(ScreenName::Option), nullptr);
}

TEST_F(GUIControlTest, LookUpFailuresLogTheirMessageAndCacheNothing) {
    // These templates carry no screen component, so they load and can be copied but are of no use
    // as a screen.
    WriteScreenTemplate("Windows", "Bare", "", ScreenName::Photo);
    WriteScreenTemplate("Scenes", "BareScene", "", ScreenName::Menu);
    InitManager({{"BareScene", ScreenName::Menu}}, {{"Missing", ScreenName::Chapter}, {"Bare", ScreenName::Photo}});
    // The common base type lets one table hold window and scene look-ups alike.
    struct Case {
        std::function<VeskScreen*()> lookUp;
        std::string message;
    };
    // The rows cover the ways to fail in turn: no row in the table, a row without a template, and
    // a template without the right component. Chapter has a window row but no scene row, so asking
    // for it as a scene also shows that the two tables are separate.
    const std::vector<Case> cases = {
        {[] { return GUIControl::GetWindow(ScreenName::Option); }, "未找到配置：Option"},
        {[] { return GUIControl::GetScene(ScreenName::Chapter); }, "未找到配置：Chapter"},
        {[] { return GUIControl::GetWindow(ScreenName::Chapter); }, "未找到预制:Windows/Missing"},
        {[] { return GUIControl::GetWindow(ScreenName::Photo); }, "预制未添加VeskWindow脚本!"},
        {[] { return GUIControl::GetScene(ScreenName::Menu); }, "预制未添加VeskScene脚本!"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(c.lookUp(), nullptr) << c.message;
        EXPECT_EQ(log.CountContaining(c.message), 1) << c.message;
        Step();  // a useless copy is gone at the end of the frame
        log.Clear();
        // The second look-up must fail with the same message. A remembered failure would return
        // null without logging.
        EXPECT_EQ(c.lookUp(), nullptr) << c.message;
        EXPECT_EQ(log.CountContaining(c.message), 1) << "not cached: " << c.message;
    }
    Step();
    // Copies were made for the templates without a component, and none of them may stay behind
    // under the layers.
    EXPECT_EQ(windowLayer->ChildCount(), 0u);
    EXPECT_EQ(sceneLayer->ChildCount(), 0u);
}

TEST_F(GUIControlTest, BeforeInitEveryLookUpFails) {
    EXPECT_EQ(GUIControl::GetWindow(ScreenName::Option), nullptr);
    EXPECT_TRUE(log.Contains("未找到配置：Option"));
    // An open without a table must end quietly and must not put the name on the list.
    GUIControl::OpenWindow(ScreenName::Option);
    EXPECT_TRUE(GUIControl::CurrentWindowList().empty());
}

TEST_F(GUIControlTest, ATemplateIsCopiedUnderItsLayerStretchedAndCached) {
    WriteScreenTemplate("Windows", "OptionWindow", "TestRecordingWindow", ScreenName::Option);
    InitManager({}, {{"OptionWindow", ScreenName::Option}});
    VeskWindow* w = GUIControl::GetWindow(ScreenName::Option);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetObject()->GetParent(), windowLayer);
    auto* rt = dynamic_cast<RectTransform*>(w->GetTransform());
    ASSERT_NE(rt, nullptr);
    // Zero offsets make the copy fill its layer, which gives the 1080 x 1920 below.
    EXPECT_EQ(rt->OffsetMin(), Vector2(0));
    EXPECT_EQ(rt->OffsetMax(), Vector2(0));
    EXPECT_EQ(rt->Size(), Vector2(1080, 1920));
    // The second look-up returns the same window, and the single child shows that no further copy
    // was made.
    EXPECT_EQ(GUIControl::GetWindow(ScreenName::Option), w);
    EXPECT_EQ(windowLayer->ChildCount(), 1u);
    // A look-up alone creates the window but does not open it.
    EXPECT_FALSE(w->IsOpened());
}

TEST_F(GUIControlTest, APlacedWindowIsUsedResetAndPutLastButActivatedOnlyWhenShown) {
    RecordingWindow* placed = PlaceWindow("ChapterWindow", ScreenName::Chapter);
    // A sibling placed after the window makes the reordering visible: the window has to go from
    // index 0 to 1.
    SceneObject* other = RectTransform::CreateObject("Other", windowLayer);
    auto* rt = dynamic_cast<RectTransform*>(placed->GetTransform());
    rt->SetAnchors({0, 0}, {1, 1});
    // An offset of 10 gives the look-up something to reset to zero.
    rt->SetOffsetMin({10, 10});
    InitManager({}, {{"ChapterWindow", ScreenName::Chapter}});

    GUIControl::CloseWindow(ScreenName::Chapter);  // looks it up; nothing to close
    EXPECT_FALSE(placed->GetObject()->ActiveSelf());
    EXPECT_EQ(placed->GetObject()->GetSiblingIndex(), 1);
    EXPECT_EQ(other->GetSiblingIndex(), 0);
    EXPECT_EQ(rt->OffsetMin(), Vector2(0));
    // The window was never open, so closing it raises no closing events even though the look-up
    // has switched its object off.
    EXPECT_TRUE(Journal().empty());

    GUIControl::OpenWindow(ScreenName::Chapter);
    EXPECT_TRUE(placed->GetObject()->ActiveSelf());
    EXPECT_TRUE(placed->IsOpened());
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Chapter));
}

TEST_F(GUIControlTest, AWindowCreatedAndOpenedInOneFrameShowsWhenItStartsWithItsArguments) {
    WriteScreenTemplate("Windows", "PhotoWindow", "TestRecordingWindow", ScreenName::Photo);
    InitManager({}, {{"PhotoWindow", ScreenName::Photo}});
    GUIControl::OpenWindow(ScreenName::Photo, false, {Value(3), Value("x")});
    // The window already exists from the call above, so this look-up gets it from the cache.
    auto* w = dynamic_cast<RecordingWindow*>(GUIControl::GetWindow(ScreenName::Photo));
    ASSERT_NE(w, nullptr);
    // The copy has not started in this frame, so the show is put off. Until then the window is
    // neither open nor on the list, and its arguments have to be kept.
    EXPECT_FALSE(w->IsOpened());
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Photo));
    Step();
    EXPECT_TRUE(w->IsOpened());
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Photo));
    ASSERT_EQ(w->lastArgs.size(), 2u);
    EXPECT_EQ(w->lastArgs[0], Value(3));
}

TEST_F(GUIControlTest, ACachedScreenDestroyedFromOutsideIsLookedUpAfresh) {
    WriteScreenTemplate("Windows", "OptionWindow", "TestRecordingWindow", ScreenName::Option);
    InitManager({}, {{"OptionWindow", ScreenName::Option}});
    VeskWindow* first = GUIControl::GetWindow(ScreenName::Option);
    ASSERT_NE(first, nullptr);
    const Ref<VeskWindow> firstRef(first);
    // Destroy takes effect at the end of the frame, so the object is still a child of the layer
    // when the next look-up searches there.
    Destroy(first->GetObject());
    // destroyed this frame: neither the cache nor the object under the layer counts
    VeskWindow* second = GUIControl::GetWindow(ScreenName::Option);
    ASSERT_NE(second, nullptr);
    // Both objects still exist at this point, so different pointers really mean different windows.
    EXPECT_NE(second, first);
    Step();
    EXPECT_FALSE(firstRef.IsAlive());
    // This time the window is gone at once. Opening has to make a third copy, which shows after
    // the next step.
    DestroyImmediate(second->GetObject());
    GUIControl::OpenWindow(ScreenName::Option);
    Step();
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Option));
    ASSERT_NE(GUIControl::CurrentWindow(), nullptr);
    EXPECT_TRUE(GUIControl::CurrentWindow()->IsOpened());
}

TEST_F(GUIControlTest, AShownWindowDestroyedFromOutsideLeavesTheListWhenNextLookedUp) {
    WriteScreenTemplate("Windows", "OptionWindow", "TestRecordingWindow", ScreenName::Option);
    PlaceWindow("A", ScreenName::Chapter);
    InitManager({}, {{"OptionWindow", ScreenName::Option}, {"A", ScreenName::Chapter}});
    GUIControl::OpenWindow(ScreenName::Chapter);
    GUIControl::OpenWindow(ScreenName::Option);
    Step();
    ASSERT_EQ(GUIControl::CurrentWindowName(), ScreenName::Option);
    DestroyImmediate(GUIControl::GetWindow(ScreenName::Option)->GetObject());
    // The recording starts only after the window was destroyed, so the journal holds just what the
    // next look-up causes.
    JournalManagerEvents();
    Journal().clear();
    // The look-up finds the cached window dead, takes its name off the list, which raises one
    // change event, and makes a new copy. Chapter is then the last name left.
    VeskWindow* fresh = GUIControl::GetWindow(ScreenName::Option);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Joined(Journal()), "manager:change");
    EXPECT_EQ(GUIControl::CurrentWindowName(), ScreenName::Chapter);
    // Had the old name stayed on the list, this would count as shown and be closed.
    GUIControl::OpenOrCloseWindow(ScreenName::Option);  // opens again rather than closing a ghost
    Step();
    EXPECT_TRUE(fresh->IsOpened());
    EXPECT_EQ(GUIControl::CurrentWindowName(), ScreenName::Option);
    // The children are A and the new copy.
    EXPECT_EQ(windowLayer->ChildCount(), 2u);
}

TEST_F(GUIControlTest, ChangeSceneUIClosesTheOldSceneShowsTheNewAndTellsOnce) {
    RecordingScene* menu = PlaceScene("MenuScene", ScreenName::Menu);
    RecordingScene* game = PlaceScene("GameScene", ScreenName::Game);
    // Credit has a row but no template, for the change to a scene that cannot be made.
    InitManager({{"MenuScene", ScreenName::Menu}, {"GameScene", ScreenName::Game}, {"Gone", ScreenName::Credit}}, {});
    JournalManagerEvents();
    ScreenName seenWhileClosing = ScreenName::None;
    // The hook records which scene is current while the old one closes. It sees Game, so the name
    // changes before the closing starts.
    menu->On_ClosingHandle.Add(Action([&] { seenWhileClosing = GUIControl::CurrentSceneName(); }));

    GUIControl::ChangeSceneUI(ScreenName::Menu);
    GUIControl::ChangeSceneUI(ScreenName::Menu);  // already current: nothing
    EXPECT_EQ(Joined(Journal()), "MenuScene:showing(0 args) MenuScene:showed manager:scene None->Menu");
    EXPECT_EQ(GUIControl::CurrentScene(), menu);

    Journal().clear();
    GUIControl::ChangeSceneUI(ScreenName::Game, {Value(1)});
    // The old scene is closed completely before the new one shows, and the manager's event comes
    // last, when both are done.
    EXPECT_EQ(Joined(Journal()),
              "MenuScene:closing MenuScene:closed GameScene:showing(1 args) GameScene:showed manager:scene Menu->Game");
    EXPECT_EQ(seenWhileClosing, ScreenName::Game);
    EXPECT_FALSE(menu->GetObject()->ActiveSelf());
    EXPECT_TRUE(game->IsOpened());

    Journal().clear();
    GUIControl::ChangeSceneUI(ScreenName::Credit);  // no template: the event still comes
    // The old scene still closes and the name becomes Credit, so the name can be set while
    // CurrentScene is null.
    EXPECT_EQ(Joined(Journal()), "GameScene:closing GameScene:closed manager:scene Game->Credit");
    EXPECT_EQ(GUIControl::CurrentScene(), nullptr);

    // Game is shown again so that the change to None has a scene to close.
    GUIControl::ChangeSceneUI(ScreenName::Game);
    Journal().clear();
    GUIControl::ChangeSceneUI(ScreenName::None);
    EXPECT_EQ(Joined(Journal()), "GameScene:closing GameScene:closed manager:scene Game->None");
    EXPECT_EQ(GUIControl::CurrentSceneName(), ScreenName::None);
}

TEST_F(GUIControlTest, WindowEventsFollowTheShownList) {
    RecordingWindow* a = PlaceWindow("A", ScreenName::Chapter);
    RecordingWindow* b = PlaceWindow("B", ScreenName::Option);
    InitManager({}, {{"A", ScreenName::Chapter}, {"B", ScreenName::Option}});
    JournalManagerEvents();

    // None and an empty list are accepted as nothing to do, without an event.
    GUIControl::OpenWindow(ScreenName::None);
    GUIControl::CloseWindow(ScreenName::None);
    GUIControl::CloseCurrentWindow();
    EXPECT_TRUE(Journal().empty());

    GUIControl::OpenWindow(ScreenName::Chapter);
    // The list changes before the manager's showing event goes out, so a listener to that event
    // already finds the window listed. The window's own showed step comes last.
    EXPECT_EQ(Joined(Journal()), "A:showing(0 args) manager:change manager:showing A:showed");
    GUIControl::OpenWindow(ScreenName::Option);
    EXPECT_EQ(GUIControl::CurrentWindowName(), ScreenName::Option);
    EXPECT_EQ(GUIControl::CurrentWindow(), b);
    EXPECT_EQ(GUIControl::CurrentWindowList(), (std::vector<ScreenName>{ScreenName::Chapter, ScreenName::Option}));

    Journal().clear();
    GUIControl::OpenWindow(ScreenName::Chapter);  // open once: ignored, the list keeps its order
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(GUIControl::CurrentWindowList(), (std::vector<ScreenName>{ScreenName::Chapter, ScreenName::Option}));

    GUIControl::CloseCurrentWindow();
    // Closing runs the other way round: the name leaves the list only after the window has closed,
    // so the change event comes last.
    EXPECT_EQ(Joined(Journal()), "B:closing manager:closing B:closed manager:change");
    EXPECT_EQ(GUIControl::CurrentWindow(), a);

    Journal().clear();
    // The window is shown, so the first call closes it and the second opens it again.
    GUIControl::OpenOrCloseWindow(ScreenName::Chapter);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Chapter));
    EXPECT_EQ(GUIControl::CurrentWindowName(), ScreenName::None);
    EXPECT_EQ(GUIControl::CurrentWindow(), nullptr);
    GUIControl::OpenOrCloseWindow(ScreenName::Chapter);
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Chapter));

    // Chapter is the current window at this point. It closes first, which leaves Option alone on
    // the list.
    GUIControl::OpenWindow(ScreenName::Option, true, {});  // closes the current one first
    EXPECT_EQ(GUIControl::CurrentWindowList(), (std::vector<ScreenName>{ScreenName::Option}));
}

TEST_F(GUIControlTest, AClosingWindowStaysListedUntilItsCloseMotionEnds) {
    RecordingWindow* a = PlaceWindow("A", ScreenName::Chapter);
    // The close motion runs until the test calls Finish, which keeps the window between closing
    // and closed.
    ManualMotion* closeA = AddMotion(a, false);
    InitManager({}, {{"A", ScreenName::Chapter}});
    JournalManagerEvents();
    GUIControl::OpenWindow(ScreenName::Chapter);
    Journal().clear();
    GUIControl::CloseWindow(ScreenName::Chapter);
    // During the motion the window still counts as shown and is still the current one.
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Chapter));
    EXPECT_EQ(GUIControl::CurrentWindowName(), ScreenName::Chapter);
    // A second close during the motion must not repeat the closing events or cut the motion short.
    GUIControl::CloseWindow(ScreenName::Chapter);  // already closing
    EXPECT_EQ(Joined(Journal()), "A:closing manager:closing");
    // Finish completes the close within the call; no step is needed before the list changes.
    closeA->Finish();
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Chapter));
    EXPECT_EQ(Joined(Journal()), "A:closing manager:closing A:closed manager:change");
}

TEST_F(GUIControlTest, CloseAllWindowsClosesTheListAsItWasOldestFirst) {
    RecordingWindow* a = PlaceWindow("A", ScreenName::Chapter);
    PlaceWindow("B", ScreenName::Option);
    PlaceWindow("C", ScreenName::Display);
    InitManager({}, {{"A", ScreenName::Chapter}, {"B", ScreenName::Option}, {"C", ScreenName::Display}});
    for (ScreenName n : {ScreenName::Chapter, ScreenName::Option}) GUIControl::OpenWindow(n);
    // a closing hook that opens another window does not get it closed too
    a->On_ClosingHandle.Add(Action([] { GUIControl::OpenWindow(ScreenName::Display); }));
    Journal().clear();
    // The hook opens Display while Chapter is closing. Only the names listed at the start are
    // closed, here Chapter and Option, so Display stays open and is the only one left.
    GUIControl::CloseAllWindows();
    std::vector<std::string> closings;
    // Only the closing lines matter here. The manager's own closing lines would match as well, but
    // this test does not record them.
    for (const std::string& l : Journal())
        if (l.ends_with(":closing")) closings.push_back(l);
    EXPECT_EQ(Joined(closings), "A:closing B:closing");
    EXPECT_EQ(GUIControl::CurrentWindowList(), (std::vector<ScreenName>{ScreenName::Display}));
}

TEST_F(GUIControlTest, AWindowShownAgainWhileNotLastStaysWhereItIs) {
    RecordingWindow* a = PlaceWindow("A", ScreenName::Chapter);
    // Without this flag set to false, a second open of a shown window would be ignored, as the
    // test of window events shows.
    a->isOpenOnce = false;
    PlaceWindow("B", ScreenName::Option);
    InitManager({}, {{"A", ScreenName::Chapter}, {"B", ScreenName::Option}});
    GUIControl::OpenWindow(ScreenName::Chapter);
    GUIControl::OpenWindow(ScreenName::Option);
    JournalManagerEvents();
    Journal().clear();
    GUIControl::OpenWindow(ScreenName::Chapter);
    // The show runs in full with all its events, but the list keeps its order and Option stays the
    // current window.
    EXPECT_EQ(Joined(Journal()), "A:showing(0 args) manager:change manager:showing A:showed");
    EXPECT_EQ(GUIControl::CurrentWindowName(), ScreenName::Option);
    EXPECT_EQ(GUIControl::CurrentWindowList(), (std::vector<ScreenName>{ScreenName::Chapter, ScreenName::Option}));
}

TEST_F(GUIControlTest, LowMemoryDropsOnlyIdleScreens) {
    RecordingScene* menu = PlaceScene("MenuScene", ScreenName::Menu);
    RecordingScene* game = PlaceScene("GameScene", ScreenName::Game);
    RecordingWindow* shown = PlaceWindow("Shown", ScreenName::Chapter);
    RecordingWindow* closing = PlaceWindow("Closing", ScreenName::Option);
    RecordingWindow* idle = PlaceWindow("Idle", ScreenName::Display);
    ManualMotion* closeMotion = AddMotion(closing, false);
    WriteScreenTemplate("Windows", "Waiting", "TestRecordingWindow", ScreenName::Photo);
    InitManager({{"MenuScene", ScreenName::Menu}, {"GameScene", ScreenName::Game}},
                {{"Shown", ScreenName::Chapter}, {"Closing", ScreenName::Option}, {"Idle", ScreenName::Display},
                 {"Waiting", ScreenName::Photo}});
    GUIControl::ChangeSceneUI(ScreenName::Menu);
    // Changing to Game closes Menu, which leaves it cached but idle.
    GUIControl::ChangeSceneUI(ScreenName::Game);
    GUIControl::OpenWindow(ScreenName::Chapter);
    GUIControl::OpenWindow(ScreenName::Option);
    GUIControl::CloseWindow(ScreenName::Option);  // its close motion runs
    // The look-up puts Display into the cache without opening it, so it is idle too.
    GUIControl::GetWindow(ScreenName::Display);
    GUIControl::OpenWindow(ScreenName::Photo);  // created this frame: its show waits for its start
    // References that can tell whether their object still lives are needed here, since a plain
    // pointer to a dropped screen could not be checked.
    const Ref<VeskWindow> waiting(GUIControl::GetWindow(ScreenName::Photo));
    const Ref<RecordingScene> menuRef(menu), gameRef(game);
    const Ref<RecordingWindow> shownRef(shown), closingRef(closing), idleRef(idle);

    Device::RaiseLowMemory();
    // The step lets dropped objects really go and gives the waiting window its start.
    Step();
    EXPECT_FALSE(menuRef.IsAlive());
    EXPECT_FALSE(idleRef.IsAlive());
    EXPECT_TRUE(gameRef.IsAlive());
    EXPECT_TRUE(shownRef.IsAlive());
    EXPECT_TRUE(closingRef.IsAlive());
    // The waiting window is neither open nor listed when memory runs low, yet it has to be spared
    // because its show is still to come.
    ASSERT_TRUE(waiting.IsAlive());
    EXPECT_TRUE(waiting->IsOpened());

    // The window that was closing survived, so its motion can still end and complete the close.
    closeMotion->Finish();
    EXPECT_FALSE(closing->IsOpened());
    // dropped screens are looked up afresh: no placed object is left, and no template exists
    EXPECT_EQ(GUIControl::GetScene(ScreenName::Menu), nullptr);
    EXPECT_TRUE(log.Contains("未找到预制:Scenes/MenuScene"));
}

} // namespace
