/*
 * Checks the life of a screen: held before its start, showing, open, closing and closed, with the
 * hooks, events, motions and triggers that belong to each change. Recording screens write their
 * hooks into the shared journal, and most tests compare the joined journal with the expected
 * order. ManualMotion keeps a show or close animation open until the test finishes it, so a test
 * can act in the middle of a change. Two tests go through GUIControl to see how its list of shown
 * windows follows along.
 */
#include "ScreenTestSupport.h"

#include "engine/scene/World.h"

using namespace eng;
using namespace screentest;

namespace {

class VeskScreenTest : public ScreenTest {
protected:
    // A scene on a fresh object, not started yet, with the per-screen events journalled.
    RecordingScene* FreshScene(const std::string& name = "Screen") {
        SceneObject* o = RectTransform::CreateObject(name, sceneLayer);
        auto* s = o->AddComponent<RecordingScene>();
        // The recording hook writes its line before the matching event is raised, so in the
        // journal "Screen:showing" stands ahead of "event:showing", and so on for the other three.
        s->On_ShowingHandle.Add(Action([] { Journal().push_back("event:showing"); }));
        s->On_ShowedHandle.Add(Action([] { Journal().push_back("event:showed"); }));
        s->On_ClosingHandle.Add(Action([] { Journal().push_back("event:closing"); }));
        s->On_ClosedHandle.Add(Action([] { Journal().push_back("event:closed"); }));
        return s;
    }
};

TEST_F(VeskScreenTest, AShowBeforeStartIsHeldAndPerformedAtStartWithTheLastArguments) {
    RecordingScene* s = FreshScene();
    // The screen has not started, so the request is only stored. A later request overwrites the
    // stored arguments, and the start performs a single show with the last ones, here two.
    s->ShowScreen({Value(1)});
    s->CloseScreen();  // does not cancel the held show
    s->ShowScreen({Value(1), Value(2)});
    EXPECT_TRUE(s->IsReadyShowing());
    EXPECT_FALSE(s->IsOpened());
    EXPECT_TRUE(Journal().empty());
    Step();
    EXPECT_EQ(Joined(Journal()), "Screen:showing(2 args) event:showing Screen:showed event:showed");
    EXPECT_TRUE(s->IsOpened());
    EXPECT_FALSE(s->IsClosed());
    EXPECT_FALSE(s->IsReadyShowing());
}

TEST_F(VeskScreenTest, AnInactiveScreenAskedToShowIsWokenSoThatItStarts) {
    SceneObject* o = RectTransform::CreateObject("Sleeper", sceneLayer);
    // An inactive object would never start, and the held show would wait for ever. OpenScreen
    // therefore has to activate it first.
    o->SetActive(false);
    auto* s = o->AddComponent<RecordingScene>();
    s->OpenScreen();
    Step();
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_TRUE(s->IsOpened());
}

TEST_F(VeskScreenTest, ShowAndCloseRunTheHooksAndEventsInOrder) {
    RecordingScene* s = FreshScene();
    Step();
    s->OpenScreen();
    // Without motions both changes complete inside the calls themselves, so no Step is needed
    // between them.
    s->CloseScreen();
    EXPECT_EQ(Joined(Journal()),
              "Screen:showing(0 args) event:showing Screen:showed event:showed "
              "Screen:closing event:closing Screen:closed event:closed");
    EXPECT_FALSE(s->GetObject()->ActiveSelf());
    EXPECT_TRUE(s->IsClosed());
    Journal().clear();
    s->CloseScreen();  // closed: ignored
    EXPECT_TRUE(Journal().empty());
}

TEST_F(VeskScreenTest, OpenOnceIgnoresAShowOfAnOpenScreenOtherwiseTheShowRunsAgain) {
    for (bool once : {true, false}) {
        Journal().clear();
        RecordingScene* s = FreshScene(once ? "Once" : "Many");
        s->isOpenOnce = once;
        ManualMotion* show = AddMotion(s, true);
        Step();
        s->OpenScreen();
        // Ending the motion makes the screen fully open, which is the state in which isOpenOnce
        // decides about a second show.
        show->Finish();
        Journal().clear();
        s->OpenScreen();
        if (once) {
            EXPECT_TRUE(Journal().empty());
            EXPECT_EQ(show->plays, 1);
        } else {
            // The repeated show starts over with its motion, so "showed" is missing until that
            // motion ends again.
            EXPECT_EQ(Joined(Journal()), "Many:showing(0 args) event:showing");
            EXPECT_EQ(show->plays, 2);
            EXPECT_TRUE(show->playing);
        }
    }
}

TEST_F(VeskScreenTest, TheShowMotionHoldsShowedUntilItEnds) {
    RecordingScene* s = FreshScene();
    ManualMotion* show = AddMotion(s, true);
    Step();
    s->OpenScreen();
    EXPECT_TRUE(show->playing);
    EXPECT_TRUE(show->lastForward);
    EXPECT_EQ(Joined(Journal()), "Screen:showing(0 args) event:showing");
    show->Finish();
    EXPECT_EQ(Joined(Journal()), "Screen:showing(0 args) event:showing Screen:showed event:showed");
    Journal().clear();
    // Finish reports an end even if nothing is playing. The screen must have unhooked itself after
    // the first one, or "showed" would run twice.
    show->Finish();  // a later finish of the same motion is not this screen's business any more
    EXPECT_TRUE(Journal().empty());
}

TEST_F(VeskScreenTest, ClosingDuringTheShowMotionSkipsShowedButRunsTheWholeClose) {
    RecordingScene* s = FreshScene();
    ManualMotion* show = AddMotion(s, true);
    ManualMotion* close = AddMotion(s, false);
    Step();
    s->OpenScreen();
    // Closing stops the show motion and starts the close motion. In between the screen is neither
    // open nor closed, and its object stays active so that the motion can be seen.
    s->CloseScreen();
    EXPECT_FALSE(show->playing);
    EXPECT_TRUE(close->playing);
    EXPECT_FALSE(s->IsOpened());
    EXPECT_FALSE(s->IsClosed());
    EXPECT_TRUE(s->GetObject()->ActiveSelf());
    show->Finish();  // stopped and unhooked: nothing
    close->Finish();
    EXPECT_EQ(Joined(Journal()),
              "Screen:showing(0 args) event:showing Screen:closing event:closing Screen:closed event:closed");
    EXPECT_TRUE(s->IsClosed());
    EXPECT_FALSE(s->GetObject()->ActiveSelf());
}

TEST_F(VeskScreenTest, ShowingDuringTheCloseMotionCancelsTheClose) {
    RecordingScene* s = FreshScene();
    ManualMotion* close = AddMotion(s, false);
    Step();
    s->OpenScreen();
    s->CloseScreen();
    Journal().clear();
    s->OpenScreen();  // closing is not open: accepted
    EXPECT_FALSE(close->playing);
    // A late end of the cancelled motion must not complete the close, which would switch off a
    // screen that has just been opened.
    close->Finish();
    EXPECT_EQ(Joined(Journal()), "Screen:showing(0 args) event:showing Screen:showed event:showed");
    EXPECT_TRUE(s->IsOpened());
    EXPECT_TRUE(s->GetObject()->ActiveSelf());
}

TEST_F(VeskScreenTest, TheBackKeyActsOnlyOnAnOpenScreen) {
    RecordingScene* s = FreshScene();
    Step();
    // Started but not opened yet, so the key has no effect.
    s->BackScreen();
    EXPECT_EQ(s->backs, 0);
    s->OpenScreen();
    s->BackScreen();
    EXPECT_EQ(s->backs, 1);

    // A scene only passes the key to its handler, here a counter, while a window closes itself. On
    // a window already closed the key changes nothing.
    RecordingWindow* w = PlaceWindow("W", ScreenName::Option);
    w->BackScreen();
    EXPECT_TRUE(w->IsClosed());
    w->OpenScreen();
    w->BackScreen();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_FALSE(w->GetObject()->ActiveSelf());
}

TEST_F(VeskScreenTest, AChildTargetIsWhatShowsAndHides) {
    RecordingScene* s = FreshScene();
    SceneObject* content = RectTransform::CreateObject("Content", s->GetObject());
    content->SetActive(false);
    // With a target set, showing and closing switch that child and leave the screen's own object
    // active throughout.
    s->target = content;
    Step();
    s->OpenScreen();
    EXPECT_TRUE(content->ActiveSelf());
    s->CloseScreen();
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_TRUE(s->GetObject()->ActiveSelf());
    // a target destroyed from outside stays missing: nothing else is switched instead
    DestroyImmediate(content);
    // The screen still counts as open although there is nothing left to show.
    s->OpenScreen();
    EXPECT_TRUE(s->IsOpened());
    EXPECT_EQ(s->Target(), nullptr);
}

TEST_F(VeskScreenTest, WindowHooksTurnTheirTriggersOnAndRaiseTheWindowEvents) {
    RecordingWindow* w = PlaceWindow("W", ScreenName::Option);
    ManualMotion* show = AddMotion(w, true);
    // The two arrays run in parallel: the trigger named names[i] goes into slots[i], so both must
    // keep the same order.
    const char* names[] = {"showingTrigger", "showedTrigger", "closingTrigger", "closedTrigger"};
    Ref<TriggerObject>* slots[] = {&w->onShowingTrigger, &w->onShowedTrigger, &w->onClosingTrigger,
                                   &w->onClosedTrigger};
    for (int i = 0; i < 4; ++i) {
        auto* t = SceneObject::Create(names[i])->AddComponent<RecordingTrigger>();
        t->multiTurnOn = true;
        *slots[i] = t;
    }
    auto note = [](const std::string& s) { Journal().push_back(s); };
    // The handlers are kept in variables because the same ones are needed for removal. They refer
    // to a local of this test and the events are static, so they have to be removed before the
    // test returns.
    const VeskWindow::WindowShowingHandle::Handler showing([&](ScreenName n) { note("static:showing " + ScreenNameText(n)); });
    const VeskWindow::WindowClosingHandle::Handler closing([&](ScreenName n) { note("static:closing " + ScreenNameText(n)); });
    const VeskWindow::WindowStateHandle::Handler state(
        [&](ScreenName n, bool isShow) { note("static:state " + ScreenNameText(n) + (isShow ? " shown" : " closed")); });
    VeskWindow::On_WindowShowingHandle.Add(showing);
    VeskWindow::On_WindowClosingHandle.Add(closing);
    VeskWindow::On_WindowStateHandle.Add(state);

    w->OpenScreen();
    show->Finish();
    w->CloseScreen();
    VeskWindow::On_WindowShowingHandle.Remove(showing);
    VeskWindow::On_WindowClosingHandle.Remove(closing);
    VeskWindow::On_WindowStateHandle.Remove(state);
    // Recording notes each hook before it calls the window's own code, so "W:..." leads each
    // group. The trigger then comes before the static event, except for showed, where the state is
    // reported first.
    EXPECT_EQ(Joined(Journal()),
              "W:showing(0 args) showingTrigger:on static:showing Option "
              "W:showed static:state Option shown showedTrigger:on "
              "W:closing closingTrigger:on static:closing Option "
              "W:closed closedTrigger:on static:state Option closed");
}

TEST_F(VeskScreenTest, ClosingAWindowDuringItsShowMotionNeverReportsItShown) {
    RecordingWindow* w = PlaceWindow("W", ScreenName::Option);
    ManualMotion* show = AddMotion(w, true);
    InitManager({}, {{"W", ScreenName::Option}});
    int shownReports = 0;
    // Adds 1 for a report of shown and 0 for one of closed, so the close that does happen leaves
    // the count at 0.
    const VeskWindow::WindowStateHandle::Handler state([&](ScreenName, bool isShow) { shownReports += isShow; });
    VeskWindow::On_WindowStateHandle.Add(state);
    GUIControl::OpenWindow(ScreenName::Option);
    GUIControl::CloseWindow(ScreenName::Option);
    // The motion ends after the window has closed. It must neither report the window as shown nor
    // put it back on the manager's list.
    show->Finish();
    VeskWindow::On_WindowStateHandle.Remove(state);
    EXPECT_EQ(shownReports, 0);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Option));
}

TEST_F(VeskScreenTest, AWindowShownDuringItsCloseMotionStaysListedAndIsReportedShowingAgain) {
    RecordingWindow* w = PlaceWindow("W", ScreenName::Option);
    ManualMotion* close = AddMotion(w, false);
    InitManager({}, {{"W", ScreenName::Option}});
    int showings = 0;
    GUIControl::On_WindowShowingHandle.Add(Action([&] { ++showings; }));
    GUIControl::OpenWindow(ScreenName::Option);
    GUIControl::CloseWindow(ScreenName::Option);
    // While the close motion plays, the manager still lists the window. It leaves the list only
    // when the close completes, which the next OpenWindow prevents.
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Option));
    GUIControl::OpenWindow(ScreenName::Option);
    close->Finish();
    // The handler refers to the local counter, so it has to go before the test ends. Clear drops
    // every handler of this event.
    GUIControl::On_WindowShowingHandle.Clear();
    EXPECT_EQ(showings, 2);
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Option));
    EXPECT_TRUE(w->IsOpened());
}

TEST_F(VeskScreenTest, DepthIsTheSiblingIndexOfACanvasWindowOnly) {
    RecordingWindow* a = PlaceWindow("A", ScreenName::Option);
    RecordingWindow* b = PlaceWindow("B", ScreenName::Chapter);
    EXPECT_EQ(a->Depth(), 0);
    EXPECT_EQ(b->Depth(), 1);
    // Setting the depth reorders the siblings: B moves to index 0 and pushes A to 1.
    b->SetDepth(0);
    EXPECT_EQ(b->Depth(), 0);
    EXPECT_EQ(a->Depth(), 1);

    // Created without a RectTransform as the third child. Its depth reads 0 although its sibling
    // index is 2, and SetDepth leaves it where it is.
    SceneObject* plain = SceneObject::Create("Plain", windowLayer);
    auto* w = plain->AddComponent<VeskWindow>();
    EXPECT_EQ(w->Depth(), 0);
    w->SetDepth(0);
    EXPECT_EQ(plain->GetSiblingIndex(), 2);
}

TEST_F(VeskScreenTest, ADelayedWindowTriggerRunsItsOwnHandleLater) {
    RecordingWindow* w = PlaceWindow("W", ScreenName::Option);
    auto* t = SceneObject::Create("late")->AddComponent<RecordingTrigger>();
    t->turnOnDelay = 0.5f;
    w->onShowingTrigger = t;
    w->OpenScreen();
    // IsTurnOn is true as soon as the trigger is switched, HasTurnOn only once its handle has run
    // after the delay.
    EXPECT_TRUE(t->IsTurnOn());
    EXPECT_FALSE(t->HasTurnOn());
    // 20 frames are about 0.33 s, short of the 0.5 s delay, and the next 20 pass it. The window
    // does not wait for its trigger: "showed" is already in the journal.
    Step(20);
    EXPECT_EQ(Joined(Journal()), "W:showing(0 args) W:showed");
    Step(20);
    EXPECT_TRUE(t->HasTurnOn());
    EXPECT_EQ(Journal().back(), "late:on");
    w->CloseScreen();
    w->OpenScreen();  // an on trigger without multiTurnOn refuses a second switch
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "late:on"), 1);
}

} // namespace
