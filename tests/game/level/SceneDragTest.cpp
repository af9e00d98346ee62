// The strip drag: touches that arm and touches that never scroll, drag travel,
// the coast, the pull and a pass in the middle of one.

#include "StripFixture.h"

#include "game/level/SceneDrag.h"

#include "engine/input/Input.h"

using namespace striptest;

namespace {

class DragTest : public StripTest {
protected:
    void SetUp() override {
        StripTest::SetUp();
        MakeStrip({0, 0, 0});
        eng::SceneObject* surface = eng::SceneObject::Create("UI", hero);
        surface->SetLayer(5);
        surface->SetTag("SceneDrag");
        auto* box = surface->AddComponent<eng::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {13.1625f, 23.4f};
        eng::SceneObject* d = eng::SceneObject::Create("WrapDrag");
        d->SetTag("WrapDrag");
        drag = d->AddComponent<SceneDrag>();
        drag->dragManager = controller;
        drag->dragContent = hero->GetTransform();
        BlackboardData::passCount(2);
        UserData::UpdateScenePassCount("World", 2);
        Step();
    }
    void Down(eng::Vector2 p) {
        eng::Input::FeedFingerDown(0, p);
        Step();
    }
    void Move(eng::Vector2 p) {
        eng::Input::FeedFingerMove(0, p);
        Step();
    }
    void Up(eng::Vector2 p) {
        eng::Input::FeedFingerUp(0, p);
        Step();
    }
    void Arm() {
        Down({540, 960});
        Up({540, 960});
    }
    SceneDrag* drag = nullptr;
};

} // namespace

TEST_F(DragTest, TheFirstTouchOnlyArmsAndAHundredPixelsUpMoveTheAnchorDown) {
    // slow moves (5 pixels a frame): no swipe, no coast
    auto slow = [&](float from, float to) {
        Down({540, from});
        for (float y = from + 5; y <= to; y += 5) Move({540, y});
    };
    slow(900, 1000);
    Up({540, 1000});
    EXPECT_FLOAT_EQ(HeroY(), 0);
    slow(900, 910);  // the drag begins 10 pixels from the press
    for (float y = 915; y <= 1010; y += 5) Move({540, y});
    EXPECT_NEAR(HeroY(), -1.3f, 1e-4);
    Up({540, 1010});
}

TEST_F(DragTest, ATouchBegunOffTheSurfaceNeverScrolls) {
    Arm();
    hero->GetChild(0)->SetTag("Untagged");
    Down({540, 900});
    hero->GetChild(0)->SetTag("SceneDrag");  // moving onto the strip does not help
    Move({540, 960});
    Move({540, 1260});
    EXPECT_TRUE(drag->IsDragUI());
    EXPECT_FLOAT_EQ(HeroY(), 0);
    Up({540, 1260});
}

TEST_F(DragTest, ASwipeOf9000CoastsAt6000AndRestsAfter250Steps) {
    drag->dragUsedTime = 0.1f;
    drag->Tapfold_OnFingerSwipe(0, {540, 300}, eng::SwipeDirection::Up, 9000);
    EXPECT_FLOAT_EQ(drag->MoveVelocity(), -6000);
    // the blend would reach 1 on step 250 and zero the velocity; in floats the
    // velocity has underflowed to 0 a little before
    int steps = 0;
    while (drag->MoveVelocity() != 0 && steps < 1000) {
        drag->FixedUpdate();
        ++steps;
    }
    EXPECT_LE(steps, 250);
    EXPECT_GT(steps, 150);
    EXPECT_NEAR(drag->tweenTime, steps * 0.004f, 1e-3);
    // slow swipes, long drags and sideways ones start nothing
    drag->Tapfold_OnFingerSwipe(0, {540, 300}, eng::SwipeDirection::Up, 400);
    drag->dragUsedTime = 0.3f;
    drag->Tapfold_OnFingerSwipe(0, {540, 300}, eng::SwipeDirection::Up, 9000);
    drag->dragUsedTime = 0.1f;
    drag->Tapfold_OnFingerSwipe(0, {540, 300}, eng::SwipeDirection::Left, 9000);
    EXPECT_EQ(drag->MoveVelocity(), 0);
}

TEST_F(DragTest, APullAtTheLimitLiftsThePanelAtMostOneUnitAndAPassLeavesItThere) {
    BlackboardData::passCount(0);
    Step();
    Arm();
    Down({540, 100});
    Move({540, 160});
    Move({540, 400});
    eng::Transform* panel = panels[0]->GetTransform();
    EXPECT_NEAR(panel->LocalPosition().y, 0.48f, 1e-3);  // 2.4 x 0.2
    Move({540, 1900});
    EXPECT_NEAR(panel->LocalPosition().y, 1.0f, 1e-5);  // capped
    EXPECT_FLOAT_EQ(HeroY(), 0);                        // the anchor stays at the limit
    BlackboardData::PassItem(0);                        // a pass mid-pull: kept where it is
    Up({540, 1900});
    Step(40);
    EXPECT_NEAR(panel->LocalPosition().y, 1.0f, 1e-5);
}

TEST_F(DragTest, ReleasingAPullReturnsThePanelToWhereItRests) {
    BlackboardData::passCount(1);
    Step();
    Arm();
    Down({540, 100});
    Move({540, 160});
    Move({540, 1960});  // 23.4 down: at panel 1's limit
    Step();
    Move({540, 1990});  // below it: clamped, and the pull begins
    Move({540, 2020});
    eng::Transform* panel = panels[1]->GetTransform();
    EXPECT_NEAR(panel->LocalPosition().y, -23.41f + 1, 1e-4);
    Up({540, 2020});
    Step(30);
    EXPECT_NEAR(panel->LocalPosition().y, -23.41f, 1e-4);
}
