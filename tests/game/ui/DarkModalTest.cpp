/*
 * Drives a darkening overlay through the window manager's showing and closing events and checks
 * its place among the windows, its darkness, the camera blur and the input mask. SetUp builds the
 * mask, the overlay and its tween group. MakeWindows then places three windows, sets up the
 * manager and hooks the overlay to the manager's events, so a test calls it before opening a
 * window. After that OpenWindow and CloseWindow reach the overlay through those events, while a
 * few tests call the overlay directly. Frames are stepped by hand, so a test can look at the
 * overlay midway through its tween.
 */
#include "ScreenTestSupport.h"

#include "game/tween/TweenScale.h"
#include "game/tween/VeskPlayTween.h"
#include "game/ui/DarkModal.h"
#include "game/ui/ViewInputMaskUI.h"

using namespace eng;
using namespace screentest;

namespace {

// The overlay (a 0.2 s darkening group on itself) and the input mask, wired to
// the manager's window events the way the application manager wires them.
class DarkModalTest : public ScreenTest {
protected:
    // The overlay enters the window layer before the windows do, so it starts at index 0, below
    // them. Its tween is switched off and waits for the group to play it. Step lets the new
    // components start before Close puts the overlay into its hidden state.
    void SetUp() override {
        ScreenTest::SetUp();
        SceneObject* maskHost = RectTransform::CreateObject("InputMaskUI", root);
        mask = maskHost->AddComponent<ViewInputMaskUI>();
        mask->inputMask = RectTransform::CreateObject("Mask", maskHost);
        mask->CloseInputMask();

        SceneObject* o = RectTransform::CreateObject("DarkModal", windowLayer);
        dark = o->AddComponent<DarkModal>();
        auto* fade = o->AddComponent<TweenScale>();
        fade->tweenGroup = 1;
        fade->duration = 0.2f;
        fade->from = Vector3(0);
        fade->to = Vector3(1);
        fade->SetEnabled(false);
        auto* group = o->AddComponent<VeskPlayTween>();
        group->tweenGroup = 1;
        dark->darkEffect = group;
        DarkModal::SetCamBlurHandler([this](bool on) {
            blur = on;
            ++blurCalls;
        });
        Step();
        dark->Close();
    }
    void TearDown() override {
        // The handler captures this fixture and is held outside it, so it has to go before the
        // fixture does; a later call would use a dead object.
        DarkModal::SetCamBlurHandler(nullptr);
        ScreenTest::TearDown();
    }
    // Windows A, B (modal) and N (not modal) placed above the overlay.
    void MakeWindows() {
        a = PlaceWindow("A", ScreenName::Chapter);
        b = PlaceWindow("B", ScreenName::Option);
        n = PlaceWindow("N", ScreenName::Display, false);
        InitManager({}, {{"A", ScreenName::Chapter}, {"B", ScreenName::Option}, {"N", ScreenName::Display}});
        GUIControl::On_WindowShowingHandle.Add(Action(dark, &DarkModal::OnWindowShowing, "OnWindowShowing"));
        GUIControl::On_WindowClosingHandle.Add(Action(dark, &DarkModal::OnWindowClosing, "OnWindowClosing"));
    }
    bool OverlayActive() const { return dark->GetObject()->ActiveSelf(); }
    // The overlay lies directly below w among the layer's children.
    bool JustBelow(VeskWindow* w) const { return dark->GetObject()->GetSiblingIndex() + 1 == w->GetObject()->GetSiblingIndex(); }

    ViewInputMaskUI* mask = nullptr;
    DarkModal* dark = nullptr;
    RecordingWindow *a = nullptr, *b = nullptr, *n = nullptr;
    bool blur = false;
    int blurCalls = 0;
};

TEST_F(DarkModalTest, AModalWindowGetsTheOverlayJustBelowItWithBlurAndMask) {
    MakeWindows();
    GUIControl::OpenWindow(ScreenName::Chapter);
    EXPECT_TRUE(OverlayActive());
    EXPECT_TRUE(dark->IsDark());
    EXPECT_TRUE(JustBelow(a));
    EXPECT_TRUE(blur);
    EXPECT_TRUE(mask->IsOpen());
}

TEST_F(DarkModalTest, OneModalWindowClosingLightensWithBlurAndMaskOffAtOnce) {
    MakeWindows();
    GUIControl::OpenWindow(ScreenName::Chapter);
    // Fifteen frames outlast the 0.2 s tween, so the close starts from a fully dark overlay.
    Step(15);
    GUIControl::CloseWindow(ScreenName::Chapter);
    EXPECT_FALSE(blur);
    EXPECT_FALSE(mask->IsOpen());
    EXPECT_TRUE(OverlayActive());  // still lightening
    Step(15);
    EXPECT_FALSE(OverlayActive());
}

TEST_F(DarkModalTest, TheTopOfTwoModalWindowsClosingMovesTheOverlayUnderTheOther) {
    MakeWindows();
    GUIControl::OpenWindow(ScreenName::Chapter);
    GUIControl::OpenWindow(ScreenName::Option);
    EXPECT_TRUE(JustBelow(b));
    Step(15);
    // Comparing the number of calls catches a blur that goes off and on again, which the flag
    // alone would hide.
    const int blurs = blurCalls;
    GUIControl::CloseWindow(ScreenName::Option);
    Step(15);
    EXPECT_TRUE(OverlayActive());
    EXPECT_TRUE(dark->IsDark());
    EXPECT_TRUE(JustBelow(a));
    EXPECT_EQ(dark->GetTransform()->LocalScale(), Vector3(1));
    EXPECT_EQ(blurCalls, blurs);  // blur and mask left as they were
    EXPECT_TRUE(mask->IsOpen());
}

TEST_F(DarkModalTest, CloseAllWindowsWithClosingMotionsLeavesNoOverlayAndGivesInputBack) {
    MakeWindows();
    // These close motions end when the test calls Finish, so both windows can be held in their
    // closing state.
    ManualMotion* closeA = AddMotion(a, false);
    ManualMotion* closeB = AddMotion(b, false);
    GUIControl::OpenWindow(ScreenName::Chapter);
    GUIControl::OpenWindow(ScreenName::Option);
    Step(15);
    GUIControl::CloseAllWindows();
    // both still listed while their close motions play, but neither holds the overlay
    EXPECT_EQ(GUIControl::CurrentWindowList().size(), 2u);
    EXPECT_FALSE(mask->IsOpen());
    EXPECT_FALSE(blur);
    closeA->Finish();
    closeB->Finish();
    Step(15);
    EXPECT_FALSE(OverlayActive());
    EXPECT_TRUE(GUIControl::CurrentWindowList().empty());
}

TEST_F(DarkModalTest, CloseAllWindowsWithANonModalWindowOnTopStillLightens) {
    MakeWindows();
    GUIControl::OpenWindow(ScreenName::Chapter);
    GUIControl::OpenWindow(ScreenName::Display);  // not modal: the overlay stays under A
    EXPECT_TRUE(JustBelow(a));
    // N is the last window listed, not A. The overlay has to react to A closing all the same, or
    // it would stay dark and keep the mask on.
    GUIControl::CloseAllWindows();
    Step(15);
    EXPECT_FALSE(OverlayActive());
    EXPECT_FALSE(mask->IsOpen());
}

TEST_F(DarkModalTest, AModalWindowOpeningWhileTheOverlayLightensKeepsItAndDarkensAgain) {
    MakeWindows();
    GUIControl::OpenWindow(ScreenName::Chapter);
    Step(15);
    GUIControl::CloseWindow(ScreenName::Chapter);
    // Five frames leave the lightening unfinished, so B opens while the overlay is on its way out.
    Step(5);
    GUIControl::OpenWindow(ScreenName::Option);
    // Thirty frames are longer than a whole tween. If the end of the interrupted lightening still
    // hid the overlay, it would have done so by now.
    Step(30);
    EXPECT_TRUE(OverlayActive());
    EXPECT_EQ(dark->GetTransform()->LocalScale(), Vector3(1));
    EXPECT_TRUE(JustBelow(b));
    EXPECT_TRUE(mask->IsOpen());
}

TEST_F(DarkModalTest, SiblingIndexGoesJustBelowTheWindowFromEitherSide) {
    MakeWindows();
    // layer: DarkModal, A, B, N
    dark->UpdateSiblingIndex(b);
    EXPECT_TRUE(JustBelow(b));
    dark->GetObject()->SetAsLastSibling();  // above every window
    // Now it comes from above. With A at 0 and B at 1, the overlay takes B's own index 1 and B
    // moves to 2.
    dark->UpdateSiblingIndex(b);
    EXPECT_TRUE(JustBelow(b));
    EXPECT_EQ(a->Depth(), 0);
    dark->UpdateSiblingIndex(a);  // a window at index 0: the overlay takes index 0
    EXPECT_EQ(dark->GetObject()->GetSiblingIndex(), 0);
    EXPECT_TRUE(JustBelow(a));
}

TEST_F(DarkModalTest, AWindowUnderAnotherParentTakesTheOverlayAlong) {
    MakeWindows();
    SceneObject* otherLayer = RectTransform::CreateObject("AntiLayer", root);
    SceneObject* w = RectTransform::CreateObject("Elsewhere", otherLayer);
    // A sibling in front of the window makes the place matter: the overlay must land between the
    // two, at index 1, and not merely first in its new parent.
    RectTransform::CreateObject("Before", otherLayer)->SetSiblingIndex(0);
    auto* window = w->AddComponent<VeskWindow>();
    dark->ShowWithEffect(window);
    EXPECT_EQ(dark->GetObject()->GetParent(), otherLayer);
    EXPECT_TRUE(JustBelow(window));
    dark->ShowWithEffect(nullptr);  // no parent: stays where it is
    EXPECT_EQ(dark->GetObject()->GetParent(), otherLayer);
}

TEST_F(DarkModalTest, AnOverlayWithoutTweensHidesAtOnceWhenItLightens) {
    MakeWindows();
    // Without a matching tween there is no end of a tween to wait for, so the overlay has to be
    // hidden within the closing call itself.
    dark->darkEffect->tweenGroup = 7;  // nothing on the target plays in group 7
    GUIControl::OpenWindow(ScreenName::Chapter);
    GUIControl::CloseWindow(ScreenName::Chapter);
    EXPECT_FALSE(OverlayActive());
    dark->darkEffect = nullptr;
    GUIControl::OpenWindow(ScreenName::Option);
    EXPECT_TRUE(OverlayActive());
    GUIControl::CloseWindow(ScreenName::Option);
    EXPECT_FALSE(OverlayActive());
}

TEST_F(DarkModalTest, ANonModalWindowClosingAloneLeavesTheMaskOfOthersAlone) {
    MakeWindows();
    mask->OpenInputMask();  // a guide holds the mask
    GUIControl::OpenWindow(ScreenName::Display);
    GUIControl::CloseWindow(ScreenName::Display);
    EXPECT_TRUE(mask->IsOpen());
    // Zero also shows that the Close in SetUp does not reach the blur handler, which was installed
    // before it.
    EXPECT_EQ(blurCalls, 0);
}

} // namespace
