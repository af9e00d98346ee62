// The other object controls: value-triggered tween groups, switches, the kite's
// word drop, the anchor pin, the strip-speed tilt and the message trigger.

#include "StripFixture.h"

#include "game/level/ForceFixPos.h"
#include "game/level/Hero.h"
#include "game/level/RotateWithVelocity.h"
#include "game/level/SceneDragInput.h"
#include "game/level/scripting/GloamKiteControl.h"
#include "game/level/scripting/ManyPeopleContorl.h"
#include "game/level/scripting/OpenCloseControl.h"
#include "game/level/scripting/PlayTweenControl.h"
#include "game/level/scripting/VeskMessage.h"
#include "game/tween/TweenPosition.h"

#include <cmath>

using namespace striptest;

// With the threshold at 0.5, the step from 0.1 to 0.6 plays forward, 0.7 stays on the same side
// and plays nothing, and 0.4 crosses back and plays in reverse.
TEST_F(StripTest, PlayTweenControlPlaysOncePerCrossing) {
    eng::SceneObject* o = eng::SceneObject::Create("clouds");
    auto* tw = o->AddComponent<TweenPosition>();
    tw->to = {1, 0, 0};
    tw->duration = 0.2f;
    // The tween starts disabled, so if it becomes enabled the control has played it.
    tw->SetEnabled(false);
    o->AddComponent<VeskPlayTween>();
    auto* c = o->AddComponent<PlayTweenControl>();
    c->triggerValue = 0.5f;
    c->SetInterValue(0.1f);
    Step(2);
    EXPECT_FALSE(tw->IsEnabled());
    std::vector<VeskTweener::Direction> plays;
    for (float v : {0.6f, 0.7f, 0.4f}) {
        c->SetInterValue(v);
        // The flag is read after SetInterValue and again after a step, because the control changes
        // it in its frame update. A change made inside SetInterValue itself would go unrecorded
        // here.
        const bool before = c->isPlayTween;
        Step(1);
        if (before != c->isPlayTween) plays.push_back(tw->direction());
    }
    EXPECT_EQ(plays, (std::vector<VeskTweener::Direction>{VeskTweener::Direction::Forward, VeskTweener::Direction::Reverse}));
}

// The switch flips the door's active state at each call, starting from hidden. The message runs
// its handlers on both TurnOn calls, with no filter for the repeat, and not on TurnOff, hence 2.
TEST_F(StripTest, OpenCloseAndMessage) {
    eng::SceneObject* door = eng::SceneObject::Create("door");
    door->SetActive(false);
    auto* oc = eng::SceneObject::Create("switch")->AddComponent<OpenCloseControl>();
    oc->target = door;
    oc->OpenOrCloseTarget();
    EXPECT_TRUE(door->ActiveSelf());
    oc->OpenOrCloseTarget();
    EXPECT_FALSE(door->ActiveSelf());

    auto* m = eng::SceneObject::Create("message")->AddComponent<VeskMessage>();
    int n = 0;
    EventDelegate::Add(m->handles, EventDelegate::Callback([&] { ++n; }));
    m->TurnOn();
    m->TurnOn();
    m->TurnOff();
    EXPECT_EQ(n, 2);
}

// The word is hung under the kite without a visible jump, then tweened to the target point. World
// (6, 5) under a kite at (5, 5) is local (1, 0).
TEST_F(StripTest, TheKiteDropsItsWord) {
    eng::SceneObject* kite = eng::SceneObject::Create("kite");
    kite->GetTransform()->SetPosition({5, 5, 0});
    eng::SceneObject* word = eng::SceneObject::Create("word");
    word->GetTransform()->SetPosition({6, 5, 0});
    word->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    eng::SceneObject* point = eng::SceneObject::Create("point", kite);
    point->GetTransform()->SetLocalPosition({0, -3, 0});
    auto* k = kite->AddComponent<GloamKiteControl>();
    k->word = word;
    k->targetPoint = point->GetTransform();
    k->dropDuration = 0.5f;
    k->DropWord();
    EXPECT_EQ(word->GetTransform()->GetParent(), kite->GetTransform());
    EXPECT_NEAR(word->GetTransform()->LocalPosition().x, 1.0f, 1e-5);  // world placement kept
    Step(40);
    // The point is a child of the kite too, so its local (0, -3, 0) is the word's final local
    // position. The drop takes 30 of the 40 frames stepped.
    EXPECT_EQ(word->GetTransform()->LocalPosition(), eng::Vector3(0, -3, 0));
    // Adding a full turn before the remainder lets 0 and 360 degrees both count as upright.
    EXPECT_NEAR(std::fmod(word->GetTransform()->LocalEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3);
    auto* bare = eng::SceneObject::Create("bare")->AddComponent<GloamKiteControl>();
    bare->DropWord();
    EXPECT_TRUE(log.Contains("GloamKiteControl on \"bare\": no word"));
}

TEST_F(StripTest, PinnedToTheAnchorAndTiltedByTheStrip) {
    eng::SceneObject* heroObj = eng::SceneObject::Create("Hero");
    heroObj->SetTag("Hero");
    auto* hero = heroObj->AddComponent<Hero>();
    hero->heroTransform = heroObj->GetTransform();
    eng::SceneObject* pinned = eng::SceneObject::Create("pinned");
    auto* pin = pinned->AddComponent<ForceFixPos>();
    // The pin is told what to move but not what to follow; it finds the hero by itself.
    pin->target = pinned->GetTransform();
    Step(1);
    heroObj->GetTransform()->SetPosition({0, -7, 0});
    // The hero has moved to y -7, and one step is enough for the pinned object to take over its
    // world position.
    Step(1);
    ASSERT_EQ(Hero::Instance(), hero);
    EXPECT_EQ(pinned->GetTransform()->Position(), eng::Vector3(0, -7, 0));

    eng::SceneObject* dragObj = eng::SceneObject::Create("WrapDrag");
    auto* drag = dragObj->AddComponent<SceneDragInput>();
    eng::SceneObject* sign = eng::SceneObject::Create("sign");
    auto* scaled = sign->AddComponent<TweenPosition>();
    scaled->duration = 10;
    // The tween is off at first, so its enabled state later shows whether the tilt has played the
    // effect.
    scaled->SetEnabled(false);
    auto* effect = sign->AddComponent<VeskPlayTween>();
    auto* tilt = sign->AddComponent<RotateWithVelocity>();
    tilt->sceneDragInput = drag;
    tilt->scaleEffect = effect;
    // No finger drags here: the speed is set by hand and stays at 30, far beyond what the angle
    // limit allows.
    drag->moveVelocity = 30;
    // The tilt is given two seconds to settle at its limit of 2 degrees.
    Step(120);
    EXPECT_NEAR(sign->GetTransform()->EulerAngles().z, 2.0f, 0.05f);  // clamped to maxRotateAngle
    EXPECT_TRUE(scaled->IsEnabled());
    EXPECT_FALSE(tilt->canScale);
    // Switched off by hand while the strip is still fast, so a second play would show at once.
    scaled->SetEnabled(false);
    Step(5);
    EXPECT_FALSE(scaled->IsEnabled());  // once, until FinishEffect
    // FinishEffect makes the effect available again, and with the speed still high the next frame
    // plays it.
    tilt->FinishEffect();
    Step(1);
    EXPECT_TRUE(scaled->IsEnabled());

    auto* lone = eng::SceneObject::Create("lone")->AddComponent<RotateWithVelocity>();
    Step(3);
    EXPECT_EQ(log.CountContaining("RotateWithVelocity on \"lone\": no sceneDragInput"), 1);
    (void)lone;
}

// Figures are shown and hidden by scale: the first gets 1 and the third 0. InitPeople also turns
// on the start trigger; a VeskMessage serves for that, as its HasTurnOn can be read.
TEST_F(StripTest, TheCrowdShowsItsFirstFigure) {
    eng::SceneObject* o = eng::SceneObject::Create("crowd");
    auto* c = o->AddComponent<ManyPeopleContorl>();
    auto* start = o->AddComponent<VeskMessage>();
    c->initTrigger = start;
    for (int i = 0; i < 3; ++i)
        c->peopleRender.push_back(eng::SceneObject::Create("figure", o)->AddComponent<eng::SkeletonAnimation>());
    c->peopleRender.push_back(nullptr);  // absent figures are skipped
    c->mamaRender = {eng::SceneObject::Create("mama", o)->AddComponent<eng::SkeletonAnimation>()};
    Step(1);
    c->InitPeople();
    EXPECT_TRUE(start->HasTurnOn());
    EXPECT_EQ(c->peopleRender[0]->GetTransform()->LocalScale(), eng::Vector3(1));
    EXPECT_EQ(c->peopleRender[2]->GetTransform()->LocalScale(), eng::Vector3(0));
}
