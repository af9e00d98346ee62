// Receivers: first-time and per-visit notices, the enter delay, the kinds, and
// the references a level may lack.

#include "StripFixture.h"

#include "game/core/AppView.h"
#include "game/core/BaseObjControl.h"
#include "game/level/BottomOutReceiver.h"
#include "game/level/SceneDragInput.h"
#include "game/level/ActiveReciver.h"
#include "game/level/AutoUnlockReceiver.h"
#include "game/level/CamIntervalReciver.h"
#include "game/level/DelayedEggsReciver.h"
#include "game/level/FingerMoveReciver.h"
#include "game/level/FinishMission.h"
#include "game/level/SelfIntoReceiver.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

using namespace striptest;

// Registers the fixture's Recorder with its base class BaseEventReceiver under a name of its own
// for the tests.
ENG_REGISTER(Recorder) { eng::Reg<Recorder, BaseEventReceiver>("LevelTest.Recorder"); }

namespace {

// Allows repeated TurnOn and TurnOff, so ons and offs count the calls that arrive. The looping egg
// test needs this: its count reaches 2 with no TurnOff in between.
class Counting : public CountingTrigger {
public:
    Counting() { multiTurnOn = multiTurnOff = true; }
};

} // namespace

// The second Enter is dropped because the receiver is already entered. After the Exit, a new Enter
// gives the plain notice, but the first-enter one stays a single event.
TEST_F(StripTest, EnterEnterExitEnter) {
    std::vector<std::string> seen;
    auto* r = eng::SceneObject::Create("r")->AddComponent<Recorder>();
    r->out = &seen;
    r->SetObserved(eng::SceneObject::Create("layout")->AddComponent<WrapContentPropertyInfi>());
    r->Enter();
    r->Enter();
    r->Exit();
    r->Enter();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "first-enter", "exit", "enter"}));
}

// Enter sets isEnter at once, while its notices wait for enterDelayTime. The Exit in between
// reports immediately and does not cancel the wait, so exit comes before enter in the record.
TEST_F(StripTest, TheEnterDelayAndAnExitBeforeIt) {
    std::vector<std::string> seen;
    auto* r = eng::SceneObject::Create("r")->AddComponent<Recorder>();
    r->out = &seen;
    r->enterDelayTime = 1;
    int list = 0;
    EventDelegate::Add(r->onEnterHandles, EventDelegate(EventDelegate::Callback([&] { ++list; })));
    r->Enter();
    EXPECT_TRUE(r->isEnter);
    EXPECT_TRUE(seen.empty());
    r->Exit();  // not filtered, and the pending enter still runs
    // One second is 60 frames; one more makes sure the delayed part has run.
    Step(61);
    EXPECT_EQ(seen, (std::vector<std::string>{"exit", "enter", "first-enter"}));
    EXPECT_EQ(list, 1);
    EXPECT_EQ(log.CountContaining("没有setobserved"), 1);  // logged once, and it went on
}

// A panel is due when its index equals the pass count. At count 0 that is panel 0, so panel 1's
// receiver changes nothing until panel 0 has been finished.
TEST_F(StripTest, AutoUnlockPassesOnlyTheDuePanelAndFinishMissionOnce) {
    MakeStrip({0, 0, 0});
    auto* a = On<AutoUnlockReceiver>(1);
    a->streamerParent = panels[1]->GetComponent<StreamerParent>();
    a->OnFirstBottom(nullptr);  // panel 1 is not due
    EXPECT_EQ(BlackboardData::passCount(), 0);
    auto* f = panels[0]->AddComponent<FinishMission>();
    f->OnceFinish();  // no streamerParent: warned, nothing passed, and spent
    EXPECT_TRUE(log.Contains("FinishMission on"));
    f->streamerParent = panels[0]->GetComponent<StreamerParent>();
    // The first call used up the single chance, although it passed nothing, so the reference set
    // just now does not help.
    f->OnceFinish();
    EXPECT_EQ(BlackboardData::passCount(), 0);
    // Finished has no such limit. The first call passes panel 0 and raises the count to 1; at the
    // second, panel 0 is no longer due.
    f->Finished();
    f->Finished();
    EXPECT_EQ(BlackboardData::passCount(), 1);
    a->OnFirstBottom(nullptr);
    EXPECT_EQ(BlackboardData::passCount(), 2);
    // Panel 2 would be due at count 2, but without a streamerParent the receiver can only warn.
    auto* lonely = On<AutoUnlockReceiver>(2);
    lonely->OnFirstBottom(nullptr);
    EXPECT_TRUE(log.Contains("AutoUnlockReceiver on"));
    EXPECT_EQ(BlackboardData::passCount(), 2);
}

// Eight seconds are 480 frames: the egg is still off after 478 and on after 482.
TEST_F(StripTest, EggsAfterEightSecondsAndAgainAfterTheirShowWhenLooping) {
    auto* egg = eng::SceneObject::Create("egg")->AddComponent<Counting>();
    auto* r = eng::SceneObject::Create("r")->AddComponent<DelayedEggsReciver>();
    r->eggsTrigger = egg;
    r->loop = true;
    Step();
    r->Enter();
    Step(60 * 8 - 2);
    EXPECT_EQ(egg->ons, 0);
    Step(4);
    EXPECT_EQ(egg->ons, 1);
    // These 600 frames exceed another full wait, so a loop that did not wait for the show would
    // have turned the egg on again.
    Step(60 * 10);
    EXPECT_EQ(egg->ons, 1);  // waits for the show to end
    // The end of the show starts the next eight-second wait.
    r->OnCompleteEggs();
    Step(60 * 8 + 4);
    EXPECT_EQ(egg->ons, 2);
    // Leaving the panel turns the egg off.
    r->Exit();
    EXPECT_EQ(egg->offs, 1);
    r->eggsTrigger = nullptr;
    r->Enter();
    r->Exit();  // an absent egg is skipped with one warning
    EXPECT_EQ(log.CountContaining("no eggsTrigger"), 1);
}

// A receiver finds its place in the layout through its own object, and the stray one is in no
// list. Both Init calls warn, and the updates that follow leave the trigger alone.
TEST_F(StripTest, ReceiversOffTheLayoutListStayIdle) {
    MakeStrip({0, 0});
    auto* t = eng::SceneObject::Create("t")->AddComponent<Counting>();
    eng::SceneObject* stray = eng::SceneObject::Create("stray");
    auto* cam = stray->AddComponent<CamIntervalReciver>();
    cam->trigger = t;
    cam->SetObserved(holder);
    cam->Init();
    auto* into = stray->AddComponent<SelfIntoReceiver>();
    into->SetObserved(holder);
    into->intoTriggers = {t};
    into->Init();
    cam->OnUpdate();
    into->OnUpdate();
    EXPECT_EQ(t->ons + t->offs, 0);
    EXPECT_EQ(log.CountContaining("is not a panel of the observed layout"), 2);
    // on a panel root the band works: on inside it, off outside
    auto* onPanel = On<CamIntervalReciver>(0);
    onPanel->trigger = t;
    onPanel->SetObserved(holder);
    onPanel->maxBorderAtItemHight = 0;
    onPanel->Init();
    onPanel->OnUpdate();  // layout at 0: -min = 0 <= 0 <= -max = 0.3
    EXPECT_EQ(t->ons, 1);
}

// The object starts hidden, so its state after Enter and after Exit is the receiver's doing.
TEST_F(StripTest, ActiveReciverShowsItsObjectWhileVisited) {
    eng::SceneObject* kite = eng::SceneObject::Create("kite");
    kite->SetActive(false);
    auto* r = eng::SceneObject::Create("r")->AddComponent<ActiveReciver>();
    r->activedObj = kite;
    r->SetObserved(eng::SceneObject::Create("l")->AddComponent<WrapContentPropertyInfi>());
    r->Enter();
    EXPECT_TRUE(kite->ActiveSelf());
    r->Exit();
    EXPECT_FALSE(kite->ActiveSelf());
}

TEST_F(StripTest, AFingerMoveReceiverDestroyedAfterAJumpLeavesNoSubscription) {
    // The event outlives single tests and may already have handlers, so the final count is
    // compared with this one and not with 0.
    const size_t before = AppView::On_LevelLoadingHandle.Count();
    auto* t = eng::SceneObject::Create("t")->AddComponent<Counting>();
    auto* r = eng::SceneObject::Create("r")->AddComponent<FingerMoveReciver>();
    r->OnFingerMoveTrigger = t;
    // No strip is made in this test, so the fallback layout is there for when holder is null.
    r->SetObserved(holder ? holder : eng::SceneObject::Create("l")->AddComponent<WrapContentPropertyInfi>());
    r->Enter();
    SceneDragInput::On_DragBeginHandle.Raise();
    EXPECT_EQ(t->ons, 1);
    AppView::On_LevelLoadingHandle.Raise("B0");  // OnJumpChapter: the drag events end
    // The jump has ended the drag subscription, so this raise must not reach the trigger.
    SceneDragInput::On_DragBeginHandle.Raise();
    EXPECT_EQ(t->ons, 1);
    // The destruction has to be complete before the next raise; a deferred one would leave the
    // receiver alive until a step.
    eng::DestroyImmediate(r->GetObject());
    // no handler of the destroyed receiver is left on the level-loading event
    AppView::On_LevelLoadingHandle.Raise("C0");
    EXPECT_EQ(AppView::On_LevelLoadingHandle.Count(), before);
}

namespace {

// Records the values it is sent, so the test can check their number and order as well as the last
// one.
class ValueControl : public BaseObjControl {
public:
    std::vector<float> values;
    void SetInterValue(float v) override { values.push_back(v); }
};

} // namespace

// The first Bottom call stores the view's height as the reference and sends 0. Later calls send
// the rise divided by mouseMoveCondition, by default 20: a rise of 10 gives 0.5, 20 gives 1 and -4
// gives -0.2, so the value is not clamped.
TEST_F(StripTest, BottomOutDrivesItsControlByTheViewsRiseAndRefusesWhatItLacks) {
    eng::SceneObject* drag = eng::SceneObject::Create("WrapDrag");
    // The receiver is given no SceneDragInput; it has to find the one on this tagged object.
    drag->SetTag("WrapDrag");
    auto* input = drag->AddComponent<SceneDragInput>();
    eng::SceneObject* view = eng::SceneObject::Create("view");
    auto* control = eng::SceneObject::Create("control")->AddComponent<ValueControl>();
    auto* r = eng::SceneObject::Create("r")->AddComponent<BottomOutReceiver>();
    r->controller = control;
    Step();
    r->SetObserved(eng::SceneObject::Create("l")->AddComponent<WrapContentPropertyInfi>());
    r->Bottom(view->GetTransform());
    view->GetTransform()->SetPosition({0, 10, 0});
    r->Bottom(view->GetTransform());
    view->GetTransform()->SetPosition({0, 20, 0});
    r->Bottom(view->GetTransform());
    view->GetTransform()->SetPosition({0, -4, 0});
    r->Bottom(view->GetTransform());
    EXPECT_EQ(control->values, (std::vector<float>{0, 0.5f, 1, -0.2f}));
    // Reaching the bottom also turns off the red line and pulling on the input.
    EXPECT_FALSE(input->GetIsShowRedLine());
    EXPECT_FALSE(input->canPull);
    r->mouseMoveCondition = 0;  // no division by zero: warned once, nothing sent
    r->Bottom(view->GetTransform());
    r->Bottom(view->GetTransform());
    // Still the four values from before: the two calls with a zero condition sent nothing.
    EXPECT_EQ(control->values.size(), 4u);
    EXPECT_EQ(log.CountContaining("mouseMoveCondition is 0"), 1);
    auto* streamed = eng::SceneObject::Create("s")->AddComponent<BottomOutReceiver>();
    // The input is gone after the next step, so this receiver reaches Bottom without one and must
    // warn instead of using it.
    eng::Destroy(drag);
    Step();
    streamed->controller = control;
    streamed->Bottom(view->GetTransform());
    EXPECT_TRUE(log.Contains("no SceneDragInput"));
}
