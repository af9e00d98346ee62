// The ready-made drag areas, the click area over a forced strip drag, the pull
// indicator and the touch marker.

#include "tests/game/input/InputFixture.h"

#include "game/core/AppView.h"
#include "game/effects/CameraAdaption.h"
#include "game/level/scripting/TriggerObject.h"
#include "game/tween/TweenColor.h"
#include "game/tween/TweenPosition.h"
#include "game/ui/ClickArea.h"
#include "game/ui/DragAreaClamp.h"
#include "game/ui/DragAreaDisTrigger.h"
#include "game/ui/DragAreaMove.h"
#include "game/ui/DragAreaVertical.h"
#include "game/ui/DragCut.h"
#include "game/ui/EnforceSceneDrag.h"
#include "game/ui/PullUI.h"
#include "game/ui/TouchEffect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

// Counts how often it is turned on and off. The base handlers run first, so the inherited isTurnOn
// that the tests read is kept up by the base class and not by this counter.
class CountTrigger : public TriggerObject {
public:
    int ons = 0, offs = 0;
    CountTrigger() { multiTurnOn = multiTurnOff = true; }
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        ++ons;
    }
    void TurnOffHandle() override {
        TriggerObject::TurnOffHandle();
        ++offs;
    }
};

class DragAreas : public inputtest::InputTest {
protected:
    template <class T>
    T* Area(Vector3 at = {0, -3, 0}) { return BoxWith<T>("Area", at, {4, 2}); }
    // Down at `from`, the drag begins 1 unit up, then `frames` frames to `to`, then up.
    void Flick(Vector2 from, Vector2 to, int frames) {
        // The first move only gets the drag going. The rest is split evenly: from (0, -3) to (0,
        // 1) in 12 frames, the drag begins at (0, -2) and then climbs 3 units at 0.25 a frame. The
        // last step lands exactly on `to`, so the release adds no jump of its own.
        Down(Screen(from));
        Move(Screen(from + Vector2(0, 1)));
        for (int i = 1; i <= frames; ++i) Move(Screen(from + Vector2(0, 1) + (to - from - Vector2(0, 1)) * ((float)i / (float)frames)));
        Up(Screen(to));
    }
};

} // namespace

TEST_F(DragAreas, AClampFlickCoastsOnlyWhenQuickAndVertical) {
    // The first two cases cover the same 3 units and differ only in time, 12 frames against 30 at
    // 60 frames a second. The third is as quick as the first but goes 3 units sideways and half a
    // unit down after the drag begins.
    struct Case {
        const char* name;
        Vector2 to;
        int frames;
        bool coasts;
    } cases[] = {{"3 up in 0.2 s", {0, 1}, 12, true}, {"3 up in 0.5 s", {0, 1}, 30, false}, {"sideways", {3, -2.5f}, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* area = Area<DragAreaClamp>();
        SceneObject* plate = SceneObject::Create("Plate");
        area->target = plate->GetTransform();
        area->canMoveVelocity = true;
        // The limits leave the plate room above the point of release, so coasting can show, while
        // maxY is the ceiling that the long run below must not pass.
        area->minX = -10, area->maxX = 10, area->minY = -10, area->maxY = 6;
        auto* onOff = SceneObject::Create("OnOff")->AddComponent<CountTrigger>();
        // One trigger shows the whole movement: on when the drag begins, off at the release if
        // nothing coasts, or off later when the coasting has slowed down.
        area->dragBeginOnEndOff = onOff;
        Step();
        Flick({0, -3}, c.to, c.frames);
        const float atRelease = plate->GetTransform()->LocalPosition().y;
        EXPECT_EQ(onOff->ons >= 1, true);
        Step(10);
        if (c.coasts) {
            EXPECT_GT(plate->GetTransform()->LocalPosition().y, atRelease + 0.3f);
            EXPECT_TRUE(onOff->isTurnOn);  // still faster than 1
            // 600 frames are 10 seconds, ample time for the coasting to die away or to run into
            // maxY.
            Step(600);
            EXPECT_LE(plate->GetTransform()->LocalPosition().y, 6);
            EXPECT_FALSE(onOff->isTurnOn);  // slowed down
        } else {
            // Ten frames after the release the plate must still be where the finger left it.
            EXPECT_FLOAT_EQ(plate->GetTransform()->LocalPosition().y, atRelease);
            EXPECT_FALSE(onOff->isTurnOn);
        }
        // The next case puts its area at the same place, so the old one has to be gone at once or
        // it could take the next press.
        eng::DestroyImmediate(area->GetObject());
        eng::DestroyImmediate(plate);
        eng::DestroyImmediate(onOff->GetObject());
    }
}

TEST_F(DragAreas, AMovePullsDownRisesBackAndEndsAtItsEnd) {
    auto* area = Area<DragAreaMove>();
    SceneObject* lid = SceneObject::Create("Lid");
    area->target = lid;
    // The sign gives the direction: a negative distance puts the end below the start, so downward
    // moves pull the lid.
    area->maxMoveDis = -2;
    area->dragSpeed = 6;  // 2 x 1/60 x 6: 0.2 a move
    auto* end = SceneObject::Create("End")->AddComponent<CountTrigger>();
    area->arriveEndTrigger = end;
    Step();
    Down(Screen({0, -3}));
    Move(Screen({0, -4}));  // begins: the first move counts as a new low
    // A lower point than before is a new low and pulls the lid further.
    Move(Screen({0, -4.5f}));
    const float pulled = lid->GetTransform()->LocalPosition().y;
    EXPECT_LT(pulled, 0);
    Move(Screen({0, -4}));  // back up: no pull, it rises
    Step(3);
    EXPECT_GT(lid->GetTransform()->LocalPosition().y, pulled);
    Up(Screen({0, -4}));
    Step(120);
    EXPECT_FLOAT_EQ(lid->GetTransform()->LocalPosition().y, 0);
    EXPECT_TRUE(area->ArrivedAtStart());
    // pulled all the way: the trigger once, then no more drags
    Down(Screen({0, -3}));
    // The finger goes from y -4.05 to -6 in steps of 0.05, and each move is a new low worth 0.2.
    // Ten such moves cover the distance of 2; the other thirty check that the lid stops at -2 and
    // that the trigger does not fire again.
    for (int i = 1; i <= 40; ++i) Move(Screen({0, -3 - 0.05f * (float)i - 1}));
    Up(Screen({0, -6}));
    EXPECT_EQ(end->ons, 1);
    EXPECT_FALSE(area->IsEnabled());
    EXPECT_FALSE(area->ControlEnable());
    EXPECT_FLOAT_EQ(lid->GetTransform()->LocalPosition().y, -2);
    // The area has switched itself off at the end, so one more full drag must change nothing.
    Drag(Screen({0, -3}), Screen({0, -5}));
    EXPECT_EQ(end->ons, 1);
}

// A positive pull used to return upward for ever, and a long frame stepped past
// the window round the start: the return now goes toward the start and stops on it.
TEST_F(DragAreas, TheReturnStopsOnTheStartWhicheverSideItIs) {
    for (float dis : {2.0f, -2.0f}) {
        SCOPED_TRACE(dis);
        auto* area = Area<DragAreaMove>();
        SceneObject* lid = SceneObject::Create("Lid");
        area->target = lid;
        area->maxMoveDis = dis;
        Step();
        // The lid is put halfway by hand, at 1 or -1, and the return is switched on directly. That
        // tests the way back for both signs without a drag.
        lid->GetTransform()->SetLocalPosition({0, dis / 2, 0});
        area->autoBackStart = true;
        // A frame now lasts 30 x 1/60 = 0.5 s, and the limit of 1 s leaves room for it. Such a
        // step is long enough to jump over the start unless the return stops on it.
        world->TimeNow().maximumDeltaTime = 1;
        Time::SetTimeScale(30);  // half a second a frame
        Step(4);
        // The time scale is shared, so it goes back to 1 before the next round steps its new area.
        Time::SetTimeScale(1);
        EXPECT_FLOAT_EQ(lid->GetTransform()->LocalPosition().y, 0);
        EXPECT_FALSE(area->autoBackStart);
        eng::DestroyImmediate(area->GetObject());
        eng::DestroyImmediate(lid);
    }
    // Without a target the drag has nothing to move; it must survive that and report it once.
    auto* bare = Area<DragAreaMove>();
    Step();
    Drag(Screen({0, -3}), Screen({0, -5}));
    EXPECT_EQ(log.CountContaining("has no target to move"), 1);
    (void)bare;
}

TEST_F(DragAreas, AVerticalAreaRunsOneListOncePerDrag) {
    auto* area = Area<DragAreaVertical>();
    int top = 0, bottom = 0;
    EventDelegate::Add(area->onDragTopHandles, [&] { ++top; });
    EventDelegate::Add(area->onDragBottomHandles, [&] { ++bottom; });
    Step();
    Down(Screen({0, -3}));
    // A sideways start leaves the height at the begin point, so neither list has run when the
    // vertical moves follow.
    Move(Screen({1, -3}));  // the drag begins sideways, at the begin point
    Move(Screen({1, -2.5f}));  // 5 px up
    // This ends half a unit below the begin point, which is as far down as the earlier move was
    // up. The bottom list stays silent because the top list has already used up this drag.
    Move(Screen({1, -3.5f}));  // 10 px down
    Up(Screen({1, -3.5f}));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);
}

TEST_F(DragAreas, ADistanceTriggerFiresOncePerDrag) {
    auto* area = Area<DragAreaDisTrigger>();
    int fired = 0;
    EventDelegate::Add(area->onTriggerEvent, [&] { ++fired; });
    Step();
    // The area keeps its default distance, which therefore lies between the 6 units that fire and
    // the 3 units that do not.
    Flick({0, -3}, {0, 4}, 6);  // 6 units from the begin
    EXPECT_EQ(fired, 1);
    Flick({0, -3}, {0, 4}, 6);
    EXPECT_EQ(fired, 2);
    Flick({0, -3}, {0, 1}, 6);  // 3 units: not far enough
    EXPECT_EQ(fired, 2);
}

TEST_F(DragAreas, ACutPlaysItsPairsThenNothing) {
    auto* area = Area<DragCut>();
    SceneObject* tweens = SceneObject::Create("Tweens");
    for (int i = 0; i < 2; ++i) {
        SceneObject* m = SceneObject::Create("Mask" + std::to_string(i), tweens);
        auto* tp = m->AddComponent<TweenPosition>();
        tp->to = {1, 0, 0};
        // The tweens start switched off, so any movement seen later comes from the area playing
        // them.
        tp->SetEnabled(false);
        area->maskTween.emplace_back(tp);
    }
    auto* shear = SceneObject::Create("Shear", tweens)->AddComponent<TweenColor>();
    shear->SetEnabled(false);
    area->shearTween.emplace_back(shear);  // fewer shears than masks: the second pair has none
    Step();
    // Three cuts meet two pairs. The second must play its mask although it has no shear, and the
    // third must leave the index at 2.
    for (int i = 0; i < 3; ++i) Flick({0, -3}, {0, -1}, 2);
    EXPECT_EQ(area->NextIndex(), 2);
    // Either sign will do: the tween is still running, or it has already moved the mask toward x =
    // 1.
    EXPECT_TRUE(area->maskTween[1]->IsEnabled() || area->maskTween[1]->GetTransform()->LocalPosition().x > 0);
}

TEST_F(DragAreas, AClickAreaStaysSilentWhileItsForcedDragRuns) {
    SceneObject* o = Box("Click", {0, 0, 0}, {4, 4});
    auto* area = o->AddComponent<ClickArea>();
    auto* forced = o->AddComponent<EnforceSceneDrag>();
    area->enforceSceneDrag = forced;
    int clicks = 0, presses = 0, releases = 0;
    EventDelegate::Add(area->clickHandles, [&] { ++clicks; });
    EventDelegate::Add(area->pressHandles, [&] { ++presses; });
    EventDelegate::Add(area->releaseHandles, [&] { ++releases; });
    Step();
    Tap(Screen({0, 0}));
    // A plain tap gives one press, one release and one click. The totals below build on these.
    EXPECT_EQ(clicks + presses + releases, 3);
    Down(Screen({0, 0}));  // the press itself comes before any drag
    Move(Screen({0, 1.5f}));
    EXPECT_FALSE(forced->IsDragEnd());
    Up(Screen({0, 1.5f}));
    EXPECT_TRUE(forced->IsDragEnd());
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 1);  // the release during the drag is not delivered
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragAreas, ThePullIndicatorWaitsForTheCameraSizeAndScalesByTheFactor) {
    // These are static because the callbacks below capture nothing and still have to read them.
    static float cameraSize = 0;
    static Ref<Canvas> canvas;
    SceneObject* c = SceneObject::Create("Canvas");
    canvas = c->AddComponent<Canvas>();
    AppView::Calls calls;
    calls.cameraSize = [] { return cameraSize; };
    calls.rootCanvas = [] { return canvas.Get(); };
    AppView::Install(calls);
    SceneObject* pullObj = RectTransform::CreateObject("Pull", c);
    SceneObject* contentObj = RectTransform::CreateObject("Content", pullObj);
    auto* image = contentObj->AddComponent<Image>();
    auto* pull = pullObj->AddComponent<PullUI>();
    pull->content = image;
    Step();
    EXPECT_FALSE(pull->HasSizes());
    EXPECT_EQ(log.CountContaining("camera size is not known yet"), 1);
    cameraSize = 11.7f;  // a = 1
    // A changed size alone is not noticed; the event makes the indicator ask for the size again.
    CameraAdaption::OnCameraSizeChanged.Raise();
    ASSERT_TRUE(pull->HasSizes());
    const float w = canvas->GetRectTransform()->GetRect().width;  // 200: the screen
    EXPECT_FLOAT_EQ(pull->bottomWidth, w + 500);
    EXPECT_FLOAT_EQ(pull->topWidth, w + 100);
    // With w = 200 the widths are 700 and 300. 700 / 3 is cut to 233 for the lower height, and the
    // upper one is 150 + 233 = 383.
    EXPECT_FLOAT_EQ(pull->bottomHight, std::trunc((w + 500) / 3));
    EXPECT_FLOAT_EQ(pull->topHight, 150 + pull->bottomHight);
    // The factor sets size and opacity together: 0 gives the bottom size, fully transparent, and 1
    // gives the top size, fully opaque.
    pull->SetContentSize(0);
    auto* rt = static_cast<RectTransform*>(contentObj->GetTransform());
    EXPECT_EQ(rt->SizeDelta(), Vector2(pull->bottomWidth, pull->bottomHight));
    EXPECT_FLOAT_EQ(image->color.a, 0);
    pull->SetContentSize(1);
    EXPECT_EQ(rt->SizeDelta(), Vector2(pull->topWidth, pull->topHight));
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // The installed callbacks and the static reference outlive this test, so both are cleared
    // before the canvas goes.
    AppView::Install({});
    canvas = nullptr;
}

TEST_F(DragAreas, TheTouchMarkerPlacesACopyAtEveryFingerDown) {
    SceneObject* proto = SceneObject::Create("Mark");
    // The original is inactive, so an active copy below shows that the marker switches its copies
    // on.
    proto->SetActive(false);
    SceneObject* marks = SceneObject::Create("Marks");
    auto* touch = SceneObject::Create("Touch")->AddComponent<TouchEffect>();
    touch->instance = proto;
    touch->parent = marks->GetTransform();
    touch->inputMode = InputMode::None;  // no mode or pick test for the marker
    Step();
    Tap(Screen({3, 2}));
    Tap(Screen({-3, -2}));
    ASSERT_EQ(marks->GetTransform()->ChildCount(), 2u);
    EXPECT_NEAR(marks->GetTransform()->GetChild(0)->Position().x, 3, 1e-4f);
    EXPECT_NEAR(marks->GetTransform()->GetChild(0)->Position().y, 2, 1e-4f);
    EXPECT_TRUE(marks->GetTransform()->GetChild(1)->GetObject()->ActiveSelf());
    touch->instance = nullptr;
    // Two taps without an instance may give only one message, so a lasting mistake does not flood
    // the log.
    Tap(Screen({0, 0}));
    Tap(Screen({0, 0}));
    EXPECT_EQ(log.CountContaining("has no instance"), 1);
}
