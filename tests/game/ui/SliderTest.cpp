// The progress bar's stepped value and thumb, and the slider under the finger,
// on a world track: 8 units wide around the origin (screen x 60..140 at y 50).

#include "tests/game/input/InputFixture.h"

#include "game/ui/UIEventListener.h"
#include "game/ui/VeskUISlider.h"

using namespace eng;
using Dir = VeskUIProgressBar::FillDirection;

namespace {

// Fixture for one slider whose events are noted in `calls` and whose value changes are counted in
// `changes`. One world unit is 10 pixels, so world x 2 is screen x 120.
class Sliders : public inputtest::InputTest {
protected:
    VeskUISlider* MakeSlider(int steps, bool started = true) {
        SceneObject* o = Box("Slider", {0, 0, 0}, {10, 2});
        SceneObject* track = SceneObject::Create("Track");
        track->GetTransform()->SetParent(o->GetTransform(), false);
        track->AddComponent<BoxCollider2D>()->size = {8, 1};
        SceneObject* th = SceneObject::Create("Thumb");
        th->GetTransform()->SetParent(o->GetTransform(), false);
        th->GetTransform()->SetLocalPosition({0, 0, -1});
        // The thumb reaches 0.5 to each side of its centre, so a press 0.4 off centre still lands
        // on it.
        th->AddComponent<BoxCollider2D>()->size = {1, 1};
        thumbT = th->GetTransform();
        auto* s = o->AddComponent<VeskUISlider>();
        s->numberOfSteps = steps;
        s->background = track;
        s->thumb = thumbT;
        // Hooked up before the first Step, because the slider's first frame already reports a
        // change. A test that counts changes must allow for that one.
        EventDelegate::Add(s->onChange, [this] { ++changes; });
        EventDelegate::Add(s->onPress, [this] { calls.push_back("press"); });
        EventDelegate::Add(s->onRelease, [this] { calls.push_back("release"); });
        EventDelegate::Add(s->onDragStart, [this] { calls.push_back("drag"); });
        EventDelegate::Add(s->onDragEnd, [this] { calls.push_back("dragEnd"); });
        s->onDragFinished = [this] { calls.push_back("finished"); };
        if (started) Step();
        return s;
    }
    float ThumbX() const { return thumbT->LocalPosition().x; }
    Transform* thumbT = nullptr;
    int changes = 0;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(Sliders, FiveStepsSnapTheValueWithHalvesToEven) {
    auto* s = MakeSlider(5);
    // Five steps leave four intervals, so the step is the raw value times 4, rounded with halves
    // to the even number. 0.375 gives 1.5 and goes up to step 2, while 0.625 gives 2.5 and goes
    // down to step 2; 0.3 gives 1.2 and so step 1, shown as 0.25.
    struct Case {
        float raw, shown;
        int step;
    } cases[] = {{0.375f, 0.5f, 2}, {0.125f, 0, 0}, {0.625f, 0.5f, 2}, {0.875f, 1, 4}, {0.3f, 0.25f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        s->Set(c.raw, true);
        EXPECT_FLOAT_EQ(s->value(), c.shown);
        EXPECT_EQ(s->CurrentStep(), c.step);
    }
    // A single step has no interval to divide the range by, so there is no step to report and the
    // answer is -1.
    EXPECT_EQ(VeskUIProgressBar::GetStepByValue(1, 0.5f), -1);
    EXPECT_FLOAT_EQ(s->StepPercent(), 0.25f);
}

TEST_F(Sliders, AStillSteppedValueIsSilentAndMovesNothing) {
    auto* s = MakeSlider(5);
    s->Set(0.5f, true);
    const int before = changes;
    const float x = ThumbX();
    // 0.55 times 4 is 2.2, still step 2, so the raw value is stored but no change is reported. 0.7
    // gives 2.8 and so step 3, which does count.
    s->Set(0.55f, true);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(ThumbX(), x);
    EXPECT_FLOAT_EQ(s->currentValue, 0.55f);
    s->Set(0.7f, true);
    EXPECT_EQ(changes, before + 1);
    EXPECT_FLOAT_EQ(ThumbX(), 2);  // 0.75 of the track from its left edge
}

TEST_F(Sliders, ASetBeforeTheFirstFrameIsStoredAndTheFirstFrameNotifiesOnce) {
    auto* s = MakeSlider(5, false);
    // Before the first frame, Set only stores the value. The first Step then places the thumb at
    // -4 + 0.25 * 8 = -2 and reports the change once.
    s->Set(0.25f, true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ThumbX(), 0);
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(ThumbX(), -2);
    Step(3);
    EXPECT_EQ(changes, 1);
}

TEST_F(Sliders, FillDirectionsPlaceTheThumbAndMapPointsUnclamped) {
    auto* s = MakeSlider(0);
    s->fillDirection = Dir::RightToLeft;
    s->Set(0.25f, true);
    EXPECT_FLOAT_EQ(ThumbX(), 2);  // 75 % from the left
    // From the right edge the value is (4 - x) / 8, so x 4 gives 0 and x -8 gives 1.5. Points off
    // the track are not clamped here.
    EXPECT_FLOAT_EQ(s->LocalToValue({4, 0}), 0);
    EXPECT_FLOAT_EQ(s->LocalToValue({-8, 0}), 1.5f);
    s->fillDirection = Dir::LeftToRight;
    EXPECT_FLOAT_EQ(s->LocalToValue({8, 0}), 1.5f);
}

TEST_F(Sliders, SteppedPansComeAtMostEveryThreeTenthsOfASecond) {
    auto* s = MakeSlider(5);
    s->Set(0, true);
    // However small, the first pan moves one whole step, from 0 to 0.25. The second comes after
    // 0.1 s and is dropped, or the value would be 0.5.
    s->OnPan({0.01f, 0});
    Step(6);  // 0.1 s
    s->OnPan({0.01f, 0});
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    // 19 frames have now passed since the accepted pan, about 0.32 s, so the next one counts.
    Step(13);
    s->OnPan({-5, 0});
    EXPECT_FLOAT_EQ(s->value(), 0);
    // a switched-off slider does not pan
    s->ControlEnable(false);
    // Waits out the interval again, so that only the switched-off state can be what refuses the
    // pan.
    Step(20);
    s->OnPan({1, 0});
    EXPECT_FLOAT_EQ(s->value(), 0);
}

TEST_F(Sliders, APressOnTheTrackJumpsAndItsReleaseFinishesOnce) {
    auto* s = MakeSlider(0);
    s->Set(0, true);
    // The press lands at (2 + 4) / 8 = 0.75 of the track, and the value jumps there at once,
    // before any movement.
    Down(Screen({2, 0}));
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    Up(Screen({2, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "finished", "release"}));
    calls.clear();
    // a drag along the track runs onDragStart on every step
    Down(Screen({-4, 0}));
    Move(Screen({-3, 0}));  // the drag threshold: 10 px
    // The height of the finger does not matter: x -2 gives 0.25. The end of the drag must not add
    // a second "finished".
    Move(Screen({-2, 0.5f}));
    Up(Screen({-2, 0.5f}));
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "drag", "drag", "finished", "release", "dragEnd"}));
}

TEST_F(Sliders, GrabbingTheThumbOffCentreKeepsTheGrabOffset) {
    auto* s = MakeSlider(0);
    s->Set(0.5f, true);  // thumb at x 0
    Down(Screen({0.4f, 0}));
    EXPECT_FLOAT_EQ(s->value(), 0.5f);  // the thumb does not jump
    // The finger holds the thumb 0.4 right of its centre, so at x 2.4 the centre is at 2, which is
    // 0.75 of the track.
    Move(Screen({2.4f, 0}));
    EXPECT_NEAR(s->value(), 0.75f, 1e-5f);
    Up(Screen({2.4f, 0}));
    EXPECT_EQ(calls.front(), "press");
    EXPECT_EQ(calls.back(), "dragEnd");
    s->ControlEnable(false);
    // On an enabled slider this press would set 0.125.
    Down(Screen({-3, 0}));
    Up(Screen({-3, 0}));
    EXPECT_NEAR(s->value(), 0.75f, 1e-5f);
}

TEST_F(Sliders, BadSetUpLogsOnceAndChangesNothing) {
    auto* s = MakeSlider(0);
    s->Set(0.4f, true);
    s->CurrentStep(2);
    EXPECT_EQ(log.CountContaining("numberOfSteps为0，无法通过step设置value"), 1);
    EXPECT_FLOAT_EQ(s->value(), 0.4f);
    // A track of zero width would mean a division by zero, so both conversions return the current
    // value instead. The two calls together log a single line.
    s->background->GetComponent<BoxCollider2D>()->size = {0, 1};
    EXPECT_FLOAT_EQ(s->LocalToValue({3, 0}), 0.4f);
    EXPECT_FLOAT_EQ(s->ScreenToValue(Screen({3, 0})), 0.4f);
    EXPECT_EQ(log.CountContaining("has no size"), 1);
}

TEST_F(Sliders, TheListenerRelaysOnlyWithAnEnabledCollider) {
    SceneObject* o = Box("L", {0, 0, 0});
    UIEventListener* l = UIEventListener::Get(o);
    EXPECT_EQ(UIEventListener::Get(o), l);
    int clicks = 0;
    l->onClick = [&](SceneObject*, PointerEventData&) { ++clicks; };
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    o->GetComponent<BoxCollider2D>()->SetEnabled(false);
    PointerEventData e;
    // Called directly, without a hit test in between, so it is the listener itself that has to
    // refuse the click when its collider is off.
    l->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
}
