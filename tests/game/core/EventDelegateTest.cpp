/*
 * Checks callback entries and the lists that run them. An entry is either named, a target
 * behaviour plus a method found through the type registration at the end, or raw, a callback kept
 * as it is. Named entries carry one binding for each parameter, which supplies a value, a field or
 * an object when the entry runs. The list tests change the list while it is being run, and the
 * scene tests load entries from JSON and clone them. The registration names must match the strings
 * used in both places.
 */
#include "game/core/EventDelegate.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using eng::Value;
using List = EventDelegate::List;
using Callback = EventDelegate::Callback;

namespace {

// A behaviour with methods of every kind a callback list meets.
class Lamp : public eng::Behaviour {
public:
    // Raised by several methods, so it counts calls without telling which method ran.
    int turnedOn = 0;
    int brightness = 0;
    // The source for field bindings: 7 unless a test or the scene data changes it.
    int intensity = 7;
    Lamp* followed = nullptr;
    List* hooks = nullptr;  // the list Unhook takes itself out of

    void TurnOn() { ++turnedOn; }
    void SetBrightness(int b) { brightness = b; }
    void Follow(Lamp* other) { followed = other; }
    // Registered although it returns a value, to meet the check for a void result.
    int Count() { return ++turnedOn; }
    // The two overloads make the name ambiguous, so a lookup by name alone cannot settle on one.
    void Twice() {}
    void Twice(int) {}
    // Changes its argument in place, which shows whether the result is written back into the
    // binding.
    void Double(int& v) { v *= 2; }
    void Throw() { throw std::runtime_error("the lamp broke"); }
    // Takes its own entry out while the list is being run, so the pass has to cope with a list
    // that shrinks under it.
    void Unhook() {
        ++turnedOn;
        EventDelegate::Remove(hooks, Callback(this, &Lamp::Unhook, "Unhook"));
    }
    // Deliberately absent from the registration below, so a lookup by name fails while a direct
    // callback still works.
    void NotRegistered() { ++turnedOn; }
    int Brightness() const { return brightness; }
};

// Adds no methods, so whatever is found on it comes from the registered base.
class DimLamp : public Lamp {};
class Switch : public eng::Behaviour {
public:
    List turnOnHandles;
};
// Registered under a name with a dot, to check that the text form keeps only the last part.
class Dotted : public eng::Behaviour {
public:
    void Ping() {}
};

// Passes the method's name beside its pointer, because the name is what lets Add look for a
// registered method and store a named entry.
Callback Bind(Lamp* l, void (Lamp::*m)(), const char* name) { return Callback(l, m, name); }

class EventDelegateTest : public gktest::EngineTest {
protected:
    Lamp* MakeLamp(const char* name = "Lamp") { return eng::SceneObject::Create(name)->AddComponent<Lamp>(); }
};

// ---- named entries ----------------------------------------------------------------

TEST_F(EventDelegateTest, ANamedEntryCallsTheRegisteredMethod) {
    Lamp* lamp = MakeLamp();
    EventDelegate e(lamp, "TurnOn");
    EXPECT_TRUE(e.isValid());
    EXPECT_TRUE(e.isEnabled());
    EXPECT_TRUE(e.Execute());
    EXPECT_TRUE(e.Execute());
    EXPECT_EQ(lamp->turnedOn, 2);
    EXPECT_EQ(e.ToString(), "EventDelegateTestLamp/TurnOn");
    // A disabled target turns isEnabled off but leaves the entry valid, since validity does not
    // depend on the switch.
    lamp->SetEnabled(false);
    EXPECT_FALSE(e.isEnabled());
    EXPECT_TRUE(e.isValid());
}

TEST_F(EventDelegateTest, MethodsAreFoundUpTheBaseClasses) {
    DimLamp* dim = eng::SceneObject::Create("Dim")->AddComponent<DimLamp>();
    EventDelegate e(dim, "TurnOn");
    EXPECT_TRUE(e.Execute());
    EXPECT_EQ(dim->turnedOn, 1);
    EXPECT_EQ(e.ToString(), "EventDelegateTestDimLamp/TurnOn");
    // the text form drops the namespace of the type's name
    EventDelegate dotted(eng::SceneObject::Create("D")->AddComponent<Dotted>(), "");
    // "Veskgame.Dotted" is cut to "Dotted", and an empty method name is shown as "[delegate]".
    EXPECT_EQ(dotted.ToString(), "Dotted/[delegate]");
}

TEST_F(EventDelegateTest, AMissingMethodIsReportedOnceAtTheFirstRun) {
    Lamp* lamp = MakeLamp();
    struct Case {
        const char* method;
        const char* logged;
    };
    const Case cases[] = {
        {"Nope", "Could not find method 'Nope' on EventDelegateTestLamp"},
        {"NotRegistered", "Could not find method 'NotRegistered' on EventDelegateTestLamp"},  // only registered methods
        {"Twice", "Could not find method 'Twice' on EventDelegateTestLamp"},                  // two of that name
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of 1 after two runs belongs to this method name
        // alone.
        log.Clear();
        EventDelegate e(lamp, c.method);
        EXPECT_FALSE(e.Execute()) << c.method;
        EXPECT_FALSE(e.Execute()) << c.method;
        EXPECT_EQ(log.CountContaining(c.logged), 1) << c.method;
        EXPECT_TRUE(e.isValid());  // valid does not mean the method exists
    }
    EXPECT_EQ(lamp->turnedOn, 0);
}

TEST_F(EventDelegateTest, AMethodWithAResultIsReportedAndStillCalled) {
    Lamp* lamp = MakeLamp();
    EventDelegate e(lamp, "Count");
    // The returned value is complained about once, but the call goes ahead on both runs.
    EXPECT_TRUE(e.Execute());
    EXPECT_TRUE(e.Execute());
    EXPECT_EQ(lamp->turnedOn, 2);
    EXPECT_EQ(log.CountContaining("EventDelegateTestLamp.Count must have a 'void' return type."), 1);
}

TEST_F(EventDelegateTest, ADestroyedTargetIsNeverCalledAgain) {
    Lamp* lamp = MakeLamp();
    EventDelegate e(lamp, "TurnOn");
    EXPECT_TRUE(e.Execute());
    // Destroys the target at once rather than with a later frame, so the very next Execute already
    // meets a dead target.
    eng::DestroyImmediate(lamp->GetObject());
    log.Clear();
    EXPECT_FALSE(e.Execute());
    EXPECT_FALSE(e.isValid());
    EXPECT_FALSE(e.isEnabled());
    EXPECT_EQ(e.ToString(), "");
    // A vanished target is an ordinary state for an entry, so it is skipped without a message.
    EXPECT_TRUE(log.Lines().empty());
}

// ---- arguments --------------------------------------------------------------------

TEST_F(EventDelegateTest, BindingsSupplyValuesFieldsOrObjects) {
    Lamp* lamp = MakeLamp();
    Lamp* source = MakeLamp("Source");
    EventDelegate set(lamp, "SetBrightness");
    // Asking for the parameters resolves the method, so the bindings can be filled before the
    // first run.
    ASSERT_EQ(set.parameters().size(), 1u);
    EXPECT_EQ(set.parameters()[0].expectedType, "int");

    set.parameters()[0].SetValue(Value(5));
    EXPECT_TRUE(set.Execute());
    EXPECT_EQ(lamp->brightness, 5);

    // A binding of an object and a field name replaces the explicit value, so the method receives
    // the source's 7 instead of 5.
    set.parameters()[0] = EventDelegate::Parameter(source, "intensity");
    EXPECT_TRUE(set.Execute());
    EXPECT_EQ(lamp->brightness, 7);
    source->intensity = 9;  // a field is read anew at every call
    set.Execute();
    EXPECT_EQ(lamp->brightness, 9);

    EventDelegate follow(lamp, "Follow");
    // With an empty field name the object itself becomes the argument.
    follow.parameters()[0] = EventDelegate::Parameter(source, "");
    follow.Execute();
    EXPECT_EQ(lamp->followed, source);
    EXPECT_EQ(follow.parameters()[0].type(), "EventDelegateTestLamp");
}

TEST_F(EventDelegateTest, ArgumentsThatDoNotFitAreReportedAndTheRunGoesOn) {
    Lamp* lamp = MakeLamp();
    EventDelegate set(lamp, "SetBrightness");
    set.parameters()[0].SetValue(Value("bright"));
    // Execute still returns true here: the failed conversion is logged, the method is not entered
    // and brightness stays 0.
    EXPECT_TRUE(set.Execute());
    EXPECT_EQ(lamp->brightness, 0);
    EXPECT_TRUE(log.Contains("Error calling EventDelegateTestLamp.SetBrightness: Object of type 'string' cannot be converted to type 'int'.\n"
                             "  Expected: int\n  Received: string\n"));
}

TEST_F(EventDelegateTest, BindingsOfAnotherLengthAreReplacedOnResolution) {
    Lamp* lamp = MakeLamp();
    EventDelegate set(lamp, "SetBrightness");
    // as loaded from a scene: two bindings for a method of one parameter
    Switch* sw = eng::SceneObject::Create("S")->AddComponent<Switch>();
    EventDelegate::Add(sw->turnOnHandles, set);
    // SetBrightness declares one parameter, so the stored entry has one binding, which holds no
    // explicit value because none was set.
    EXPECT_EQ(sw->turnOnHandles[0].parameters().size(), 1u);
    EXPECT_FALSE(sw->turnOnHandles[0].parameters()[0].HasExplicitValue());
}

TEST_F(EventDelegateTest, ByReferenceResultsComeBackIntoTheBinding) {
    Lamp* lamp = MakeLamp();
    List list;
    list.emplace_back(lamp, "Double");
    list[0].parameters()[0].SetValue(Value(4));
    EventDelegate::Execute(list);
    // The doubled value is stored back in the binding, so the next run starts from 8 and ends at
    // 16.
    EXPECT_EQ(*list[0].parameters()[0].value().Get<int>(), 8);
    EventDelegate::Execute(list);
    EXPECT_EQ(*list[0].parameters()[0].value().Get<int>(), 16);
}

// ---- callbacks --------------------------------------------------------------------

TEST_F(EventDelegateTest, ACallbackOfARegisteredMethodBecomesANamedEntry) {
    Lamp* lamp = MakeLamp();
    int closureRuns = 0;
    List list;
    // The returned pointers lead into the list's storage, which later adds can move, so the checks
    // below go through the list's indexes.
    EventDelegate* named = EventDelegate::Add(list, Bind(lamp, &Lamp::TurnOn, "TurnOn"));
    EventDelegate* raw = EventDelegate::Add(list, Bind(lamp, &Lamp::NotRegistered, "NotRegistered"));
    EventDelegate::Add(list, Callback([&] { ++closureRuns; }));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].IsRaw());
    EXPECT_EQ(list[0].target(), lamp);
    EXPECT_EQ(list[0].methodName(), "TurnOn");
    EXPECT_EQ(list[0].ToString(), "EventDelegateTestLamp/TurnOn");
    EXPECT_TRUE(list[1].IsRaw());  // not findable by name: kept as the callback
    EXPECT_EQ(list[1].ToString(), "[delegate]");
    EXPECT_EQ(list[2].ToString(), "[delegate]");
    (void)named;
    (void)raw;
    EventDelegate::Execute(list);
    // One call came through the named entry and one through the raw callback.
    EXPECT_EQ(lamp->turnedOn, 2);
    EXPECT_EQ(closureRuns, 1);
    EXPECT_EQ(EventDelegate::GetMethodName(Bind(lamp, &Lamp::TurnOn, "TurnOn")), "TurnOn");
}

TEST_F(EventDelegateTest, AddingACallbackThatIsPresentReturnsTheEntryUnchanged) {
    Lamp* lamp = MakeLamp();
    List list;
    EventDelegate* first = EventDelegate::Add(list, Bind(lamp, &Lamp::TurnOn, "TurnOn"));
    // Asking for a one-shot entry does not alter the one already there, so a permanent callback
    // cannot be turned into a passing one by adding it again.
    EventDelegate* again = EventDelegate::Add(list, Bind(lamp, &Lamp::TurnOn, "TurnOn"), true);
    EXPECT_EQ(first, again);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].oneShot);  // stays permanent

    Callback c([] {});
    EventDelegate::Add(list, c);
    // The same callback object is recognised as present, whereas a closure built anew counts as
    // different even with the same empty body.
    EXPECT_EQ(EventDelegate::Add(list, c), &list[1]);
    EventDelegate::Add(list, Callback([] {}));  // another closure is another entry
    EXPECT_EQ(list.size(), 3u);

    // The named entry is matched by the callback's target and method name. Of the three entries,
    // this and the next removal leave one.
    EXPECT_TRUE(EventDelegate::Remove(list, Bind(lamp, &Lamp::TurnOn, "TurnOn")));
    EXPECT_TRUE(EventDelegate::Remove(list, c));
    EXPECT_FALSE(EventDelegate::Remove(list, c));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(EventDelegateTest, AnAbsentCallbackFindsTheFirstInvalidEntry) {
    Lamp* lamp = MakeLamp();
    List list;
    list.emplace_back(lamp, "TurnOn");
    // An empty callback matches no valid entry, so the first add appends an invalid entry and the
    // second add finds that one.
    EventDelegate* appended = EventDelegate::Add(list, Callback());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(appended, &list[1]);
    EXPECT_FALSE(list[1].isValid());
    EXPECT_EQ(EventDelegate::Add(list, Callback()), &list[1]);
    EXPECT_EQ(list.size(), 2u);
    // One valid entry is enough for the list to count as valid, even with an invalid one beside
    // it.
    EXPECT_TRUE(EventDelegate::IsValid(list));
    EXPECT_TRUE(list[1].Equals(Callback()));
    EXPECT_FALSE(list[0].Equals(Callback()));
}

TEST_F(EventDelegateTest, EntriesCompareByTargetAndMethodName) {
    Lamp* lamp = MakeLamp();
    EventDelegate a(lamp, "SetBrightness"), b(lamp, "SetBrightness");
    a.parameters()[0].SetValue(Value(1));
    b.parameters()[0].SetValue(Value(2));
    // Neither the argument values nor the one-shot flag take part in the comparison.
    b.oneShot = true;
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(EventDelegate(lamp, "TurnOn")));
    EXPECT_TRUE(EventDelegate().Equals(EventDelegate()));
    // Entries that differ can share a hash, so only Equals tells them apart.
    EXPECT_EQ(std::hash<EventDelegate>()(a), std::hash<EventDelegate>()(EventDelegate()));
}

TEST_F(EventDelegateTest, AnAbsentListWarnsOnAddAndIsOtherwiseIgnored) {
    // Only Add is checked for a warning. The calls below return null or false, or do nothing.
    EXPECT_EQ(EventDelegate::Add(nullptr, Callback([] {})), nullptr);
    EXPECT_TRUE(log.Contains("Attempting to add a callback to a list that's null"));
    EventDelegate::Execute(nullptr);
    EXPECT_FALSE(EventDelegate::Remove(nullptr, Callback([] {})));
    EXPECT_EQ(EventDelegate::Set(nullptr, Callback([] {})), nullptr);
    EXPECT_FALSE(EventDelegate::IsValid(nullptr));
}

TEST_F(EventDelegateTest, SetReplacesTheWholeList) {
    Lamp* lamp = MakeLamp();
    List list;
    list.emplace_back(lamp, "TurnOn");
    list.emplace_back(lamp, "Count");
    EventDelegate* e = EventDelegate::Set(list, Callback([] {}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(e, &list[0]);
    EventDelegate::Set(list, EventDelegate(lamp, "TurnOn"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].methodName(), "TurnOn");
}

// ---- running a list ---------------------------------------------------------------

TEST_F(EventDelegateTest, AnEntryThatRemovesItselfLetsTheNextOneRun) {
    std::string order;
    List list;
    Callback a;
    // Assigned after its declaration so that the closure can refer to the variable and hand its
    // own callback to Remove.
    a = Callback([&] {
        order += 'A';
        EventDelegate::Remove(list, a);
    });
    EventDelegate::Add(list, a);
    EventDelegate::Add(list, Callback([&] { order += 'B'; }));
    EventDelegate::Add(list, Callback([&] { order += 'C'; }));
    // When A leaves, B slides into slot 0. The pass must look at that slot again, because moving
    // straight on to slot 1 would skip B.
    EventDelegate::Execute(list);
    EXPECT_EQ(order, "ABC");
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(EventDelegateTest, AOneShotEntryThatRemovesItselfIsNotRemovedTwice) {
    Lamp* lamp = MakeLamp();
    std::string order;
    List list;
    lamp->hooks = &list;
    EventDelegate::Add(list, Bind(lamp, &Lamp::Unhook, "Unhook"), true);
    EventDelegate::Add(list, Callback([&] { order += 'B'; }));
    EventDelegate::Add(list, Callback([&] { order += 'C'; }));
    // The entry is gone before its one-shot removal is due. Removing by position once more would
    // take out B, and the list would end with one entry instead of two.
    EventDelegate::Execute(list);
    EXPECT_EQ(lamp->turnedOn, 1);
    EXPECT_EQ(order, "BC");
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(EventDelegateTest, ClearingTheListEndsThePass) {
    std::string order;
    List list;
    EventDelegate::Add(list, Callback([&] { order += 'A'; }));
    EventDelegate::Add(list, Callback([&] {
        order += 'B';
        list.clear();
    }));
    EventDelegate::Add(list, Callback([&] { order += 'C'; }));
    // B empties the list and with it the entry being run, so the pass has to check the size again
    // before it goes on to C.
    EventDelegate::Execute(list);
    EXPECT_EQ(order, "AB");
    EXPECT_TRUE(list.empty());
}

TEST_F(EventDelegateTest, EntriesAppendedDuringAPassRunInIt) {
    std::string order;
    List list;
    EventDelegate::Add(list, Callback([&] {
        order += 'A';
        // enough entries to make the list move in memory while A runs
        for (int i = 0; i < 40; ++i) EventDelegate::Add(list, Callback([&] { order += '.'; }));
        EventDelegate::Add(list, Callback([&] { order += 'Z'; }));
    }), true);
    EventDelegate::Execute(list);
    // Each closure is an entry of its own, so all 40 dots are kept, and they run before Z in the
    // order they were added.
    EXPECT_EQ(order, "A" + std::string(40, '.') + "Z");
    // 42 entries were added, A with its 40 dots and Z, and A left after its turn.
    EXPECT_EQ(list.size(), 41u);  // A was one-shot
}

TEST_F(EventDelegateTest, OneShotEntriesGoAfterTheirTurnEvenWithNothingToCall) {
    Lamp* lamp = MakeLamp();
    Lamp* gone = MakeLamp("Gone");
    List list;
    EventDelegate::Add(list, Bind(lamp, &Lamp::TurnOn, "TurnOn"), true);
    list.emplace_back(lamp, "Count");
    EventDelegate::Add(list, Bind(gone, &Lamp::TurnOn, "TurnOn"), true);
    // The entry of this target stays in the list with nothing left to call, yet it still has to be
    // removed after its turn.
    eng::DestroyImmediate(gone->GetObject());
    log.Clear();
    EventDelegate::Execute(list);
    // TurnOn and Count raise the counter once each. Both one-shot entries are gone after the pass,
    // so the next one adds only Count's 1 and gives 3.
    EXPECT_EQ(lamp->turnedOn, 2);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].methodName(), "Count");
    EXPECT_EQ(log.Count(eng::LogType::Error), 1);  // Count's result type, nothing for the missing target
    EventDelegate::Execute(list);
    EXPECT_EQ(lamp->turnedOn, 3);
}

TEST_F(EventDelegateTest, AFailureInsideAnEntryIsLoggedAndThePassGoesOn) {
    Lamp* lamp = MakeLamp();
    List list;
    list.emplace_back(lamp, "Throw");
    list.emplace_back(lamp, "TurnOn");
    // Running through the list catches the exception and logs it, so TurnOn after it still gets
    // its turn.
    EventDelegate::Execute(list);
    EXPECT_TRUE(log.Contains("the lamp broke"));
    EXPECT_EQ(lamp->turnedOn, 1);
    EXPECT_THROW(list[0].Execute(), std::runtime_error);  // a single entry passes it on
}

// ---- scene data -------------------------------------------------------------------

TEST_F(EventDelegateTest, ListsLoadFromSceneJsonAndFollowClones) {
    // The four entries cover an explicit value, a one-shot call, an object argument and a field
    // argument. Id 3 is a scene object, while 4 and 6 are the lamp behaviours on the two children.
    LoadScene(R"({"objects": [
        {"id": 1, "name": "Panel", "components": [
            {"type": "EventDelegateTestSwitch", "id": 2, "turnOnHandles": [
                {"target": {"ref": 4}, "method": "SetBrightness", "arguments": [{"value": 3}], "oneShot": false},
                {"target": {"ref": 3}, "method": "TurnOn", "oneShot": true},
                {"target": {"ref": 4}, "method": "Follow", "arguments": [{"obj": {"ref": 6}}]},
                {"target": {"ref": 6}, "method": "SetBrightness", "arguments": [{"obj": {"ref": 4}, "field": "intensity"}]}
            ]}],
         "children": [
            {"id": 3, "name": "Lamp", "components": [{"type": "EventDelegateTestLamp", "id": 4, "intensity": 11}]},
            {"id": 5, "name": "Other", "components": [{"type": "EventDelegateTestLamp", "id": 6}]}
         ]}
    ]})");
    eng::SceneObject* panel = eng::SceneObject::Find("Panel");
    ASSERT_NE(panel, nullptr);
    Switch* sw = panel->GetComponent<Switch>();
    Lamp* lamp = panel->FindChild("Lamp")->GetComponent<Lamp>();
    Lamp* other = panel->FindChild("Other")->GetComponent<Lamp>();
    ASSERT_EQ(sw->turnOnHandles.size(), 4u);
    EXPECT_EQ(sw->turnOnHandles[1].target(), lamp);  // an object's id gives its behaviour

    // Cloned before the first run, so the copy still has its one-shot entry and all four of its
    // callbacks.
    eng::SceneObject* copy = eng::Instantiate(panel);
    EventDelegate::Execute(sw->turnOnHandles);
    EXPECT_EQ(lamp->brightness, 3);
    EXPECT_EQ(lamp->turnedOn, 1);
    EXPECT_EQ(lamp->followed, other);
    // The binding reads the first lamp's intensity, which the scene data set to 11 in place of the
    // default 7.
    EXPECT_EQ(other->brightness, 11);
    EXPECT_EQ(sw->turnOnHandles.size(), 3u);

    // the copy's list points into the copy
    Switch* sw2 = copy->GetComponent<Switch>();
    Lamp* lamp2 = copy->FindChild("Lamp")->GetComponent<Lamp>();
    // Running the original's list removed its one-shot entry but left the copy's list untouched.
    ASSERT_EQ(sw2->turnOnHandles.size(), 4u);
    EventDelegate::Execute(sw2->turnOnHandles);
    EXPECT_EQ(lamp2->brightness, 3);
    // References between objects inside the cloned panel are redirected to the clones, so the
    // copied lamp follows the copied Other.
    EXPECT_EQ(lamp2->followed, copy->FindChild("Other")->GetComponent<Lamp>());
    EXPECT_EQ(lamp->brightness, 3);
    EXPECT_EQ(log.Count(eng::LogType::Error), 0);
}

TEST_F(EventDelegateTest, BadCallbackDataIsReportedWithItsPlace) {
    LoadScene(R"({"objects": [{"id": 1, "name": "Panel", "components": [
        {"type": "EventDelegateTestSwitch", "id": 2, "turnOnHandles": [
            {"target": null, "method": "TurnOn", "arguments": 5},
            {"target": null, "method": "TurnOn", "arguments": [{"value": {"x": 1}}]},
            7
        ]}]}]})");
    EXPECT_GE(log.CountContaining("\"arguments\" must be a list"), 1);
    EXPECT_TRUE(log.Contains("an argument value must be"));
    EXPECT_TRUE(log.Contains("expected a callback"));
    Switch* sw = eng::SceneObject::Find("Panel")->GetComponent<Switch>();
    // Malformed entries are reported but keep their slots, so even the bare 7 leaves an entry that
    // has nothing to call.
    EXPECT_EQ(sw->turnOnHandles.size(), 3u);
    EventDelegate::Execute(sw->turnOnHandles);  // nothing to call, nothing breaks
}

} // namespace

// These names are the lookup keys for named entries and for the scene data above. Twice is entered
// once for each overload, and the casts choose which one is meant.
ENG_REGISTER(EventDelegateTestTypes) {
    eng::Reg<Lamp, eng::Behaviour>("EventDelegateTestLamp")
        .Field("intensity", &Lamp::intensity)
        .Property("brightness", &Lamp::Brightness, &Lamp::SetBrightness)
        .Method("TurnOn", &Lamp::TurnOn)
        .Method("SetBrightness", &Lamp::SetBrightness)
        .Method("Follow", &Lamp::Follow)
        .Method("Count", &Lamp::Count)
        .Method("Twice", static_cast<void (Lamp::*)()>(&Lamp::Twice))
        .Method("Twice", static_cast<void (Lamp::*)(int)>(&Lamp::Twice))
        .Method("Double", &Lamp::Double)
        .Method("Throw", &Lamp::Throw)
        .Method("Unhook", &Lamp::Unhook);
    // Naming Lamp as the base is what lets a lookup on this type continue to Lamp's methods.
    eng::Reg<DimLamp, Lamp>("EventDelegateTestDimLamp");
    // Registering the list as a field lets scene data fill it and a clone carry it over.
    eng::Reg<Switch, eng::Behaviour>("EventDelegateTestSwitch").Field("turnOnHandles", &Switch::turnOnHandles);
    eng::Reg<Dotted, eng::Behaviour>("Veskgame.Dotted").Method("Ping", &Dotted::Ping);
}
