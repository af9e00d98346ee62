/*
 * Checks the tip box from waking to closing: text lookup, open and close tweens, countdown,
 * position and text rotation. SetUp loads a small dialog table, builds the box and wakes it only
 * when its fields are filled. Most tests first run one frame so that the box has started, then
 * show a tip and step through time at 60 frames per second. A shown tip and an open screen are
 * separate states: a tip can close while the screen stays open. Closings are counted through a
 * static event that TearDown unhooks.
 */
#include "game/data/CSV.h"
#include "game/data/ConfigManager.h"
#include "game/tween/TweenScale.h"
#include "game/ui/TipTextUI.h"

#include "tests/support/EngineFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/WorldRichText.h"

using namespace eng;

namespace {

// A tip box "TipBox" whose target "Bubble" opens with group 1 (scale 0 -> 1) and
// closes with group 2 (1 -> 0), 0.1 s each; its text sits on "Text" below the bubble.
class TipTextUITest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ConfigManager::ResetForTests();
        // These rows supply the texts the tests expect for the two roller coaster tips and the
        // robot tip. B2CarAd1 has no row, and one test relies on that.
        ConfigManager::InitDialogCfg(CSV("id,dialog\n2001,Roller one\n2002,Roller two\n6101,Robot\n"));
        SceneObject* box = SceneObject::Create("TipBox");
        bubble = SceneObject::Create("Bubble", box);
        label = SceneObject::Create("Text", bubble)->AddComponent<WorldRichText>();
        AddScale(1, Vector3(0), Vector3(1));
        AddScale(2, Vector3(1), Vector3(0));
        box->SetActive(false);  // woken once its fields are set, as a loaded box would be
        group = box->AddComponent<VeskPlayTween>();
        group->tweenTarget = bubble;
        tip = box->AddComponent<TipTextUI>();
        tip->target = bubble;
        tip->tipText = label;
        tip->playTween = group;
        tip->openTweenGroup = 1;
        tip->closeTweenGroup = 2;
        box->SetActive(true);
        TipTextUI::On_ClosingTipHandles.Add(Action(&CountClosing));
        // The counter is static so that a plain function can be the handler, which lets TearDown
        // remove it by the same address. It keeps its value between tests and has to be reset
        // here.
        closings = 0;
        pointA = SceneObject::Create("PointA")->GetTransform();
        pointA->SetPosition({1, 2, 0});
        pointB = SceneObject::Create("PointB")->GetTransform();
        pointB->SetPosition({-3, 4, 0});
    }
    void TearDown() override {
        TipTextUI::On_ClosingTipHandles.Remove(Action(&CountClosing));
        ConfigManager::ResetForTests();
        EngineTest::TearDown();
    }
    void AddScale(int groupNumber, Vector3 from, Vector3 to) {
        auto* t = bubble->AddComponent<TweenScale>();
        t->tweenGroup = groupNumber;
        t->duration = 0.1f;
        t->from = from;
        t->to = to;
        // Left disabled, so that the tween waits until the play tween starts its group instead of
        // running by itself.
        t->SetEnabled(false);
    }
    Vector3 BoxPosition() const { return tip->GetTransform()->Position(); }
    float BubbleScale() const { return bubble->GetTransform()->LocalScale().x; }

    static inline int closings = 0;
    static void CountClosing() { ++closings; }

    SceneObject* bubble = nullptr;
    WorldRichText* label = nullptr;
    VeskPlayTween* group = nullptr;
    TipTextUI* tip = nullptr;
    Transform* pointA = nullptr;
    Transform* pointB = nullptr;
};

TEST_F(TipTextUITest, TheBoxHidesItsTargetWhenItWakesAndShowsATipShownInItsFirstFrame) {
    EXPECT_EQ(TipTextUI::instance.Get(), tip);
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_TRUE(tip->GetObject()->ActiveSelf());
    // Waking has hidden the bubble but left the box active, so the box can still start. The tip
    // asked for now must survive until then. Ten frames are enough for the start and the 0.1 s
    // opening.
    tip->ShowTip(TipID::B2RollerCoaster1, pointA);  // before the box has started
    Step(10);
    EXPECT_TRUE(tip->IsOpened());
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_TRUE(tip->IsShowTip());
    EXPECT_EQ(label->GetText(), "Roller one");
    EXPECT_EQ(BoxPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(BubbleScale(), 1.0f);
}

TEST_F(TipTextUITest, AnAutoClosingTipClosesAfterItsDelayAndKeepsItsId) {
    Step();
    tip->ShowTip(TipID::B2RollerCoaster1, pointA);
    Step(178);  // 2.97 s
    EXPECT_TRUE(tip->IsShowTip());
    EXPECT_EQ(closings, 0);
    // The delay is 3 s, or 180 frames. The test looks at 178 and at 182 frames, so a small
    // rounding error in the summed frame times does not matter.
    Step(4);
    EXPECT_FALSE(tip->IsShowTip());
    EXPECT_TRUE(tip->isAutoClosedFinish());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(tip->GetCurDisplayTipID(), TipID::B2RollerCoaster1);
    Step(10);
    EXPECT_EQ(BubbleScale(), 0.0f);
    EXPECT_TRUE(tip->IsOpened());  // the screen itself stays open
    // Five more seconds show that the countdown does not fire again.
    Step(300);
    EXPECT_EQ(closings, 1);
}

TEST_F(TipTextUITest, ASecondTipReplacesTheTextAndRestartsTheCountdown) {
    Step();
    tip->ShowTip(TipID::B2RollerCoaster1, pointA);
    Step(120);
    // Two seconds into the first countdown, the new tip sets it back to 3 s. Without that the box
    // would close one second from here.
    tip->ShowTip(TipID::B2RollerCoaster2, pointB);
    EXPECT_EQ(label->GetText(), "Roller two");
    EXPECT_FLOAT_EQ(tip->CurrentTime(), 3.0f);
    Step(150);  // 4.5 s after the first tip
    EXPECT_TRUE(tip->IsShowTip());
    EXPECT_EQ(BoxPosition(), Vector3(-3, 4, 0));
    // 185 frames after the second tip, about 3.08 s. The one closing counted is this one;
    // replacing a tip does not raise the event.
    Step(35);
    EXPECT_FALSE(tip->IsShowTip());
    EXPECT_EQ(closings, 1);
}

TEST_F(TipTextUITest, CloseTipClosesOnlyTheShownIdUnlessForced) {
    Step();
    tip->ShowTipWithoutAutoClose(TipID::K1Robot1, pointA);
    // The id differs from the shown one and the call is not forced, so it is ignored and raises no
    // closing event.
    tip->CloseTip(TipID::B2RollerCoaster1, false);
    EXPECT_TRUE(tip->IsShowTip());
    int closedActions = 0;
    // IsShowTip turns false at once, but the action waits until the 0.1 s close tween has ended.
    tip->CloseTip(TipID::K1Robot1, false, Action([&] { ++closedActions; }));
    EXPECT_FALSE(tip->IsShowTip());
    EXPECT_EQ(closedActions, 0);  // when the close animation ends
    Step(10);
    EXPECT_EQ(closedActions, 1);

    tip->ShowTipWithoutAutoClose(TipID::K1Robot1, pointA);
    Step(10);
    EXPECT_EQ(closedActions, 1);  // the open animation does not run it
    // With force set the id is not compared, so None closes whatever is shown.
    tip->CloseTip(TipID::None, true);
    EXPECT_FALSE(tip->IsShowTip());
    EXPECT_EQ(closings, 2);
}

TEST_F(TipTextUITest, ATipWithoutAutoCloseIsClosedByACountdownStillRunning) {
    Step();
    tip->ShowTip(TipID::B2RollerCoaster1, pointA);
    Step(60);
    // Replaces the tip after 1 s but leaves the running countdown alone, so the new tip closes
    // when the old one's 3 s are over.
    tip->ShowTipWithoutAutoClose(TipID::K1Robot1, nullptr);
    EXPECT_EQ(label->GetText(), "Robot");
    EXPECT_EQ(label->alignment, TextAlignment::MiddleCenter);
    EXPECT_EQ(label->margin, Vector4(0));
    Step(125);
    EXPECT_FALSE(tip->IsShowTip());
    EXPECT_EQ(tip->GetCurDisplayTipID(), TipID::K1Robot1);

    // with no countdown running it stays
    tip->ShowTipWithoutAutoClose(TipID::K1Robot1, nullptr);
    // Ten seconds, far beyond the 3 s delay.
    Step(600);
    EXPECT_TRUE(tip->IsShowTip());
}

TEST_F(TipTextUITest, TheBoxFollowsItsPointAlsoAfterTheTipClosed) {
    Step();
    tip->ShowTip(TipID::B2RollerCoaster1, pointA);
    pointA->SetPosition({5, 5, 0});
    Step();
    EXPECT_EQ(BoxPosition(), Vector3(5, 5, 0));
    tip->ShowTipWithoutAutoClose(TipID::K1Robot1, nullptr);  // no point: the old one is followed
    // Closing the tip does not release the point: the box must still move to where pointA goes
    // next.
    tip->CloseTip(TipID::None, true);
    pointA->SetPosition({6, 7, 0});
    Step();
    EXPECT_EQ(BoxPosition(), Vector3(6, 7, 0));

    tip->ShowTip(TipID::B2RollerCoaster2, nullptr);  // needs a point: logged, the box stays
    EXPECT_TRUE(log.Contains("no point"));
    Step();
    EXPECT_EQ(BoxPosition(), Vector3(6, 7, 0));
}

TEST_F(TipTextUITest, LandscapeTipsTurnTheTextAndPlainOnesTurnItBack) {
    Step();
    tip->ShowTipLanspace(TipID::B2RollerCoaster1, pointA);
    EXPECT_NEAR(label->GetTransform()->LocalEulerAngles().z, 270.0f, 1e-3f);
    // The turn is set, not added: a second quarter turn on top of 270 degrees would give 180.
    tip->ShowTipLanspaceWithoutAutoClose(TipID::B2RollerCoaster1, pointA);
    EXPECT_NEAR(label->GetTransform()->LocalEulerAngles().z, 270.0f, 1e-3f);
    tip->ShowTip(TipID::B2RollerCoaster2, pointA);
    EXPECT_NEAR(label->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(TipTextUITest, ATipWithoutTextShowsEmptyAndClosingTheScreenForgetsTheId) {
    Step();
    tip->ShowTip(TipID::B2CarAd1, pointA);
    EXPECT_TRUE(tip->IsShowTip());
    EXPECT_EQ(label->GetText(), "");
    // Closing the screen clears the id, whereas a tip that closes by its countdown or CloseTip
    // keeps it.
    tip->CloseScreen();
    EXPECT_EQ(tip->GetCurDisplayTipID(), TipID::None);
    EXPECT_FALSE(bubble->ActiveSelf());
}

} // namespace
