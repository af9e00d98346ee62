/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a local
 * rect, a local position and world corners, and the way back when a position is written directly.
 * Tests build a small tree, change one transform and read it or its descendants at once. No frame
 * is stepped, so every getter has to reflect earlier setters by itself. World corners run
 * clockwise from the bottom-left: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
 */
#include "engine/ui/RectTransform.h"

#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace eng;

namespace {

class RectLayout : public gktest::EngineTest {
protected:
    // A root rect of 200 x 100 with its pivot in the middle, at the origin.
    RectTransform* MakeRoot() {
        SceneObject* o = RectTransform::CreateObject("Root");
        // CreateObject gives the object a RectTransform in place of a plain transform, which is
        // what makes the static cast valid.
        auto* rt = static_cast<RectTransform*>(o->GetTransform());
        rt->SetSizeDelta({200, 100});
        return rt;
    }
    RectTransform* MakeChild(RectTransform* parent, const std::string& name = "Child") {
        return static_cast<RectTransform*>(RectTransform::CreateObject(name, parent->GetObject())->GetTransform());
    }
};

// Compares with a small tolerance, because positions pass through float matrices. The label tells
// apart the many checks that fail on the same line.
void ExpectVec(Vector2 got, Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

} // namespace

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheChild) {
    RectTransform* root = MakeRoot();  // rect (-100, -50) .. (100, 50)
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;          // local rect
        Vector2 local;      // local position (pivot in the parent's space)
    };
    // Size is the anchor span times the parent's size plus sizeDelta: 200 - 20 = 180 for the
    // insets. The rect starts at minus pivot times size, here -90. The local position is the point
    // the pivot picks between the anchors, plus the anchored position: in "stretched, pivot 0"
    // that is (-100, -50) + (10, 5) = (-90, -45).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {-10, -5, 20, 10}, {0, 0}},
        {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}, {0, 0, 20, 10}, {-95, -45}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5}, {-20, -10, 20, 10}, {95, 45}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}, {0, 0}},
        {"stretched, pivot 0", {0, 0}, {1, 1}, {0, 0}, {-20, -10}, {10, 5}, {0, 0, 180, 90}, {-90, -45}},
        {"horizontal stretch at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-100, -30, 200, 30}, {0, 50}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = MakeChild(root, c.what);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->GetRect(), c.rect) << c.what;
        // The local position is measured from the parent's pivot and the anchored one from the
        // anchors, so both are checked. They agree only when the anchor point lies on the parent's
        // pivot.
        ExpectVec(Vector2(rt->LocalPosition()), c.local, c.what);
        ExpectVec(rt->AnchoredPosition(), c.anchored, c.what);
    }
}

TEST_F(RectLayout, ParentResizeMovesAndStretchesChildrenAndTheirWorldMatrices) {
    RectTransform* root = MakeRoot();
    RectTransform* corner = MakeChild(root, "Corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({10, 10});
    corner->SetAnchoredPosition({-5, -5});
    RectTransform* fill = MakeChild(root, "Fill");
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    // Inner hangs from a stretched parent, so a change of the root has to pass through Fill's new
    // size before it reaches Inner.
    RectTransform* inner = MakeChild(fill, "Inner");  // top-left of the fill
    inner->SetAnchors({0, 1}, {0, 1});
    inner->SetPivot({0, 1});
    inner->SetSizeDelta({4, 4});

    // Reading the world positions before the resize matters: a value kept from here would show up
    // as wrong in the checks after it.
    ExpectVec(Vector2(corner->Position()), {95, 45}, "corner before");
    ExpectVec(Vector2(inner->Position()), {-100, 50}, "inner before");

    root->SetSizeDelta({400, 300});
    // The root's top-right corner is now (200, 150), and the offset of (-5, -5) still applies.
    ExpectVec(Vector2(corner->Position()), {195, 145}, "corner after");
    ExpectVec(corner->AnchoredPosition(), {-5, -5}, "corner keeps its offset");
    EXPECT_EQ(fill->GetRect(), Rect(-200, -150, 400, 300));
    ExpectVec(Vector2(inner->Position()), {-200, 150}, "grandchild follows its stretched parent");
    std::array<Vector3, 4> w = inner->GetWorldCorners();
    // Inner's pivot is its top-left corner at (-200, 150), so its 4 x 4 rect reaches down to 146
    // and right to -196.
    ExpectVec(Vector2(w[0]), {-200, 146}, "bottom-left");
    ExpectVec(Vector2(w[2]), {-196, 150}, "top-right");

    root->SetPivot({0, 0});  // the root's rect moves to (0, 0) .. (400, 300)
    ExpectVec(Vector2(inner->Position()), {0, 300}, "grandchild after the root's pivot moved");
}

TEST_F(RectLayout, OffsetsAndEdgeHelpers) {
    RectTransform* root = MakeRoot();
    RectTransform* rt = MakeChild(root);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 5});
    rt->SetOffsetMax({-30, -15});
    // The offsets are the distances of the two corners from their anchors: 200 - 10 - 30 = 160 and
    // 100 - 5 - 15 = 80.
    EXPECT_EQ(rt->GetRect().size(), Vector2(160, 80));
    ExpectVec(rt->OffsetMin(), {10, 5}, "offsetMin");
    ExpectVec(rt->OffsetMax(), {-30, -15}, "offsetMax");
    std::array<Vector3, 4> w = rt->GetWorldCorners();
    ExpectVec(Vector2(w[0]), {-90, -45}, "bottom-left at the insets");
    ExpectVec(Vector2(w[2]), {70, 35}, "top-right at the insets");

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(rt->GetRect().width, 50);
    // The anchors stay stretched, so a width of 50 in a parent of 200 is stored as 50 - 200 =
    // -150.
    EXPECT_FLOAT_EQ(rt->SizeDelta().x, -150);

    // The top edge lands at 50 - 10 = 40, and the size of 20 puts the bottom at 20.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 20);
    w = rt->GetWorldCorners();
    EXPECT_NEAR(w[1].y, 40, 1e-3f);  // 10 below the parent's top edge
    EXPECT_NEAR(w[0].y, 20, 1e-3f);
    // The same along x: -100 + 4 = -96 for the left edge, and 30 further for the right.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 4, 30);
    w = rt->GetWorldCorners();
    EXPECT_NEAR(w[0].x, -96, 1e-3f);
    EXPECT_NEAR(w[3].x, -66, 1e-3f);
}

TEST_F(RectLayout, PositionWrittenThroughTransformBecomesTheAnchoredPosition) {
    RectTransform* root = MakeRoot();
    RectTransform* rt = MakeChild(root);
    rt->SetAnchors({0, 0}, {0, 0});  // reference at the root's bottom-left (-100, -50)
    rt->SetLocalPosition({-80, -40, 0});  // as a tween would
    // The offset is worked back from the written position: -80 + 100 = 20 and -40 + 50 = 10.
    ExpectVec(rt->AnchoredPosition(), {20, 10}, "adopted");
    root->SetSizeDelta({300, 100});  // reference moves to (-150, -50)
    // The offset of (20, 10) is what survives the resize, not the position that was written: -150
    // + 20 = -130.
    ExpectVec(Vector2(rt->LocalPosition()), {-130, -40}, "keeps the adopted offset");

    rt->SetPosition({0, 0, 0});  // world write
    // The root sits at the world origin, so the written point is 150 and 50 away from the anchor
    // at (-150, -50).
    ExpectVec(rt->AnchoredPosition(), {150, 50}, "world write adopted");
}

TEST_F(RectLayout, ReparentKeepsWorldPlaceOrLayout) {
    RectTransform* a = MakeRoot();
    SceneObject* bObj = RectTransform::CreateObject("B");
    auto* b = static_cast<RectTransform*>(bObj->GetTransform());
    b->SetSizeDelta({50, 50});
    // B has no parent, so this is also its world position.
    b->SetLocalPosition({300, 0, 0});

    RectTransform* fill = MakeChild(a, "Fill");
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    // Keeping the local values: it fills its new parent.
    fill->SetParent(b, false);
    // Anchors and size delta are unchanged, so the size now comes from B's 50 x 50 instead of A's
    // 200 x 100.
    EXPECT_EQ(fill->GetRect().size(), Vector2(50, 50));
    ExpectVec(Vector2(fill->Position()), {300, 0}, "centred on B");

    RectTransform* dot = MakeChild(a, "Dot");
    dot->SetSizeDelta({2, 2});
    dot->SetAnchoredPosition({10, 10});
    dot->SetParent(b, true);
    ExpectVec(Vector2(dot->Position()), {10, 10}, "world place kept");
    // Keeping the world place means rewriting the offset: 10 - 300 = -290 along x, and the same 10
    // along y.
    ExpectVec(dot->AnchoredPosition(), {-290, 10}, "offset from B's centre");
}

TEST_F(RectLayout, LoadsFromSceneJson) {
    LoadScene(R"({"objects": [
      {"name": "Root", "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
       "children": [
         {"name": "Bar", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                       "pivot": [0.5, 1], "sizeDelta": [-10, 20], "anchoredPosition": [0, -5]}},
         {"name": "Free", "transform": {"type": "RectTransform", "position": [30, 20, 0]}}
       ]}]})");
    // The transform type comes from the JSON here, so the cast is checked instead of assumed.
    auto* bar = dynamic_cast<RectTransform*>(SceneObject::Find("Root/Bar")->GetTransform());
    ASSERT_NE(bar, nullptr);
    // The width is 200 - 10 = 190. The pivot at the middle of the top edge puts the rect at x -95
    // and y -20, and the bar itself at 50 - 5 = 45.
    EXPECT_EQ(bar->GetRect(), Rect(-95, -20, 190, 20));
    ExpectVec(Vector2(bar->Position()), {0, 45}, "bar");
    auto* free = dynamic_cast<RectTransform*>(SceneObject::Find("Root/Free")->GetTransform());
    // With no anchors given, the reference is the root's centre, so the offset equals the position
    // in the file.
    ExpectVec(free->AnchoredPosition(), {30, 20}, "position key read as the anchored position");
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(RectLayout, ClonesKeepTheirLayoutUnderANewParent) {
    RectTransform* root = MakeRoot();
    RectTransform* panel = MakeChild(root, "Panel");
    // The panel stretches along the bottom edge and the icon is tied to its right end, so a wider
    // parent must move the icon as well.
    panel->SetAnchors({0, 0}, {1, 0});
    panel->SetPivot({0.5f, 0});
    panel->SetSizeDelta({-10, 30});
    panel->SetAnchoredPosition({0, 5});
    RectTransform* icon = MakeChild(panel, "Icon");
    icon->SetAnchors({1, 0.5f}, {1, 0.5f});
    icon->SetSizeDelta({8, 8});
    icon->SetAnchoredPosition({-6, 0});

    SceneObject* other = RectTransform::CreateObject("Other");
    auto* ort = static_cast<RectTransform*>(other->GetTransform());
    ort->SetSizeDelta({400, 50});
    SceneObject* copy = Instantiate(panel->GetObject(), other);
    auto* crt = static_cast<RectTransform*>(copy->GetTransform());
    // 400 - 10: the copy takes its width from the new parent, not from the 190 it had under the
    // root.
    EXPECT_EQ(crt->GetRect().size(), Vector2(390, 30));
    ExpectVec(crt->AnchoredPosition(), {0, 5}, "copy keeps its offset");
    auto* cicon = static_cast<RectTransform*>(copy->FindChild("Icon")->GetTransform());
    // The copy's pivot is at y -25 + 5 = -20 and its right end at x 195. The icon sits 6 left of
    // that end and half the height of 30 up: (189, -5).
    ExpectVec(Vector2(cicon->Position()), {189, -5}, "icon at the right end of the wider copy");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}
