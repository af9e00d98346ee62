// Drag and drop onto targets, the dial's angles and laps, the value drag and the drag area.

#include "InputFixture.h"

#include "game/input/DragUIInter.h"
#include "game/input/VeskDragAndDrop.h"
#include "game/input/VeskDragArea.h"
#include "game/input/VeskDragAround.h"
#include "game/core/BaseObjControl.h"

#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

// Writes down begin and end notices as text. Names are copied at once because a dragged copy may
// already be on its way out when the end is reported.
class DropRecorder : public VeskDragAndDrop {
public:
    std::vector<std::string> heard;
    static std::string Name(SceneObject* o) { return o ? o->GetName() : "none"; }
    void DragBegin(SceneObject* from) override { heard.push_back("begin " + Name(from)); }
    void DragEnd(SceneObject* from, SceneObject* to) override { heard.push_back("end " + Name(from) + " on " + Name(to)); }
};

// The angle handlers only record and never write shown, so a test sets the starting angle itself
// before each drag. Angles are rounded to whole degrees, which keeps small float errors from the
// sine and cosine out of the text comparison.
class Dial : public VeskDragAround {
public:
    float shown = 0;
    std::vector<std::string> heard;
    float CurrentAngle() const override { return shown; }
    void OnDragAngleBeginHandle(float a, int n) override { heard.push_back("begin " + std::to_string((int)std::lround(a)) + " " + std::to_string(n)); }
    void OnDragAngleMoveHandle(float a, int n) override { heard.push_back(std::to_string((int)std::lround(a)) + " " + std::to_string(n)); }
};

class ValueControl : public BaseObjControl {
public:
    std::vector<float> got;
    void SetInterValue(float v) override { got.push_back(v); }
};

class Drops : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        targetLayer = Layers::NameToLayer("UI");
        // The targets lie at z 1, behind the item at 0. Left spans x -6 to -4 and Right 4 to 6.
        left = Box("Left", {-5, 0, 1}, {2, 2});
        right = Box("Right", {5, 0, 1}, {2, 2});
        left->SetLayer(targetLayer);
        right->SetLayer(targetLayer);
        item = BoxWith<DropRecorder>("Item", {0, 0, 0}, {1, 1});
        // The mask holds one bit per layer, so the layer number has to be shifted and not
        // assigned.
        item->dropLayerMask = 1 << targetLayer;
        Step();
    }
    int targetLayer = 0;
    SceneObject *left = nullptr, *right = nullptr;
    DropRecorder* item = nullptr;
};

} // namespace

TEST_F(Drops, TheDropTargetIsUnderTheFingerOrUnderTheAnchor) {
    Drag(Screen({0.3f, 0}), Screen({5.3f, 0}));
    EXPECT_EQ(item->heard, (std::vector<std::string>{"begin Item", "end Item on Right"}));
    // the grab offset is taken where the drag began (12.5 px on, past the threshold) and kept
    EXPECT_NEAR(item->GetTransform()->Position().x, 5.3f - 1.55f, 1e-4f);
    // the anchor decides, not the finger
    SceneObject* anchor = SceneObject::Create("Anchor");
    anchor->GetTransform()->SetParent(item->GetTransform(), false);
    // The item rests at 3.75 after the first drag, which puts the anchor at 3.75 - 9 = -5.25,
    // inside Left, while the finger will end over Right.
    anchor->GetTransform()->SetLocalPosition({-9, 0, 0});  // 9 units left of the item
    item->checkAnchor = anchor->GetTransform();
    item->heard.clear();
    Drag(Screen({4, 0}), Screen({5, 0.5f}), 1);  // a drag of one move: the item stays, its anchor on Left
    ASSERT_FALSE(item->heard.empty());
    EXPECT_EQ(item->heard.back(), "end Item on Left");
    // the mask hides the targets
    item->checkAnchor = nullptr;
    // A layer the targets are not on, so the finger ends over Right and still finds nothing.
    item->dropLayerMask = 1 << 3;
    item->heard.clear();
    Drag(Screen({3.75f, 0}), Screen({5, 0}), 1);
    ASSERT_FALSE(item->heard.empty());
    EXPECT_EQ(item->heard.back(), "end Item on none");
}

TEST_F(Drops, WithoutTheOffsetTheItemJumpsToTheFinger) {
    item->useOffset = false;
    Down(Screen({0.4f, 0.4f}));
    // With the offset, the first move would leave the item where it was. Without it the item's
    // centre goes straight to the finger.
    Move(Screen({0.4f, 1.6f}));
    EXPECT_NEAR(item->GetTransform()->Position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(item->GetTransform()->Position().y, 1.6f, 1e-4f);
    Up(Screen({0.4f, 1.6f}));
    item->ResetToOriginalPos();
    EXPECT_EQ(item->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(Drops, ACloneIsMovedAndDestroyedWhileTheItemStays) {
    item->cloneOnDrag = true;
    Down(Screen({0, 0}));
    Move(Screen({2, 0}));
    Move(Screen({5, 0}));
    // mTransform is what the drag moves: the copy when cloning, not the item itself.
    SceneObject* copy = item->mTransform->GetObject();
    ASSERT_NE(copy, item->GetObject());
    // With its collider off, the copy takes no part in hit tests while it travels under the
    // finger.
    EXPECT_FALSE(copy->GetComponent<BoxCollider2D>()->IsEnabled());
    EXPECT_NEAR(copy->GetTransform()->Position().x, 3, 1e-4f);  // offset taken at 2
    Up(Screen({5, 0}));
    EXPECT_EQ(item->heard.back(), "end Item(Clone) on Right");  // the copy, already going away
    EXPECT_EQ(item->GetTransform()->Position(), Vector3(0, 0, 0));
    EXPECT_EQ(item->mTransform.Get(), nullptr);  // the copy is gone
}

TEST_F(Drops, MissingPiecesAreLoggedAndSkipped) {
    // a rigid body asked for but missing: the position is set
    item->useRigidbody = true;
    // Two moves, to 1.5 and to 3. The grab offset is taken at 1.5, so the item ends at 3 - 1.5 =
    // 1.5.
    Drag(Screen({0, 0}), Screen({0, 3}), 2);  // begins at 1.5
    EXPECT_NEAR(item->GetTransform()->Position().y, 1.5f, 1e-4f);
    EXPECT_EQ(log.CountContaining("uses its rigid body but has none"), 1);
    // a copy whose drag-and-drop was removed still has its colliders switched off
    SceneObject* plain = Box("Plain", {-5, 3, 0}, {1, 1});
    auto* dnd = SceneObject::Create("Dragger")->AddComponent<VeskDragAndDrop>();
    // The dragged object is a different one, and it carries no VeskDragAndDrop that its copy could
    // inherit.
    dnd->dragTarget = plain;
    dnd->cloneOnDrag = true;
    // Called directly, without a finger, so only the begin step runs and the copy still exists for
    // the checks.
    dnd->OnDragBeginHandle(Screen({-5, 3}), Screen({-5, 3}));
    ASSERT_NE(dnd->mTransform.Get(), nullptr);
    EXPECT_FALSE(dnd->mTransform->GetObject()->GetComponent<BoxCollider2D>()->IsEnabled());
    EXPECT_EQ(log.CountContaining("has no drag-and-drop of its own"), 1);
}

TEST_F(Drops, TheDialStartsFromItsAngleAndCountsLaps) {
    auto* dial = BoxWith<Dial>("Dial", {-7, 2, -1}, {6, 6});  // in front of the targets, clear of the item
    dial->shown = 45;
    // Gives the screen point at an angle on a circle of radius 2 around the dial's centre. A 30
    // degree step there is about 1.04 units long, enough to start a drag.
    auto at = [](float deg) {
        const float r = 2 * 3.14159265f / 360 * deg;
        return Screen({-7 + 2 * std::cos(r), 2 + 2 * std::sin(r)});
    };
    Down(at(90));
    Move(at(120));  // the drag begins here: 120 - 45 is the correction
    Move(at(130));
    ASSERT_EQ(dial->heard.size(), 3u);
    // The begin notice carries the finger's own angle. The moves carry the corrected one: with 120
    // - 45 = 75 taken off, 120 gives 45 and 130 gives 55.
    EXPECT_EQ(dial->heard[0], "begin 120 0");
    EXPECT_EQ(dial->heard[1], "45 0");
    EXPECT_EQ(dial->heard[2], "55 0");
    Up(at(130));
    // corrected angles 80 -> 310 count a lap, 310 -> 80 take it back
    dial->shown = 80;
    dial->heard.clear();
    Down(at(150));
    Move(at(180));   // begins: 80
    // The correction is now 180 - 80 = 100, so 50 gives -50, which wraps to 310. Passing down
    // through zero counts a lap up, and the way back takes it off.
    Move(at(50));    // 310: +1
    Move(at(180));   // 80: -1
    Up(at(180));
    EXPECT_EQ(dial->heard, (std::vector<std::string>{"begin 180 0", "80 0", "310 1", "80 0"}));
}

TEST_F(Drops, TheValueDragMapsVerticalTravelAndPushesIt) {
    auto* drag = BoxWith<DragUIInter>("Volume", {0, 3, 0}, {2, 2});
    auto* control = SceneObject::Create("Control")->AddComponent<ValueControl>();
    // The empty entry checks that a missing controller is skipped when the value is pushed.
    drag->objControllers = {control, nullptr};
    // Two units of vertical travel cover the whole range from 0 to 1.
    drag->maxFingerMove = 2;
    drag->InterValue(0.3f);
    drag->SetEnabled(false);
    drag->SetEnabled(true);  // enabling pushes the stored value
    // A single entry: the setter stored 0.3 without pushing it, and enabling pushed it once.
    EXPECT_EQ(control->got, (std::vector<float>{0.3f}));
    Down(Screen({0, 3}));
    Move(Screen({0, 4}));  // begins
    Move(Screen({0, 5}));  // +1 unit
    // One unit of the two adds 0.5 to the stored 0.3.
    EXPECT_NEAR(drag->InterValue(), 0.8f, 1e-5f);
    // Three units from the drag's start would give 0.3 + 1.5 = 1.8, which is held at 1.
    Move(Screen({0, 7}));
    EXPECT_FLOAT_EQ(drag->InterValue(), 1);
    Up(Screen({0, 7}));
    // Travel cannot be divided by a zero range, so the drag leaves the value alone and logs one
    // warning.
    drag->maxFingerMove = 0;
    drag->InterValue(0.5f);
    Drag(Screen({0, 3}), Screen({0, 5}), 2);
    EXPECT_FLOAT_EQ(drag->InterValue(), 0.5f);
    EXPECT_EQ(log.CountContaining("maxFingerMove"), 1);
}

TEST(DragAreaRect, ClampsIntoItsRectangle) {
    gktest::LogCapture capture;
    World w;
    SceneObject* o = SceneObject::Create("Area");
    o->GetTransform()->SetPosition({1, 1, 0});
    auto* area = o->AddComponent<VeskDragArea>();
    // The rectangle's centre is the object's position plus the offset, (2, 1). With half the size
    // on each side it spans x 0 to 4 and y 0 to 2, so (10, -10) is pulled to the corner (4, 0).
    area->offset = {1, 0};
    area->size = {4, 2};
    Vector2 p(10, -10);
    area->RestricInRect(p);
    EXPECT_EQ(p, Vector2(4, 0));
    p = {2, 1.5f};
    area->RestricInRect(p);
    EXPECT_EQ(p, Vector2(2, 1.5f));
}
