/*
 * Checks in which frame waiting coroutines resume, when delayed calls run, and what events do with
 * handlers that are removed or whose object is freed. The fixture gives each of its tests a host
 * object, whose routines and methods write the current frame number into a trace or raise a
 * counter. The tests step frames of 1/60 s and compare the trace or the counter, so the expected
 * numbers follow from the frame length.
 */
#include "engine/reflect/Reg.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "tests/support/EngineFixture.h"

#include <thread>

using namespace eng;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> trace;
    int counter = 0;
    void Ping() { trace.push_back("Ping@" + std::to_string(Time::FrameCount())); }
    void Count() { counter++; }
};

class RoutineFixture : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = SceneObject::Create("Host");
        host = obj->AddComponent<Host>();
    }
    SceneObject* obj = nullptr;
    Host* host = nullptr;
};

// Writes one entry before its wait and one after, so a trace with a single entry means it is still
// waiting. The kinds match the table in EachWaitKindResumesWhenItShould.
Routine Waits(Host* h, int kind) {
    h->trace.push_back("start@" + std::to_string(Time::FrameCount()));
    switch (kind) {
    case 0: co_await nullptr; break;
    case 1: co_await WaitForSeconds{0.1f}; break;
    case 2: co_await WaitForSecondsRealtime{0.1f}; break;
    case 3: co_await WaitForEndOfFrame{}; break;
    case 4: co_await WaitUntil{[h] { return h->counter >= 3; }}; break;
    case 5: co_await WaitWhile{[h] { return h->counter < 3; }}; break;
    }
    h->trace.push_back("resumed@" + std::to_string(Time::FrameCount()));
}

Routine Child(Host* h) {
    h->trace.push_back("child");
    co_await nullptr;
    h->trace.push_back("child-done@" + std::to_string(Time::FrameCount()));
}

Routine Parent(Host* h) {
    co_await Child(h);
    h->trace.push_back("parent@" + std::to_string(Time::FrameCount()));
}

// Counts once at the start and once at each resume, so the counter tells how often it ran. It ends
// only when something stops it.
Routine Forever(Host* h) {
    for (;;) {
        h->counter++;
        co_await nullptr;
    }
}

struct FakeOp : AsyncOp {
    bool done = false;
    bool IsDone() const override { return done; }
};

// The operation is taken by value, so the coroutine keeps its own share of it across the wait and
// does not depend on the caller's variable.
Routine AwaitOp(Host* h, std::shared_ptr<FakeOp> op) {
    co_await op;
    h->trace.push_back("op@" + std::to_string(Time::FrameCount()));
}

using V = std::vector<std::string>;

} // namespace

// Invoke is given a method as a string, and these entries tie the strings to the functions.
ENG_REGISTER(RoutineTestTypes) {
    Reg<Host, Behaviour>("Host").Method("Ping", &Host::Ping).Method("Count", &Host::Count);
}

TEST_F(RoutineFixture, EachWaitKindResumesWhenItShould) {
    struct Case { int kind; int resumeFrame; const char* what; };
    const Case cases[] = {
        {0, 2, "next frame"},
        {1, 7, "0.1 s scaled after frame 1: frames are 1/60 s"},
        {2, 7, "0.1 s real"},
        {3, 2, "end of the next frame"},
        {4, 4, "until the counter reaches 3"},
        {5, 4, "while the counter is below 3"},
    };
    for (const Case& c : cases) {
        // A new world starts the frame count again, so the expected numbers hold for each case.
        // The case then makes its own host in that world.
        MakeWorld();
        SceneObject* o = SceneObject::Create("H");
        Host* h = o->AddComponent<Host>();
        Step();  // frame 1
        // Started after frame 1, so a wait of 0.1 s, six frames, ends in frame 7. The counter goes
        // up before each step: it is 1 in frame 2 and reaches 3 in frame 4.
        h->StartCoroutine(Waits(h, c.kind));
        for (int f = 0; f < 10; ++f) {
            h->counter++;
            Step();
        }
        ASSERT_EQ(h->trace.size(), 2u) << c.what;
        EXPECT_EQ(h->trace[1], "resumed@" + std::to_string(c.resumeFrame)) << c.what;
    }
}

TEST_F(RoutineFixture, StartsSynchronouslyAndRunsChildrenToTheirEnd) {
    host->StartCoroutine(Parent(host));
    EXPECT_EQ(host->trace, V{"child"});  // ran at once up to the child's first wait
    Step();
    // The child's end and the parent's resumption fall in the same frame, with no extra frame
    // between them.
    EXPECT_EQ(host->trace, (V{"child", "child-done@1", "parent@1"}));
}

TEST_F(RoutineFixture, TimeScaleZeroHoldsScaledWaitsOnly) {
    Time::SetTimeScale(0);
    host->StartCoroutine(Waits(host, 1));
    Step(20);
    // Twenty frames cover 0.33 s of real time, over three times the wait, but scaled time stood
    // still.
    EXPECT_EQ(host->trace.size(), 1u);
    Time::SetTimeScale(1);
    Step(7);
    EXPECT_EQ(host->trace.size(), 2u);
}

TEST_F(RoutineFixture, DeactivationStopsDisableDoesNot) {
    host->StartCoroutine(Forever(host));
    Step(3);
    // The counter is 1 after the start and 4 after three frames. Disabling lets it go on to 7.
    // Deactivating ends the routine for good, so it is still 7 after the object has been active
    // again.
    int n = host->counter;
    host->SetEnabled(false);
    Step(3);
    EXPECT_EQ(host->counter, n + 3);
    obj->SetActive(false);
    Step(3);
    obj->SetActive(true);
    Step(3);
    EXPECT_EQ(host->counter, n + 3);
}

TEST_F(RoutineFixture, StartOnInactiveObjectIsRefused) {
    obj->SetActive(false);
    RoutineHandle h = host->StartCoroutine(Forever(host));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.Contains("Coroutine couldn't be started"));
}

TEST_F(RoutineFixture, StopByHandleByNameAndAll) {
    RoutineHandle a = host->StartCoroutine("a", Forever(host));
    RoutineHandle b = host->StartCoroutine("b", Forever(host));
    host->StartCoroutine("b", Forever(host));
    // Each of the three routines ran up to its first wait inside StartCoroutine. Stopping by the
    // name "b" ends both that share it, so the next frame adds only the one from a, giving 4.
    EXPECT_EQ(host->counter, 3);
    host->StopCoroutine(std::string("b"));
    EXPECT_TRUE(host->IsRoutineRunning(a));
    EXPECT_FALSE(host->IsRoutineRunning(b));
    Step();
    EXPECT_EQ(host->counter, 4);
    host->StopCoroutine(a);
    host->StartCoroutine(Forever(host));
    host->StopAllCoroutines();
    Step(2);
    EXPECT_EQ(host->counter, 5);
}

TEST_F(RoutineFixture, AwaitsAnAsyncOperation) {
    auto op = std::make_shared<FakeOp>();
    host->StartCoroutine(AwaitOp(host, op));
    Step(3);
    EXPECT_TRUE(host->trace.empty());
    op->done = true;
    // Setting the flag resumes nothing by itself; the routine goes on in the next frame that finds
    // the operation done, here frame 4.
    Step();
    EXPECT_EQ(host->trace, V{"op@4"});
}

TEST_F(RoutineFixture, RoutinesDieWithTheirBehaviour) {
    host->StartCoroutine(Forever(host));
    Destroy(obj);
    Step(3);  // nothing left to resume, nothing touches freed memory
    SUCCEED();
}

// ---- delayed calls ----

TEST_F(RoutineFixture, InvokeByNameAllowsDuplicatesAndRunsInScaledTime) {
    host->Invoke("Ping", 0.05f);
    host->Invoke("Ping", 0.05f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    Step(2);
    EXPECT_TRUE(host->trace.empty());
    Step();  // t = 3/60 = 0.05
    EXPECT_EQ(host->trace, (V{"Ping@3", "Ping@3"}));
    EXPECT_FALSE(host->IsInvoking("Ping"));
}

TEST_F(RoutineFixture, ZeroDelayRunsAtTheNextProcessingNotSynchronously) {
    host->Invoke("Ping", 0);
    EXPECT_TRUE(host->trace.empty());
    Step();
    EXPECT_EQ(host->trace, V{"Ping@1"});
}

TEST_F(RoutineFixture, CancelByNameTouchesOnlyThatName) {
    // 0.01 s is shorter than one frame (about 0.0167 s), so a single step is enough to show which
    // call was cancelled.
    host->Invoke("Ping", 0.01f);
    host->Invoke("Count", 0.01f);
    host->CancelInvoke("Ping");
    EXPECT_FALSE(host->IsInvoking("Ping"));
    EXPECT_TRUE(host->IsInvoking("Count"));
    Step();
    EXPECT_TRUE(host->trace.empty());
    EXPECT_EQ(host->counter, 1);
}

TEST_F(RoutineFixture, DelayedCallsSurviveDisableAndDeactivationAndDieWithTheBehaviour) {
    host->Invoke("Count", 0.01f);
    host->SetEnabled(false);
    obj->SetActive(false);
    Step();
    EXPECT_EQ(host->counter, 1);
    host->Invoke("Count", 0.05f);
    Destroy(host);
    Step(10);  // the call went with its behaviour
}

TEST_F(RoutineFixture, InvokeRepeatingAndUnknownMethod) {
    // An interval of one frame with no initial delay gives one call in each frame, so 5 after five
    // steps.
    host->InvokeRepeating("Count", 0, 1.0f / 60.0f);
    Step(5);
    EXPECT_EQ(host->counter, 5);
    host->CancelInvoke();
    host->Invoke("Missing", 0);
    Step();
    EXPECT_TRUE(log.Contains("Trying to Invoke method: Host.Missing couldn't be called."));
}

// ---- events ----

TEST(EventTest, AHandlerRemovedDuringARaiseStillRunsInThatRaise) {
    Event<int> e;
    std::vector<std::string> got;
    Delegate<void(int)> second([&](int) { got.push_back("second"); }, &got);
    Delegate<void(int)> first([&](int v) {
        got.push_back("first" + std::to_string(v));
        e.Remove(second);
    });
    e.Add(first);
    e.Add(second);
    e.Raise(1);
    e.Raise(2);
    // The first raise still reaches second, as it works on the handlers that stood when it began.
    // The removal shows from the next raise on.
    EXPECT_EQ(got, (V{"first1", "second", "first2"}));
}

TEST(EventTest, SubscribeFromAnotherThreadWhileRaising) {
    Event<> e;
    std::atomic<int> calls{0};
    std::thread t([&] {
        for (int i = 0; i < 1000; ++i) e.Add(Delegate<void()>([&] { calls++; }));
    });
    for (int i = 0; i < 200; ++i) e.Raise();
    t.join();
    // How many handlers the earlier raises reached depends on thread timing, so counting starts
    // again. One raise after the join must reach all 1000, which shows that no subscription was
    // lost.
    calls = 0;
    e.Raise();
    EXPECT_EQ(calls.load(), 1000);
}

TEST_F(RoutineFixture, HandlersOfADestroyedComponentGoQuiet) {
    Event<> e;
    e.Add(Delegate<void()>(host, &Host::Count, "Count"));
    e.Raise();
    EXPECT_EQ(host->counter, 1);
    DestroyImmediate(obj);
    e.Raise();  // must not touch the freed host
    EXPECT_EQ(e.Count(), 0u);
    // equal delegates unsubscribe
    SceneObject* o2 = SceneObject::Create("H2");
    Host* h2 = o2->AddComponent<Host>();
    e.Add(Delegate<void()>(h2, &Host::Count, "Count"));
    // A separately built delegate for the same object and method counts as equal, so a subscriber
    // need not keep the one it added.
    e.Remove(Delegate<void()>(h2, &Host::Count, "Count"));
    e.Raise();
    EXPECT_EQ(h2->counter, 0);
}
