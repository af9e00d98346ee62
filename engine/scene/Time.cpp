/*
 * These calls look up the current world each time and work on its clock directly, so a result
 * changes as soon as World::Step advances the clock or enters a fixed step.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace eng {
namespace {
TimeState& T() {
    static TimeState none;
    World* w = World::Current();
    return w ? w->TimeNow() : none;
}
} // namespace

double Time::Seconds() { return T().inFixedStep ? T().fixedTime : T().time; }
// The time scale changes how many fixed steps run, not their length: at scale 0.5 a step is still
// 0.02, and only scale 0 gives 0.
float Time::DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime * (T().timeScale > 0 ? 1.0f : 0.0f) : T().deltaTime; }
double Time::UnscaledSeconds() { return T().unscaledTime; }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
double Time::RealtimeSinceStartup() { return T().realtime; }
float Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
// The floor keeps the step above zero, as the catch-up loop in World::Step ends only because
// fixedTime grows.
void Time::SetFixedDeltaTime(float s) { T().fixedDeltaTime = s > 0.0001f ? s : 0.0001f; }
double Time::FixedSeconds() { return T().fixedTime; }
double Time::FixedUnscaledSeconds() { return T().fixedUnscaledTime; }
int64_t Time::FrameCount() { return T().frameCount; }
bool Time::InFixedStep() { return T().inFixedStep; }

} // namespace eng
