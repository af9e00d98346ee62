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
    Step(6);
    EXPECT_EQ(calls, 0);
}
