// The triggers that show, hide, destroy, re-parent, re-sort and move objects.

#include "StripFixture.h"

#include "game/level/scripting/ActiveObjtsTrigger.h"
#include "game/level/scripting/ActiveTrigger.h"
#include "game/level/scripting/ActiveTriggerSelect.h"
#include "game/level/scripting/ChangeParentTrigger.h"
#include "game/level/scripting/ChangeSortingTrigger.h"
#include "game/level/scripting/DestoryTrigger.h"
#include "game/level/scripting/DestroyAfter.h"
#include "game/level/scripting/DestroySelf.h"
#include "game/level/scripting/EnableTrigger.h"
#include "game/level/scripting/RepeatMoveTrigger.h"
#include "game/level/scripting/SelfIntoLeft.h"
#include "game/level/scripting/SelfIntoRight.h"
#include "game/level/scripting/TreesMoveTrigger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

#include <cmath>

using namespace striptest;

// Adds a helper for bare named objects to the strip fixture. These tests build what they need
// themselves and do not call MakeStrip.
class ObjectTriggerTest : public StripTest {
protected:
    // The parent is set before the object is placed, so tests give children their local positions
    // afterwards.
    eng::SceneObject* Make(const char* name, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        if (parent) o->GetTransform()->SetParent(parent->GetTransform(), false);
        return o;
    }
};

TEST_F(ObjectTriggerTest, ShowAndHideKinds) {
    eng::SceneObject* a = Make("a");
    eng::SceneObject* b = Make("b");
    auto* objs = Make("objs")->AddComponent<ActiveObjtsTrigger>();
    objs->showTargets = {a, nullptr};  // the empty slot is logged once; the rest still switches
    objs->hidenTargets = {b};
    objs->TurnOn();
    // A repeated TurnOn must neither change the result nor log the empty slot again.
    objs->TurnOn();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // TurnOff is the exact opposite: the shown list is hidden and the hidden list shown.
    objs->TurnOff();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(log.CountContaining("ActiveObjtsTrigger on \"objs\": an entry of showTargets is empty"), 1);

    // The select kind sits on the host and is told its target, while the plain kind sits on the
    // object it switches.
    struct Case {
        bool select, show;
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.select ? "select" : "plain") + (c.show ? " show" : " hide"));
        eng::SceneObject* host = Make("host");
        eng::SceneObject* shown = Make("shown", host);
        if (c.select) {
            auto* t = host->AddComponent<ActiveTriggerSelect>();
            t->show = c.show;
            t->target = shown;
            t->TurnOn();
            EXPECT_EQ(shown->ActiveSelf(), c.show);
            t->TurnOff();
            EXPECT_EQ(shown->ActiveSelf(), !c.show);
        } else {
            auto* t = shown->AddComponent<ActiveTrigger>();  // empty target: its own object
            t->show = c.show;
            t->TurnOn();
            EXPECT_EQ(shown->ActiveSelf(), c.show);
            // TurnOn has written the trigger's own object into the empty target.
            EXPECT_EQ(t->target.Get(), shown);
            // In the hiding case the trigger has just deactivated its own object, so TurnOff has
            // to work from an inactive object to bring it back.
            t->TurnOff();
            EXPECT_EQ(shown->ActiveSelf(), !c.show);
        }
    }
}

TEST_F(ObjectTriggerTest, EnableAndDestroyKinds) {
    eng::SceneObject* host = Make("host");
    auto* moved = host->AddComponent<RepeatMoveTrigger>();
    auto* e = host->AddComponent<EnableTrigger>();
    e->scripts = {moved};
    // With enable false the trigger works the other way round: TurnOn disables the listed script
    // and TurnOff enables it.
    e->enable = false;
    e->TurnOn();
    EXPECT_FALSE(moved->IsEnabled());
    e->TurnOff();
    EXPECT_TRUE(moved->IsEnabled());

    eng::SceneObject* gone = Make("gone");
    auto* d = host->AddComponent<DestoryTrigger>();
    d->destoryTargets = {gone, nullptr};
    d->TurnOn();
    Step(1);
    // The destroyed object's entry stays in the list and reads as null, so the indexes do not
    // shift.
    EXPECT_EQ(d->destoryTargets[0].Get(), nullptr);
    d->TurnOff();  // destroyed and absent entries are skipped
    Step(1);

    eng::SceneObject* later = Make("later");
    auto* self = later->AddComponent<DestroySelf>();
    self->delayTime = 0.5f;
    self->DelayDestroy();
    // A Ref turns false once its object is destroyed; the raw pointer could not be asked that.
    eng::Ref<eng::SceneObject> laterRef = later;
    // The delay of 0.5 s is 30 frames at 60 per second: the object is still there after 20 and
    // gone after 40.
    Step(20);
    EXPECT_TRUE(laterRef);
    Step(20);
    EXPECT_FALSE(laterRef);
}

// The wait is the component's default `time`. Disabling it throws away the 30 frames already
// waited: were they kept, the object would be gone during the 50 frames after enabling, at 80 in
// all. It goes between 50 and 65 frames of the new wait.
TEST_F(ObjectTriggerTest, DestroyAfterRunsOnlyWhenEnabledLongEnough) {
    eng::SceneObject* o = Make("after");
    auto* a = o->AddComponent<DestroyAfter>();
    eng::Ref<eng::SceneObject> ref = o;
    Step(30);
    a->SetEnabled(false);  // before `time`: nothing runs
    Step(60);
    EXPECT_TRUE(ref);
    a->SetEnabled(true);  // a new wait of `time`
    Step(50);
    EXPECT_TRUE(ref);
    Step(15);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTriggerTest, ChangeParentAndSorting) {
    eng::SceneObject* parent = Make("parent");
    parent->GetTransform()->SetPosition({5, 0, 0});
    eng::SceneObject* child = Make("child");
    child->GetTransform()->SetPosition({1, 2, 0});
    auto* cp = Make("cp")->AddComponent<ChangeParentTrigger>();
    cp->target = child->GetTransform();
    cp->newParent = parent->GetTransform();
    cp->TurnOn();
    // The default keeps the world placement, so the local position under the parent at x 5 becomes
    // (-4, 2, 0).
    EXPECT_EQ(child->GetTransform()->Position(), eng::Vector3(1, 2, 0));
    auto* cz = Make("cz")->AddComponent<ChangeParentTrigger>();
    eng::SceneObject* other = Make("other");
    other->GetTransform()->SetPosition({1, 2, 0});
    cz->target = other->GetTransform();
    cz->newParent = parent->GetTransform();
    // Despite its name, this flag does not put the target at zero. Its former position (1, 2, 0)
    // is taken over as the local one, which places it at x 6 in the world.
    cz->setPositionZero = true;
    cz->TurnOn();
    EXPECT_EQ(other->GetTransform()->LocalPosition(), eng::Vector3(1, 2, 0));
    auto* lone = Make("lone")->AddComponent<ChangeParentTrigger>();
    lone->TurnOn();
    EXPECT_TRUE(log.Contains("ChangeParentTrigger on \"lone\": no target"));

    auto* sr = Make("sprite")->AddComponent<eng::SpriteRenderer>();
    sr->sortingOrder = 7;
    auto* cs = Make("cs")->AddComponent<ChangeSortingTrigger>();
    cs->targetRender = sr;
    cs->sortingLayer = "Front";
    cs->overrideOrder = true;
    cs->sortingOrder = 3;
    // TurnOff is called twice below, the first time before any TurnOn, and both calls must reach
    // the renderer.
    cs->multiTurnOff = true;
    cs->TurnOff();  // never on: no layer remembered, the order becomes the remembered 0
    EXPECT_TRUE(cs->oldSortingName.empty());
    EXPECT_EQ(sr->sortingOrder, 0);
    // The early TurnOff left the order at 0, so it is set to 7 again to give TurnOn a value worth
    // remembering.
    sr->sortingOrder = 7;
    cs->TurnOn();
    EXPECT_EQ(cs->oldSortingName, "Default");
    EXPECT_EQ(sr->sortingOrder, 3);
    // Layer and order both come back from what TurnOn stored.
    cs->TurnOff();
    EXPECT_EQ(sr->SortingLayerName(), "Default");
    EXPECT_EQ(sr->sortingOrder, 7);
    auto* none = Make("none")->AddComponent<ChangeSortingTrigger>();
    none->TurnOn();  // no renderer: nothing
}

// The position follows the game clock and not the time since TurnOn, so the test steps to a known
// clock reading before it checks x.
TEST_F(ObjectTriggerTest, RepeatMoveWrapsTheGameTime) {
    auto* m = Make("mover")->AddComponent<RepeatMoveTrigger>();
    m->GetTransform()->SetPosition({0, 3, 1});
    m->TurnOn();
    // The remaining seconds times 60 may come out a hair below a whole number; rounding keeps the
    // frame that truncation would lose.
    const int toThree = (int)std::lround((3.0 - eng::Time::Seconds()) * 60.0);
    Step(toThree);
    EXPECT_NEAR(eng::Time::Seconds(), 3.0, 1e-6);
    EXPECT_NEAR(m->GetTransform()->Position().x, 5.0f, 1e-4);
    EXPECT_EQ(m->GetTransform()->Position().y, 3.0f);
    // Six frames later the clock reads 3.1, and 3.1 * -5 = -15.5. A plain remainder would be -5.5,
    // outside the range; adding the length 10 brings it to 4.5.
    m->speed = -5;  // wraps into [0, moveLength) all the same
    Step(6);
    EXPECT_GE(m->GetTransform()->Position().x, 0.0f);
    EXPECT_LT(m->GetTransform()->Position().x, 10.0f);
    m->moveLength = 0;  // no range: logged once, left where it is
    // The position is taken after moveLength became 0 and compared exactly, since not even a small
    // move is allowed.
    const float x = m->GetTransform()->Position().x;
    Step(3);
    EXPECT_EQ(m->GetTransform()->Position().x, x);
    EXPECT_EQ(log.CountContaining("moveLength is not above 0"), 1);
}

// The trees stand 2 apart at 0, 2 and 4, and the front one has one second to reach the goal at -4.
// The others hold their distance to it, and once it arrives it moves behind the last tree and the
// list rotates with it.
TEST_F(ObjectTriggerTest, TreesWalkAndTheFrontOneJumpsToTheBack) {
    eng::SceneObject* row = Make("row");
    eng::SceneObject* t0 = Make("t0", row);
    eng::SceneObject* t1 = Make("t1", row);
    eng::SceneObject* t2 = Make("t2", row);
    t1->GetTransform()->SetLocalPosition({2, 0, 0});
    t2->GetTransform()->SetLocalPosition({4, 0, 0});
    eng::SceneObject* goal = Make("goal", row);
    goal->GetTransform()->SetLocalPosition({-4, 0, 0});
    auto* tm = row->AddComponent<TreesMoveTrigger>();
    tm->trees = {t0->GetTransform(), t1->GetTransform(), t2->GetTransform()};
    tm->target = goal->GetTransform();
    tm->duration = 1;
    Step(1);
    tm->TurnOn();
    // Half the duration has passed, so the front tree is on its way and the order of the list is
    // unchanged.
    Step(30);
    const float front = t0->GetTransform()->LocalPosition().x;
    EXPECT_LT(front, -0.5f);
    // The row follows the front tree as it stood when the trigger looked (a frame behind its tween).
    EXPECT_NEAR(t1->GetTransform()->LocalPosition().x, front + 2, 0.1f);
    EXPECT_NEAR(t2->GetTransform()->LocalPosition().x, front + 4, 0.1f);
    // Now 70 frames have run, more than the 60 of the tween, so the first jump has happened.
    Step(40);
    ASSERT_EQ(tm->trees.back().Get(), t0->GetTransform());
    EXPECT_EQ(tm->trees[0].Get(), t1->GetTransform());
    // The jump restores the spacing of 2 behind the former last tree. The wider tolerance allows
    // for both trees being in motion.
    EXPECT_NEAR(t0->GetTransform()->LocalPosition().x - t2->GetTransform()->LocalPosition().x, 2.0f, 0.2f);

    auto* few = Make("few")->AddComponent<TreesMoveTrigger>();
    few->trees = {t0->GetTransform()};
    few->target = goal->GetTransform();
    few->TurnOn();
    Step(3);
    // One tree has no spacing to follow. The message appears once although three frames pass.
    EXPECT_EQ(log.CountContaining("TreesMoveTrigger on \"few\": needs a target and at least two trees"), 1);
}

// The collider's width of 3 sets the distance of the slide. From x 1, SelfIntoLeft with direction
// right goes to 1 - 3 = -2, SelfIntoRight to 1 + 3 = 4, and both bring y to 0.
TEST_F(ObjectTriggerTest, SlideInAndBack) {
    eng::SceneObject* box = Make("box");
    auto* col = box->AddComponent<eng::BoxCollider2D>();
    col->size = {3, 1};
    eng::SceneObject* panel = Make("panel");
    eng::SceneObject* slider = Make("slider", panel);
    slider->GetTransform()->SetLocalPosition({1, 5, 0});
    auto* s = panel->AddComponent<SelfIntoLeft>();
    s->target = slider;
    s->weightReference = col;
    s->duration = 0.5f;
    s->direction = SelfIntoLeft::Direction::right;
    int exited = 0;
    EventDelegate::Add(s->OnExitCompleteHandles, EventDelegate::Callback([&] { ++exited; }));
    Step(2);
    s->TurnOn();
    Step(40);
    EXPECT_EQ(slider->GetTransform()->LocalPosition(), eng::Vector3(-2, 0, 0));
    s->TurnOff();
    // The way back takes 30 frames: at 25 the handlers must not have run, at 35 they have run
    // once.
    Step(25);
    EXPECT_EQ(exited, 0);
    Step(10);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(slider->GetTransform()->LocalPosition(), eng::Vector3(1, 5, 0));
    EXPECT_TRUE(log.Contains("OnExitCompleteHandles"));

    // The slider is back at (1, 5, 0) by now, which is where this second slide starts from.
    auto* r = panel->AddComponent<SelfIntoRight>();
    r->target = slider;
    r->weightReference = col;
    r->duration = 0.2f;
    r->TurnOn();
    Step(20);
    EXPECT_EQ(slider->GetTransform()->LocalPosition(), eng::Vector3(4, 0, 0));
    r->TurnOff();
    Step(20);
    // Unlike SelfIntoLeft, which returned to the starting place (1, 5, 0), this one ends at the
    // local origin.
    EXPECT_EQ(slider->GetTransform()->LocalPosition(), eng::Vector3(0, 0, 0));
    auto* bare = Make("bare")->AddComponent<SelfIntoRight>();
    bare->TurnOn();
    EXPECT_TRUE(log.Contains("SelfIntoRight on \"bare\": no target"));
}
