/*
 * Checks how an overlay canvas sizes its root rect from the screen, how a scaler turns pixels into
 * canvas units, and how nested canvas groups combine. The layout tests set the screen or scaler,
 * run a Step, and only then read the scale factor, rects and corners. Rect sizes come back in
 * canvas units while world corners stay in pixels, so both are compared. The group test reads its
 * answers straight after each change, with no Step between.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include "UiTestSupport.h"

using namespace eng;
using uitest::UiTest;

namespace {

class CanvasLayout : public UiTest {};

} // namespace

TEST_F(CanvasLayout, OverlayRootCoversTheScreenInPixels) {
    RectTransform* rt = CanvasRect();
    EXPECT_EQ(rt->GetRect().size(), Vector2(200, 100));
    std::array<Vector3, 4> c = rt->GetWorldCorners();
    EXPECT_EQ(Vector2(c[0]), Vector2(0, 0));
    EXPECT_EQ(Vector2(c[2]), Vector2(200, 100));

    // a stretched child follows the screen when it changes
    SceneObject* fill = RectTransform::CreateObject("Fill", canvasObject);
    auto* frt = static_cast<RectTransform*>(fill->GetTransform());
    frt->SetAnchors({0, 0}, {1, 1});
    // With the anchors spread over the whole parent, the size delta is added to the parent's size:
    // 300 - 20 = 280 wide, centred, which leaves 10 pixels on each side.
    frt->SetSizeDelta({-20, -20});
    Screen::SetSize(300, 400);
    Step();
    EXPECT_EQ(rt->GetRect().size(), Vector2(300, 400));
    c = frt->GetWorldCorners();
    EXPECT_EQ(Vector2(c[0]), Vector2(10, 10));
    EXPECT_EQ(Vector2(c[2]), Vector2(290, 390));
}

TEST_F(CanvasLayout, ScalerMatchesWidthOrHeight) {
    CanvasScaler* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {100, 100};
    struct Case {
        int w, h;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    using M = CanvasScaler::ScreenMatchMode;
    // Each axis has its own ratio of screen to reference: 200x100 gives 2 and 1, 200x400 gives 2
    // and 4. Expand takes the smaller ratio and Shrink the larger. A match of 0.5 over 4 and 1
    // gives sqrt(4 * 1) = 2, not the plain average of 2.5.
    const Case cases[] = {
        {200, 100, M::MatchWidthOrHeight, 0, 2},      // width decides
        {200, 100, M::MatchWidthOrHeight, 1, 1},      // height decides
        {400, 100, M::MatchWidthOrHeight, 0.5f, 2},   // geometric mean of 4 and 1
        {200, 400, M::Expand, 0, 2},
        {200, 400, M::Shrink, 0, 4},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Step();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        // the root rect is the screen in canvas units; world units stay pixels
        EXPECT_NEAR(CanvasRect()->GetRect().width, c.w / c.scale, 1e-3f);
        std::array<Vector3, 4> corners = CanvasRect()->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, (float)c.w, 1e-3f);
        EXPECT_NEAR(corners[2].y, (float)c.h, 1e-3f);
    }
}

TEST_F(CanvasLayout, ScalerWithBadReferenceFallsBackToOne) {
    CanvasScaler* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // A zero width has no usable ratio. The scale must then be 1, with a log message that names
    // the field.
    scaler->referenceResolution = {0, 100};
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_TRUE(log.Contains("referenceResolution"));
}

TEST_F(CanvasLayout, CanvasFromSceneJsonWithScaler) {
    // Both axes are half the reference, so the scale is 0.5 whichever one is matched.
    Screen::SetSize(540, 960);
    LoadScene(R"({"objects": [
      {"name": "UI", "transform": {"type": "RectTransform"},
       "components": [{"type": "Canvas", "sortingOrder": 3},
                      {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                       "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}],
       "children": [{"name": "Top", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                                   "pivot": [0.5, 1], "sizeDelta": [0, 200]},
                     "components": [{"type": "Image", "color": "#FF0000"}]}]}]})");
    Step();
    auto* ui = SceneObject::Find("UI")->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(ui->ScaleFactor(), 0.5f);
    EXPECT_EQ(ui->GetRectTransform()->GetRect().size(), Vector2(1080, 1920));
    auto* top = static_cast<RectTransform*>(SceneObject::Find("UI/Top")->GetTransform());
    std::array<Vector3, 4> c = top->GetWorldCorners();
    EXPECT_NEAR(c[0].y, 860, 1e-3f);  // 200 canvas units = 100 pixels below the top
    EXPECT_NEAR(c[2].x, 540, 1e-3f);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(CanvasLayout, CanvasGroupsCombineUpToAnIgnoringGroup) {
    SceneObject* outer = Element("Outer", {0, 0, 100, 100});
    SceneObject* inner = Element("Inner", {0, 0, 50, 50}, outer);
    SceneObject* leaf = Element("Leaf", {0, 0, 10, 10}, inner);
    auto* g1 = outer->AddComponent<CanvasGroup>();
    auto* g2 = inner->AddComponent<CanvasGroup>();
    g1->alpha = 0.5f;
    g2->alpha = 0.5f;
    // Alphas multiply on the way up: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    g1->interactable = false;
    // One group that is not interactable is enough to block everything below it, though the inner
    // group still allows it.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    // The walk up stops after this group, so the outer alpha and the outer block both drop out.
    g2->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    g2->SetEnabled(false);  // a disabled group takes no part, so the outer one counts again
    // This 0.5 is now the outer group's alone. The number is the same as before, so only the next
    // check shows which group counted.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
}
