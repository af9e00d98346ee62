// The local wall clock: set (standing still) or started at a time (running on
// with the world's virtual real time).

#include "engine/device/LocalClock.h"
#include "tests/support/EngineFixture.h"

class LocalClockRun : public gktest::EngineTest {
protected:
    void TearDown() override {
        eng::LocalClock::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(LocalClockRun, SetStandsStillAndStartAtRunsOn) {
    const auto t = *eng::LocalDateTime::Parse("2024-05-03T20:59:59");
    eng::LocalClock::Set(t);
    Step(120);
    EXPECT_EQ(eng::LocalClock::Now(), t);
    eng::LocalClock::StartAt(t);
    Step(60);
    EXPECT_EQ(eng::LocalClock::Now(), *eng::LocalDateTime::Parse("2024-05-03T21:00:00"));
    EXPECT_TRUE(eng::LocalClock::IsOverridden());
    eng::LocalClock::Reset();
    EXPECT_FALSE(eng::LocalClock::IsOverridden());
    EXPECT_GE(eng::LocalClock::Now().year, 2024);  // the system's clock
}
