/*
 * Pins how VeskEffectManager decides between requests: one effect runs at a time, a normal request
 * made meanwhile is dropped, and a strong one (second argument true) cleans the running effect
 * first. ManualEffect ends when a test calls End, so the tests choose the order of play, stop and
 * finish themselves, mostly without stepping frames. The manager is used through static calls, so
 * each test leaves it idle by ending or cleaning its last effect.
 */
#include "game/effects/VeskEffectManager.h"

#include "game/effects/BaseVeskEffect.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// An effect that ends when the test says so; it keeps a copy of each callback it
// was given, as a kind that hands its callback on (to a fade) would.
class ManualEffect : public BaseVeskEffect {
public:
    int plays = 0, stops = 0;
    Callback handedOn;
    void End() { Finished(); }

protected:
    void OnPlayHandle() override {
        ++plays;
        // Copied while playing, so the copy can still be called after cleaning has emptied
        // finishHandle.
        handedOn = finishHandle;
    }
    void OnStopHandle() override { ++stops; }
};

class EffectManagerTest : public gktest::EngineTest {
protected:
    ManualEffect* MakeEffect(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<ManualEffect>();
    }
    VeskEffectManager::Callback Count(int& n) {
        return VeskEffectManager::Callback([&n] { ++n; });
    }
};

TEST_F(EffectManagerTest, ASecondNormalRequestIsDroppedAndOnlyTheFirstCallbackRunsOnce) {
    ManualEffect* a = MakeEffect("A");
    ManualEffect* b = MakeEffect("B");
    int first = 0, second = 0;
    VeskEffectManager::Play(a, Count(first));
    VeskEffectManager::Play(b, Count(second));
    EXPECT_TRUE(VeskEffectManager::IsRunning());
    EXPECT_EQ(VeskEffectManager::currentEffect(), a);
    EXPECT_EQ(b->plays, 0);

    a->End();
    a->End();  // a transition that reports its end twice still finishes the request once
    EXPECT_EQ(first, 1);
    // Still zero after A has ended: the second request was dropped, not queued.
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(VeskEffectManager::IsRunning());
}

TEST_F(EffectManagerTest, AStrongRequestCleansTheRunningEffectWithoutItsCallback) {
    ManualEffect* a = MakeEffect("A");
    ManualEffect* b = MakeEffect("B");
    int first = 0, second = 0;
    VeskEffectManager::Play(a, Count(first));
    VeskEffectManager::Play(b, true, Count(second));
    EXPECT_EQ(a->stops, 1);
    EXPECT_FALSE(a->finishHandle);
    EXPECT_EQ(VeskEffectManager::currentEffect(), b);

    // the cleaned effect ending late (or calling a copy of its callback) ends nothing
    a->End();
    a->handedOn();
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(VeskEffectManager::IsRunning());

    b->End();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(VeskEffectManager::IsRunning());
}

TEST_F(EffectManagerTest, AStrongReplayOfTheSameEffectKeepsOnlyTheNewCallback) {
    ManualEffect* a = MakeEffect("A");
    int first = 0, second = 0;
    VeskEffectManager::Play(a, Count(first));
    // Taken before the replay, because playing again overwrites handedOn with the new request's
    // callback.
    VeskEffectManager::Callback stale = a->handedOn;
    VeskEffectManager::Play(a, true, Count(second));
    EXPECT_EQ(a->plays, 2);
    // Both requests name the same effect, so comparing effects could not tell this late call from
    // a valid one. The callback has to be tied to its own request.
    stale();
    EXPECT_TRUE(VeskEffectManager::IsRunning());
    a->End();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(EffectManagerTest, TheManagerIsIdleInsideTheFinishCallbackSoItMayStartTheNext) {
    ManualEffect* a = MakeEffect("A");
    ManualEffect* b = MakeEffect("B");
    // Starts as true so that a callback that never ran would fail the check below.
    bool runningInside = true;
    int second = 0;
    VeskEffectManager::Play(a, VeskEffectManager::Callback([&] {
        runningInside = VeskEffectManager::IsRunning();
        // A normal request, which would be dropped if the manager still counted A as running.
        VeskEffectManager::Play(b, Count(second));
    }));
    a->End();
    EXPECT_FALSE(runningInside);
    EXPECT_EQ(b->plays, 1);
    EXPECT_EQ(VeskEffectManager::currentEffect(), b);
    b->End();
    EXPECT_EQ(second, 1);
}

TEST_F(EffectManagerTest, CleanStopsTheEffectAndDropsItsCallback) {
    ManualEffect* a = MakeEffect("A");
    int n = 0;
    VeskEffectManager::Play(a, Count(n));
    VeskEffectManager::Clean();
    EXPECT_EQ(a->stops, 1);
    EXPECT_FALSE(VeskEffectManager::IsRunning());
    a->End();
    EXPECT_EQ(n, 0);
    VeskEffectManager::Clean();  // idle: nothing to stop
    EXPECT_EQ(a->stops, 1);
}

TEST_F(EffectManagerTest, ADestroyedEffectCountsAsNone) {
    ManualEffect* a = MakeEffect("A");
    ManualEffect* b = MakeEffect("B");
    int n = 0;
    VeskEffectManager::Play(a, {});
    Destroy(a->GetObject());
    // The object goes away with the step, so the manager is asked after it.
    Step();
    EXPECT_FALSE(VeskEffectManager::IsRunning());
    // Accepted without the strong flag, since the destroyed effect no longer holds the manager.
    VeskEffectManager::Play(b, Count(n));
    EXPECT_EQ(b->plays, 1);
    b->End();
    EXPECT_EQ(n, 1);
}

TEST_F(EffectManagerTest, AMissingEffectFinishesAtOnceWithAWarning) {
    int n = 0;
    VeskEffectManager::Play(nullptr, Count(n));
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(VeskEffectManager::IsRunning());
    EXPECT_TRUE(log.Contains("no effect to play"));

    // but while another runs it is dropped like any normal request
    ManualEffect* a = MakeEffect("A");
    VeskEffectManager::Play(a, {});
    VeskEffectManager::Play(nullptr, Count(n));
    // The count stays at 1: a dropped request does not run its callback, even when it names no
    // effect.
    EXPECT_EQ(n, 1);
    VeskEffectManager::Clean();
}

} // namespace
