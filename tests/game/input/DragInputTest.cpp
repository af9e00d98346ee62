// The one-at-a-time drag claim, the strip's say, and the inertia of VeskDragInput.

#include "InputFixture.h"

using namespace eng;

namespace {

class RecordingDrag : public VeskDragInput {
public:
    std::vector<std::string> heard;
    int changes = 0;
    void OnDragBeginHandle(Vector2, Vector2) override { heard.push_back("begin"); }
    void OnDragMoveHandle(Vector2, Vector2) override { heard.push_back("move"); }
    void OnDragEndHandle(Vector2) override { heard.push_back("end"); }
    void ControlStateChanged() override { ++changes; }
};

class DragClaim : public inputtest::InputTest {};

} // namespace

TEST_F(DragClaim, ADragOnTheFirstBlocksTheSecondWhoseBeginIsNotReplayed) {
    auto* a = BoxWith<RecordingDrag>("A", {-4, 0, 0});
    auto* b = BoxWith<RecordingDrag>("B", {4, 0, 0});
    Down(Screen({-4, 0}));
    Move(Screen({-4, 2}));
    EXPECT_EQ(VeskDragInput::currentDrag.Get(), a->GetObject());
    Down(Screen({4, 0}), 1);
    Move(Screen({4, 2}), 1);
    Move(Screen({4, 3}), 1);
    EXPECT_TRUE(b->heard.empty());
    Up(Screen({-4, 2}));
    EXPECT_EQ(VeskDragInput::currentDrag.Get(), nullptr);
    Move(Screen({4, 4}), 1);
    Up(Screen({4, 4}), 1);
    EXPECT_TRUE(b->heard.empty());  // its drag began while the claim was held
    EXPECT_EQ(a->heard, (std::vector<std::string>{"begin", "move", "end"}));
}

TEST_F(DragClaim, TheStripDecidesWhetherAPressMayDrag) {
    auto* a = BoxWith<RecordingDrag>("A", {0, 0, 0});
    // no strip: every press may drag
    Drag(Screen({0, 0}), Screen({0, 3}), 2);
    EXPECT_EQ(a->heard, (std::vector<std::string>{"begin", "move", "move", "end"}));
    a->heard.clear();
    // a finger that went down on the strip's surface drives only the strip
    auto* strip = SceneObject::Create("Strip")->AddComponent<inputtest::FakeStrip>();
    StripDragView::SetCurrent(strip, strip);
    strip->dragUI = false;
    Drag(Screen({0, 0}), Screen({0, 3}), 2);
    EXPECT_TRUE(a->heard.empty());
    EXPECT_EQ(VeskDragInput::currentDrag.Get(), nullptr);
    strip->dragUI = true;
    Drag(Screen({0, 0}), Screen({0, 3}), 2);
    EXPECT_EQ(a->heard.size(), 4u);
    a->heard.clear();
    // a destroyed strip counts as none
    strip->dragUI = false;
    eng::DestroyImmediate(strip->GetObject());
    EXPECT_EQ(StripDragView::Current(), nullptr);
    Drag(Screen({0, 0}), Screen({0, 3}), 2);
    EXPECT_EQ(a->heard.size(), 4u);
}

TEST_F(DragClaim, DisablingTheHolderReleasesTheClaim) {
    auto* a = BoxWith<RecordingDrag>("A", {-4, 0, 0});
    auto* b = BoxWith<RecordingDrag>("B", {4, 0, 0});
    Down(Screen({-4, 0}));
    Move(Screen({-4, 2}));
    a->SetEnabled(false);
    EXPECT_EQ(VeskDragInput::currentDrag.Get(), nullptr);
    Down(Screen({4, 0}), 1);
    Move(Screen({4, 3}), 1);
    Up(Screen({4, 3}), 1);
    EXPECT_EQ(b->heard, (std::vector<std::string>{"begin", "move", "end"}));
    Up(Screen({-4, 2}));
}

// The holder lets go at its end-drag even with its control switched off, so
// other drag inputs are not blocked until it is disabled.
TEST_F(DragClaim, ControlSwitchedOffMidDragStillFreesTheClaimAtTheEnd) {
    auto* a = BoxWith<RecordingDrag>("A", {-4, 0, 0});
    auto* b = BoxWith<RecordingDrag>("B", {4, 0, 0});
    Down(Screen({-4, 0}));
    Move(Screen({-4, 2}));
    a->ControlEnable(false);
    a->ControlEnable(false);
    EXPECT_EQ(a->changes, 1);
    Move(Screen({-4, 3}));
    Up(Screen({-4, 3}));
    EXPECT_EQ(a->heard, (std::vector<std::string>{"begin", "move"}));  // no move, no end
    EXPECT_EQ(VeskDragInput::currentDrag.Get(), nullptr);
    Drag(Screen({4, 0}), Screen({4, 3}), 2);
    EXPECT_EQ(b->heard.front(), "begin");
}

TEST_F(DragClaim, ASecondDragInputOnTheHoldersObjectGetsItsMovesButNeverBegins) {
    SceneObject* o = Box("A", {0, 0, 0});
    auto* first = o->AddComponent<RecordingDrag>();
    auto* second = o->AddComponent<RecordingDrag>();
    Drag(Screen({0, 0}), Screen({0, 3}), 2);
    EXPECT_EQ(first->heard, (std::vector<std::string>{"begin", "move", "move", "end"}));
    EXPECT_EQ(second->heard, (std::vector<std::string>{"move", "move"}));
}

TEST_F(DragClaim, InertiaIsCappedEasesAndStopsAtHalfAUnit) {
    auto* a = BoxWith<RecordingDrag>("A", {0, 0, 0});
    a->PlayVelocity({0, 30}, 20, 0.1f, true);
    EXPECT_FLOAT_EQ(a->MoveVelocity().y, 20);
    EXPECT_FLOAT_EQ(a->tweenSpeed, 0.1f);
    // uncapped and slower: the easing speed shrinks with the speed
    a->PlayVelocity({0, 10}, 20, 0.1f, false);
    EXPECT_FLOAT_EQ(a->tweenSpeed, 0.05f);
    a->PlayVelocity({0, 20}, 20, 0.5f, true);
    a->OnUpdateMove(a->GetObject());  // t 0.5: 10
    EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 0.2f, 1e-5f);
    a->OnUpdateMove(a->GetObject());  // t 1: 0 at once, no move
    EXPECT_EQ(a->MoveVelocity(), Vector2(0, 0));
    EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 0.2f, 1e-5f);
    // a step that leaves 0.5 or less zeroes it before moving
    a->PlayVelocity({0, 0.5f}, 20, 0.5f, true);
    a->OnUpdateMove(a->GetObject(), 1);
    EXPECT_EQ(a->MoveVelocity(), Vector2(0, 0));
    EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 0.2f, 1e-5f);
    // a zero cap would divide by zero: refused once, nothing changes
    a->PlayVelocity({0, 5}, 0, 0.5f, true);
    a->PlayVelocity({0, 5}, 0, 0.5f, true);
    EXPECT_EQ(a->MoveVelocity(), Vector2(0, 0));
    EXPECT_EQ(log.CountContaining("maxVelocity"), 1);
}
