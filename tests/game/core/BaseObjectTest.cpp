// The behaviour base and the singleton holders: the order of the creation and
// first-frame steps, the started flag, the singleton manager's searches and the
// one instance made under the lock.

#include "game/core/BaseObject.h"
#include "game/core/Singleton.h"
#include "game/core/VeskFrameManager.h"

#include "tests/support/EngineFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace eng;

namespace {

// Points at a vector local to the running test. The hooks below write through it unchecked, so it
// must be set before a Game is added.
std::vector<std::string>* gSteps = nullptr;

// Stands for a middle layer that does its set-up in the ready steps, so that a class derived from
// it finds the work done in its own OnAwake.
class Framework : public BaseObject {
public:
    void OnReadyAwake() override {
        BaseObject::OnReadyAwake();
        gSteps->push_back("ReadyAwake");
        setUp = true;
    }
    void OnReadyStart() override {
        BaseObject::OnReadyStart();
        // Written after the base call, so "started=0" shows that the base's ready step has not
        // raised the flag yet.
        gSteps->push_back(std::string("ReadyStart started=") + (isStarted ? "1" : "0"));
    }
    bool setUp = false;
};

class Game : public Framework {
public:
    void OnAwake() override {
        Framework::OnAwake();
        gSteps->push_back(std::string("Awake setUp=") + (setUp ? "1" : "0"));
    }
    void OnStart() override {
        Framework::OnStart();
        gSteps->push_back(std::string("Start started=") + (isStarted ? "1" : "0"));
    }
    void OnEnable() override {
        Framework::OnEnable();
        gSteps->push_back("Enable");
    }
    void Update() override { gSteps->push_back("Update"); }
};

// Passes itself as the template argument, so GetInstance looks for this type and returns it.
class Only : public MoloSingletonManager<Only> {};

struct Counted {
    static inline std::atomic<int> made{0};
    Counted() {
        made++;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a wide window for a second creator
    }
};

using BehaviourBase = gktest::EngineTest;

} // namespace

TEST_F(BehaviourBase, CreationAndFirstFrameStepsRunInTheirOrder) {
    std::vector<std::string> steps;
    gSteps = &steps;
    Game* g = SceneObject::Create("G")->AddComponent<Game>();
    // These three steps run inside AddComponent, with no frame in between. The start steps wait
    // for the first Step.
    EXPECT_EQ(steps, (std::vector<std::string>{"ReadyAwake", "Awake setUp=1", "Enable"}));
    EXPECT_FALSE(g->isStarted);
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"ReadyAwake", "Awake setUp=1", "Enable", "ReadyStart started=0", "Start started=1",
                                               "Update"}));
    EXPECT_TRUE(g->isStarted);
    g->SetEnabled(false);
    g->SetEnabled(true);
    Step();
    EXPECT_TRUE(g->isStarted);  // never back to false, and the first-frame steps ran once
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "Start started=1"), 1);
    gSteps = nullptr;
}

TEST_F(BehaviourBase, TheSingletonManagerSearchesAgainAfterItsComponentIsDestroyed) {
    // An empty search must not be remembered, or the component added next would not be found.
    EXPECT_EQ(Only::GetInstance(), nullptr);
    Only* first = SceneObject::Create("First")->AddComponent<Only>();
    EXPECT_EQ(Only::GetInstance(), first);  // found on the next call
    Only* second = SceneObject::Create("Second")->AddComponent<Only>();
    EXPECT_EQ(Only::GetInstance(), first);  // kept while it lives
    Destroy(first->GetObject());
    // The destruction takes effect with the frame, and after it the holder has to drop the first
    // component and search again.
    Step();
    EXPECT_EQ(Only::GetInstance(), second);
    Destroy(second->GetObject());
    Step();
    EXPECT_EQ(Only::GetInstance(), nullptr);
}

TEST(Singletons, SixteenThreadsAtOnceGetOneInstance) {
    Counted::made = 0;
    // Holds the threads back until all sixteen exist, so that they ask for the instance at nearly
    // the same moment.
    std::atomic<bool> go{false};
    std::vector<Counted*> seen(16, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            // Each thread writes its own slot of a vector sized beforehand, so the writes need no
            // lock.
            seen[(size_t)i] = &Singleton<Counted>::singleton();
        });
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::made, 1);
    for (Counted* s : seen) EXPECT_EQ(s, seen[0]);
}
