/*
 * Checks when the scheduler calls its per-frame and fixed-step handlers. Handlers are wrapped in
 * handles, added and removed through static calls, and driven by stepping the test world. A change
 * made while a pass is running takes effect in the next pass. The scheduler lives in the world as
 * a scene object, so replacing the world removes it.
 */
#include "game/core/VeskFrameManager.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

using FrameScheduler = gktest::EngineTest;

TEST_F(FrameScheduler, HandlersRunEachFrameAndStopAfterRemoval) {
    int frames = 0;
    VeskFrameManager::Handle h([&] { frames++; }, &frames);
    VeskFrameManager::Instance();
    VeskFrameManager::AddFrameUpdate(h);
    Step(3);
    EXPECT_EQ(frames, 3);
    VeskFrameManager::RemoveFrameUpdate(h);
    VeskFrameManager::RemoveFrameUpdate(h);  // removing twice changes nothing
    Step(2);
    EXPECT_EQ(frames, 3);
    EXPECT_NE(SceneObject::Find("_VeskFrameManager_"), nullptr);
}

TEST_F(FrameScheduler, AHandlerAddedDuringAPassRunsFromTheNextFrame) {
    std::vector<std::string> calls;
    VeskFrameManager::Handle second([&] { calls.push_back("second"); }, &calls);
    bool added = false;
    VeskFrameManager::Handle first([&] {
        calls.push_back("first");
        // The flag keeps the handler from adding the second one again on its next call.
        if (!added) {
            added = true;
            VeskFrameManager::AddFrameUpdate(second);
        }
    });
    VeskFrameManager::Instance();
    VeskFrameManager::AddFrameUpdate(first);
    Step();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "second"}));
    // The handlers write to locals of this test, so they come off the list while those locals
    // still exist.
    VeskFrameManager::RemoveFrameUpdate(first);
    VeskFrameManager::RemoveFrameUpdate(second);
}

TEST_F(FrameScheduler, RemovalWithoutASchedulerStillForgetsTheHandler) {
    int calls = 0;
    VeskFrameManager::Handle h([&] { calls++; }, &calls);
    VeskFrameManager::AddFixedUpdate(h);
    MakeWorld();  // the old scheduler went with its world
    VeskFrameManager::RemoveFixedUpdate(h);
    VeskFrameManager::Instance();
    // Six frames are 0.1 s, long enough for several fixed steps, so a handler still on a list
    // would have been counted.
    Step(6);
    EXPECT_EQ(calls, 0);
}

// Nothing checked that the fixed-step list is called at all.
TEST_F(FrameScheduler, FixedStepHandlersRunEachFixedStepInOrderAndChangesTakeEffectNextPass) {
    std::vector<std::string> calls;
    VeskFrameManager::Handle b([&] { calls.push_back("b"); }, &calls);
    VeskFrameManager::Handle c([&] { calls.push_back("c"); });
    bool changed = false;
    VeskFrameManager::Handle a([&] {
        calls.push_back("a");
        if (!changed) {
            changed = true;
            VeskFrameManager::AddFixedUpdate(c);
            VeskFrameManager::RemoveFixedUpdate(b);  // b still runs in this pass
        }
    });
    VeskFrameManager::Instance();
    VeskFrameManager::AddFixedUpdate(a);
    VeskFrameManager::AddFixedUpdate(b);
    // One frame of 1/60 s is shorter than a fixed step of 0.02 s; two frames, about 0.033 s, hold
    // exactly one.
    Step(2);  // 2/60 s: the first fixed step
    // Stops the test here if too few calls came, because the next lines index the vector.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "a");
    EXPECT_EQ(calls[1], "b");
    calls.clear();
    Step(58);  // a second of frames holds 50 fixed steps
    const auto count = [&](const char* s) { return std::count(calls.begin(), calls.end(), s); };
    EXPECT_EQ(count("b"), 0);
    EXPECT_EQ(count("a"), count("c"));
    // 58 frames last about 0.967 s, or some 48 steps of 0.02 s; the bound of 47 leaves room for
    // rounding.
    EXPECT_GE(count("a"), 47);
    // After the change each pass is a then c, so even indexes hold a and odd ones c.
    for (size_t i = 0; i + 1 < calls.size(); i += 2) {
        EXPECT_EQ(calls[i], "a");
        EXPECT_EQ(calls[i + 1], "c");
    }
    VeskFrameManager::RemoveFixedUpdate(a);
    VeskFrameManager::RemoveFixedUpdate(c);
    calls.clear();
    Step(6);
    EXPECT_TRUE(calls.empty());
}
