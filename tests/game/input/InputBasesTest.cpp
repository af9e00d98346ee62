// VeskInput's gate, picks, triggers and subscription; the surface test; the
// pointer tests of VeskUIInput.

#include "InputFixture.h"

#include "game/input/VeskInput.h"
#include "game/input/VeskUIInput.h"

#include "engine/input/Gestures.h"

#include "engine/reflect/Reg.h"

using namespace eng;

namespace {

// Counts the switches on it gets by name, as a level trigger would take them.
class CountTrigger : public BaseObject {
public:
    int ons = 0;
    void TurnOn() { ++ons; }
};

// Each hook only appends a string to one list, so a test can check the order of the notices as
// well as their number, and an empty list proves that nothing got through.
class RecordingInput : public VeskInput {
public:
    std::vector<std::string> heard;
    void OnTapDown(Vector2) override { heard.push_back("down"); }
    // held in frames
    void OnTapUp(Vector2, float held) override { heard.push_back("up " + std::to_string((int)(held * 60 + 0.5f))); }
    void OnTapClick(Vector2, int count) override { heard.push_back("tap " + std::to_string(count)); }
};

class InputBases : public inputtest::InputTest {};

} // namespace

// Publishes TurnOn under its name. The trigger lists know nothing of CountTrigger, so this entry
// is how they reach its counter.
ENG_REGISTER(InputBasesCountTrigger) { eng::Reg<CountTrigger, BaseObject>("CountTrigger").Method("TurnOn", &CountTrigger::TurnOn); }

// Each tap lands on the middle of the box, so the pick alone would succeed in each row and a
// silent input can only come from the mode. Either passes under Normal and Dialog, while None does
// not pass even under Normal.
TEST_F(InputBases, TheModeGateComesBeforeThePick) {
    struct Case {
        InputMode global, own;
        bool reacts;
    } cases[] = {
        {InputMode::Normal, InputMode::Normal, true},  {InputMode::Normal, InputMode::Either, true},
        {InputMode::Normal, InputMode::Dialog, false}, {InputMode::Normal, InputMode::PopGame, false},
        {InputMode::Normal, InputMode::None, false},   {InputMode::Dialog, InputMode::Dialog, true},
        {InputMode::Dialog, InputMode::Normal, false}, {InputMode::Dialog, InputMode::Either, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string((int)c.global) + " / " + std::to_string((int)c.own));
        GlobalInputMode::Set(c.global);
        auto* in = BoxWith<RecordingInput>("In", {0, 0, 0});
        in->inputMode = c.own;
        Tap(Screen({0, 0}));
        // An admitted tap gives three notices (down, up, tap). A refused one must give none, not
        // just a shorter list.
        EXPECT_EQ(in->heard.size(), c.reacts ? 3u : 0u);
        // Removed at once, because the next row puts its own box on the same spot and an old one
        // left there could take the pick.
        eng::DestroyImmediate(in->GetObject());
    }
    GlobalInputMode::Reset();
}

TEST_F(InputBases, AnAdmittedTapSwitchesItsTriggersInOrderSkippingEmptyOnes) {
    auto* in = BoxWith<RecordingInput>("In", {0, 0, 0});
    auto* a = SceneObject::Create("A")->AddComponent<CountTrigger>();
    auto* b = SceneObject::Create("B")->AddComponent<CountTrigger>();
    // The gap stands in the middle so that b is reached only if the walk goes on past an empty
    // entry.
    in->downTriggers = {a, nullptr, b};
    in->upTriggers = {b};
    in->tapTriggers = {nullptr};
    Tap(Screen({0.5f, 0.5f}));
    EXPECT_EQ(a->ons, 1);
    // One switch from downTriggers and one from upTriggers.
    EXPECT_EQ(b->ons, 2);
    // The finger is down for one frame, so held is 1/60 s and 1/60 * 60 + 0.5 is cut to 1.
    EXPECT_EQ(in->heard, (std::vector<std::string>{"down", "up 1", "tap 1"}));
    // beside the target: the mode passes, the pick does not
    Tap(Screen({5, 0}));
    EXPECT_EQ(a->ons, 1);
    // over another object with a collider
    Box("Other", {-5, 0, 0});
    Tap(Screen({-5, 0}));
    EXPECT_EQ(a->ons, 1);
    EXPECT_EQ(in->heard.size(), 3u);
}

TEST_F(InputBases, TheFlagsChooseTheNoticesAndOnlyAnEnabledInputHearsThem) {
    auto* in = BoxWith<RecordingInput>("In", {0, 0, 0});
    // The flag is changed between a disable and an enable, so that the component subscribes again
    // with the new choice already set.
    in->SetEnabled(false);
    in->tapDown = false;
    in->SetEnabled(true);
    Tap(Screen({0, 0}));
    EXPECT_EQ(in->heard, (std::vector<std::string>{"up 1", "tap 1"}));
    in->heard.clear();
    in->SetEnabled(false);
    Tap(Screen({0, 0}));
    EXPECT_TRUE(in->heard.empty());
    // The events are static and outlive the component, so disabling has to take the handlers off
    // them, not merely ignore the calls.
    EXPECT_EQ(Gestures::OnFingerUp.Count(), 0u);
    EXPECT_EQ(Gestures::OnFingerTap.Count(), 0u);
}

TEST_F(InputBases, AMissingTargetLogsOnEveryPickAndNothingReacts) {
    auto* in = BoxWith<RecordingInput>("In", {0, 0, 0});
    in->SetEnabled(false);
    // With tap and tapUp off, only the down notice is left. One tap then makes one pick, which is
    // why exactly one error is expected below.
    in->tap = in->tapUp = false;
    in->SetEnabled(true);
    in->target = nullptr;
    Tap(Screen({0, 0}));
    EXPECT_TRUE(in->heard.empty());
    EXPECT_EQ(log.CountContaining("[Error]:target cannot be null"), 1);
}

TEST_F(InputBases, TheSurfaceTestLooksAtTheFirstHitOnTheLayerOnly) {
    const int ui = Layers::NameToLayer("UI");
    ASSERT_GE(ui, 0);
    // The camera stands at z = -10, so z = -1 is nearer to it than the surface at z = 1 and is hit
    // first.
    SceneObject* front = Box("Front", {0, 0, -1});
    front->SetLayer(ui);
    SceneObject* surface = Box("Surface", {0, 0, 1});
    surface->SetLayer(ui);
    surface->SetTag("SceneDrag");
    // Its own box covers x from 5 to 7, well away from the tested point, so it has no part in the
    // hits.
    auto* in = BoxWith<VeskInput>("In", {6, 0, 0});
    EXPECT_FALSE(in->FingerIsLayer(Screen({0, 0}), "UI"));  // an untagged element lies in front
    // The box stays where it is and only leaves the layer, which shows that hits on other layers
    // do not hide the surface.
    front->SetLayer(0);
    EXPECT_TRUE(in->FingerIsLayer(Screen({0, 0}), "UI"));
    EXPECT_FALSE(in->FingerIsLayer(Screen({0, 0}), "NoSuchLayer"));
    // A null second argument gives false even though "UI" follows as the third.
    EXPECT_FALSE(in->FingerIsLayer(Screen({0, 0}), nullptr, "UI"));
}

TEST(VeskUIInputButtons, AFingerPressesThePrimaryButton) {
    // No button is set here, so the value an event is built with must already read as the left
    // one.
    PointerEventData e;
    EXPECT_TRUE(VeskUIInput::IsLeftMouse(e));
    e.button = InputButton::Right;
    EXPECT_TRUE(VeskUIInput::IsRightMouse(e));
    EXPECT_FALSE(VeskUIInput::IsLeftMouse(e));
    e.button = InputButton::Middle;
    EXPECT_TRUE(VeskUIInput::IsMiddleMouse(e));
}
