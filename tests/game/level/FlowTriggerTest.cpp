// The flow and timing triggers: sequences, timers, waits, chance and turns.

#include "StripFixture.h"

#include "game/data/UserData.h"
#include "game/level/scripting/CustomTrigger.h"
#include "game/level/scripting/PlayTriggers.h"
#include "game/level/scripting/RandomTrigger.h"
#include "game/level/scripting/RandomTurnOn.h"
#include "game/level/scripting/SequenceTrigger.h"
#include "game/level/scripting/TakeTurnsTurnOn.h"
#include "game/level/scripting/TimerTrigger.h"
#include "game/level/scripting/WaitTrigger.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"

using namespace striptest;

namespace {

// Counts the switches that were carried out, not those asked for: a request refused by the
// trigger's own state does not get as far as these handlers. The base handler runs first, so the
// on and off state is kept as in any other trigger.
class Tally : public TriggerObject {
public:
    int ons = 0, offs = 0;
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        ++ons;
    }
    void TurnOffHandle() override {
        TriggerObject::TurnOffHandle();
        ++offs;
    }
};

} // namespace

ENG_REGISTER(Tally) {
    eng::Reg<Tally, TriggerObject>("FlowTest.Tally")
        .Method("TurnOnHandle", &Tally::TurnOnHandle)
        .Method("TurnOffHandle", &Tally::TurnOffHandle);
}

// Puts all triggers of a test on one object. tallies grows with each call of Targets and is not
// cleared in between, so a second Targets(1) fills tallies[1].
class FlowTest : public StripTest {
protected:
    eng::SceneObject* o = nullptr;
    std::vector<Tally*> tallies;
    void SetUp() override {
        StripTest::SetUp();
        o = eng::SceneObject::Create("Panel");
    }
    std::vector<eng::Ref<TriggerObject>> Targets(int n) {
        std::vector<eng::Ref<TriggerObject>> out;
        for (int i = 0; i < n; ++i) {
            tallies.push_back(o->AddComponent<Tally>());
            out.push_back(tallies.back());
        }
        return out;
    }
    // Tenths of a second on the 60 Hz virtual clock.
    void Wait(int tenths) { Step(tenths * 6); }
};

TEST_F(FlowTest, SequenceTurnsEntriesInOrderUntilExhausted) {
    auto* s = o->AddComponent<SequenceTrigger>();
    s->multiTurnOn = true;
    s->triggers = Targets(3);
    s->triggers[1] = nullptr;  // an absent entry is skipped, its step still counts
    // The four calls reach entry 0, the gap, entry 2 and then the end. curIndex stops at 3, and
    // the last call switches nothing.
    for (int i = 0; i < 4; ++i) s->TurnOn();
    EXPECT_EQ(tallies[0]->ons, 1);
    EXPECT_EQ(tallies[2]->ons, 1);
    EXPECT_EQ(s->curIndex, 3);
    EXPECT_FALSE(s->CanTurnOn());
    s->ResetData();
    // ResetData rewinds the sequence but leaves its targets as they are. Entry 0 is still on and
    // has no multiTurnOn, so without this it would refuse the second switch.
    tallies[0]->TurnOff();
    s->TurnOn();
    EXPECT_EQ(tallies[0]->ons, 2);
    s->DoTrigger(7);  // out of range: logged once, skipped
    s->DoTrigger(-1);
    EXPECT_EQ(log.CountContaining("is outside triggers"), 1);
    s->Finish();
    EXPECT_FALSE(s->IsTurnOn());
    // Counts the empty entry too.
    EXPECT_EQ(s->TriggerCount(), 3);
}

TEST_F(FlowTest, TimerCountsDownAndStopsItself) {
    auto* t = o->AddComponent<TimerTrigger>();
    t->time = 2;
    t->timeFinishedTrigger = Targets(1)[0];
    Step(1);
    t->TurnOn();
    // 19 tenths are 114 frames or 1.9 s, just short of the 2 s. The next two tenths bring it to
    // 2.1 s.
    Wait(19);
    EXPECT_EQ(tallies[0]->ons, 0);
    Wait(2);
    EXPECT_EQ(tallies[0]->ons, 1);
    EXPECT_FALSE(t->IsTurnOn());
    EXPECT_FALSE(t->canTimer);
}

TEST_F(FlowTest, TimerOpenedOnlyByOpenTimingRequestsEveryFrame) {
    auto* t = o->AddComponent<TimerTrigger>();
    t->time = 0.5f;
    auto target = Targets(1)[0];
    tallies[0]->multiTurnOn = true;  // shows the repeated request
    t->timeFinishedTrigger = target;
    Step(1);
    t->OpenTiming();
    // Half a second is 30 frames, which uses up the time. Each of the ten frames after it must
    // then ask the target again.
    Wait(5);
    Step(10);
    EXPECT_TRUE(t->canTimer);  // its own TurnOff is refused: it never was on
    EXPECT_GE(tallies[0]->ons, 10);
}

TEST_F(FlowTest, TimerWithoutTargetLogsOnceAndStillTurnsOff) {
    auto* t = o->AddComponent<TimerTrigger>();
    t->time = 0.1f;
    Step(1);
    t->TurnOn();
    Wait(5);
    EXPECT_FALSE(t->IsTurnOn());
    // A second full run reaches the missing target again, and the count of 1 below shows that the
    // message is not repeated.
    t->TurnOn();
    Wait(5);
    EXPECT_EQ(log.CountContaining("no timeFinishedTrigger"), 1);
}

TEST_F(FlowTest, WaitRestartsAndCancels) {
    auto* w = o->AddComponent<WaitTrigger>();
    // Lets TurnOn through while the trigger is already on, which the restart further down needs.
    w->multiTurnOn = true;
    w->triggers = Targets(1);
    w->TurnOn();
    Wait(5);
    w->TurnOff();
    Wait(10);
    EXPECT_EQ(tallies[0]->ons, 0);  // off during the wait: never switched
    w->TurnOn();
    Wait(5);
    w->TurnOn();  // the wait starts again from zero
    // 1.3 s after the first TurnOn but only 0.8 s after the second, so a target still off proves
    // the restart. Three more tenths make 1.1 s and pass the one-second wait.
    Wait(8);
    EXPECT_EQ(tallies[0]->ons, 0);
    Wait(3);
    EXPECT_EQ(tallies[0]->ons, 1);

    auto* d = o->AddComponent<WaitTrigger>();
    d->triggers = Targets(1);
    d->TurnOn();
    d->SetEnabled(false);  // disabling drops the pending wait
    Wait(15);
    EXPECT_EQ(tallies[1]->ons, 0);
}

// The wait is drawn between one and two seconds, 60 to 120 frames, and the bounds allow one frame
// more on each side. Fixed seeds make a failure repeatable, and the limit of 200 frames ends the
// loop if the target is never switched.
TEST_F(FlowTest, RandomWaitFallsBetweenMinAndMax) {
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::InitState(seed);
        auto* w = o->AddComponent<WaitTrigger>();
        w->randomWait = true;
        w->triggers = Targets(1);
        Tally* target = tallies.back();
        w->TurnOn();
        int frames = 0;
        while (target->ons == 0 && frames < 200) {
            Step(1);
            ++frames;
        }
        EXPECT_GE(frames, 59);
        EXPECT_LE(frames, 121);
    }
}

TEST_F(FlowTest, PlayTriggersSwitchesWithItselfAndAutoTurnsOff) {
    auto* p = o->AddComponent<PlayTriggers>();
    EXPECT_TRUE(p->multiTurnOn && p->multiTurnOff);
    p->triggers = Targets(2);
    p->autoTurnOff = true;
    p->TurnOn();
    EXPECT_TRUE(tallies[0]->IsTurnOn() && tallies[1]->IsTurnOn());
    Wait(6);
    p->TurnOn();  // restarts the one-second wait
    // 1.2 s after the first TurnOn and 0.6 s after the second: the targets would be off by now had
    // the wait not begun again.
    Wait(6);
    EXPECT_TRUE(tallies[0]->IsTurnOn());
    Wait(5);
    EXPECT_FALSE(tallies[0]->IsTurnOn());
    EXPECT_FALSE(p->IsTurnOn());

    auto* r = o->AddComponent<PlayTriggers>();
    r->reverse = true;
    r->triggers = {tallies[0]};
    // The auto turn-off above left this tally off. It is switched on first so that the reversed
    // trigger has something to turn off.
    tallies[0]->TurnOn();
    r->TurnOn();
    EXPECT_FALSE(tallies[0]->IsTurnOn());
    r->TurnOff();
    EXPECT_TRUE(tallies[0]->IsTurnOn());
}

TEST_F(FlowTest, CustomAndRandomTriggers) {
    auto* c = o->AddComponent<CustomTrigger>();
    int on = 0, off = 0;
    EventDelegate::Add(c->turnOnHandles, EventDelegate::Callback([&] { ++on; }));
    EventDelegate::Add(c->turnOffHandles, EventDelegate::Callback([&] { ++off; }));
    c->TurnOn();
    c->TurnOff();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);

    auto* r = o->AddComponent<RandomTrigger>();
    r->TurnOn();  // no entries: nothing
    r->TurnOff();
    r->triggers = Targets(3);
    r->multiTurnOn = true;
    // Without this each tally would accept one switch and refuse the rest, and the counts would
    // say nothing about the draw.
    for (Tally* t : tallies) t->multiTurnOn = true;
    for (int i = 0; i < 300; ++i) r->TurnOn();
    // An even draw gives each about 100 of the 300, so 50 leaves wide room for chance while still
    // catching an entry that is rarely picked.
    for (Tally* t : tallies) EXPECT_GT(t->ons, 50);
}

TEST_F(FlowTest, RandomTurnOnRates) {
    eng::Random::InitState(3);
    struct Case {
        int rate;
        int minOn, maxOn;  // of 2000 drawn calls
    };
    // The bounds fit a chance of (rate + 1) in 100: rate 0 gives about 20 of 2000 calls, 49 about
    // 1000, and 99 all of them.
    for (const Case c : {Case{0, 4, 50}, Case{99, 2000, 2000}, Case{49, 850, 1150}}) {
        SCOPED_TRACE(c.rate);
        auto* r = o->AddComponent<RandomTurnOn>();
        r->turnOnRate = c.rate;
        auto target = Targets(1)[0];
        Tally* t = tallies.back();
        // Lets the target take each on and off whatever its state, so that ons equals the number
        // of calls that came out as on.
        t->multiTurnOn = t->multiTurnOff = true;
        r->controlTrigger = target;
        r->OpenTrigger();  // count 1: drawn
        const int firstOns = t->ons;
        r->OpenTrigger();  // count 2 = mustTurnOnNum: always on
        EXPECT_EQ(t->ons, firstOns + 1);
        const int before = t->ons;
        for (int i = 0; i < 2000; ++i) r->OpenTrigger();
        EXPECT_GE(t->ons - before, c.minOn);
        EXPECT_LE(t->ons - before, c.maxOn);
    }
    auto* lone = o->AddComponent<RandomTurnOn>();
    lone->OpenTrigger();
    lone->OpenTrigger();
    EXPECT_EQ(log.CountContaining("RandomTurnOn on \"Panel\": no controlTrigger"), 1);
    // The count starts at 1 and goes up with each call, even when there is no target to switch.
    EXPECT_EQ(lone->count, 3);
}

TEST_F(FlowTest, TakeTurnsAlternatesAndWaitsForTheFinishedGame) {
    auto* tt = o->AddComponent<TakeTurnsTurnOn>();
    tt->controlTrigger = Targets(1)[0];
    tt->OpenTrigger();
    EXPECT_TRUE(tallies[0]->IsTurnOn());
    tt->OpenTrigger();
    EXPECT_FALSE(tallies[0]->IsTurnOn());
    tt->OpenTrigger();
    EXPECT_TRUE(tallies[0]->IsTurnOn());

    auto* gated = o->AddComponent<TakeTurnsTurnOn>();
    gated->needPassGame = true;
    gated->controlTrigger = Targets(1)[0];
    gated->OpenTrigger();
    EXPECT_EQ(tallies[1]->ons, 0);
    // A refused call does not use up a turn, so the first one after the game is passed still
    // switches on.
    EXPECT_EQ(gated->count, 0);
    EXPECT_FALSE(gated->canUpdateTrigger());
    UserData::SetIsPassGame(true);
    gated->OpenTrigger();
    EXPECT_EQ(tallies[1]->ons, 1);
}
