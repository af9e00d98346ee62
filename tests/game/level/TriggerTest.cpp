// Triggers: the switching table with delays, the base kinds.

#include "StripFixture.h"

#include "game/level/scripting/BusyTrigger.h"
#include "game/level/scripting/TriggerByBusy.h"
#include "game/level/scripting/TriggerByTriggers.h"
#include "game/level/scripting/TriggerObject.h"
#include "game/level/scripting/TriggerSwitcher.h"

#include "engine/reflect/Reg.h"

using namespace striptest;

namespace {

// Registered, so that its delayed handles run by name.
class Counted : public CountingTrigger {};

} // namespace

// Plays short scripts of calls and waits against triggers and compares their state with the number
// of times the on and off handles ran. Counted takes its counters from CountingTrigger and is
// registered here under a name, which the delayed handles depend on. The later tests put several
// triggers on one object and let them control or block each other.
ENG_REGISTER(Counted) {
    eng::Reg<Counted, TriggerObject>("LevelTest.Counted");
}

TEST_F(StripTest, TheSwitchingTable) {
    struct Case {
        const char* name;
        float onDelay, offDelay;
        // steps: 'n' TurnOn, 'f' TurnOff, 'p' Flip, digit: that many tenths of a second pass
        const char* script;
        // isOn follows the call at once, while hasOn changes when the handle has run. With an on
        // delay of 2 seconds, "n5n" ends with isOn true, hasOn false and no runs.
        bool isOn, hasOn;
        int ons, offs;
    };
    const Case cases[] = {
        {"on twice", 0, 0, "nn", true, true, 1, 0},
        {"on twice while turning on", 2, 0, "n5n", true, false, 0, 0},
        {"off before the delayed on", 2, 0, "n9f", false, false, 0, 1},
        {"the delayed on runs", 1, 0, "n9999", true, true, 1, 0},
        {"on refused while turning off", 0, 1, "nf5n", false, true, 1, 0},
        {"on again once off has run", 0, 1, "nf99n", true, true, 2, 1},
        {"flip while turning on turns off", 2, 0, "np", false, false, 0, 1},
        {"off refused when off", 0, 0, "f", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new trigger for each case, since a handle still pending from an earlier script may run
        // later and must not reach these counts.
        auto* t = eng::SceneObject::Create(c.name)->AddComponent<Counted>();
        t->turnOnDelay = c.onDelay;
        t->turnOffDelay = c.offDelay;
        // Traced for "nf99n" with an off delay of 1: on runs at once, off is pending, 1.8 seconds
        // pass and off runs, then on runs again, giving ons 2 and offs 1.
        for (const char* s = c.script; *s; ++s) {
            if (*s == 'n') t->TurnOn();
            else if (*s == 'f') t->TurnOff();
            else if (*s == 'p') t->Flip();
            else Step((*s - '0') * 6);
        }
        EXPECT_EQ(t->IsTurnOn(), c.isOn);
        EXPECT_EQ(t->HasTurnOn(), c.hasOn);
        EXPECT_EQ(t->ons, c.ons);
        EXPECT_EQ(t->offs, c.offs);
    }
}

TEST_F(StripTest, APendingHandleSurvivesDisableAndDiesWithTheTrigger) {
    auto* t = eng::SceneObject::Create("t")->AddComponent<Counted>();
    t->turnOnDelay = 0.5f;
    t->TurnOn();
    t->GetObject()->SetActive(false);
    // 40 frames are about 0.67 seconds, past the delay of 0.5.
    Step(40);
    EXPECT_EQ(t->ons, 1);
    auto* u = eng::SceneObject::Create("u")->AddComponent<Counted>();
    u->turnOnDelay = 0.5f;
    u->TurnOn();
    eng::Destroy(u->GetObject());
    // u is gone by now and must not be read; the check is that these frames pass without a call on
    // it.
    Step(40);  // nothing runs on a destroyed trigger
}

TEST_F(StripTest, TriggerByTriggersAndTriggerByBusy) {
    eng::SceneObject* o = eng::SceneObject::Create("o");
    auto* cond = o->AddComponent<Counted>();
    auto* target = o->AddComponent<Counted>();
    auto* tt = o->AddComponent<TriggerByTriggers>();
    tt->triggers = {target};
    tt->TurnOn();  // no conditions: the targets go on
    EXPECT_EQ(target->ons, 1);
    tt->TurnOff();
    tt->conditions = {cond, nullptr};  // an absent condition counts as off, once logged
    cond->TurnOn();
    tt->TurnOn();
    EXPECT_EQ(target->ons, 1);
    EXPECT_EQ(log.CountContaining("an entry of conditions is missing"), 0);  // stopped at the on one
    cond->TurnOff();
    // Without this the next TurnOn would find tt already on and be ignored.
    tt->TurnOff();
    // With cond off the scan goes on to the null entry, and the message appears.
    tt->TurnOn();
    EXPECT_EQ(log.CountContaining("an entry of conditions is missing"), 1);

    auto* busy = o->AddComponent<BusyTrigger>();
    auto* byBusy = o->AddComponent<TriggerByBusy>();
    int before = 0, after = 0;
    EventDelegate::Add(byBusy->beforeHandles, EventDelegate(EventDelegate::Callback([&] { ++before; })));
    EventDelegate::Add(byBusy->afterHandles, EventDelegate(EventDelegate::Callback([&] { ++after; })));
    byBusy->TurnOn();  // no busy trigger: warns, runs neither
    EXPECT_TRUE(log.Contains("no busyTrigger"));
    byBusy->busyTrigger = busy;
    byBusy->TurnOn();
    busy->TurnOn();
    // byBusy is not turned off between its calls, yet each one is acted on. The call with busy off
    // and the one with busy on together run each list once.
    byBusy->TurnOn();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);

    auto* sw = o->AddComponent<TriggerSwitcher>();
    sw->controlTrigger = cond;
    // cond was turned off above, so the switch turns it on.
    sw->SwitchTrigger();
    EXPECT_TRUE(cond->IsTurnOn());
}
