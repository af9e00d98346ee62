/*
 * Forwards to the engine's clock; the time points are cast to float, so their resolution gets
 * coarser as the seconds grow.
 */
#include "game/core/RealTime.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

float RealTime::time() { return (float)eng::Time::UnscaledSeconds(); }
float RealTime::deltaTime() { return eng::Time::UnscaledDeltaTime(); }
float RealTime::fixedTime() { return (float)eng::Time::FixedUnscaledSeconds(); }
float RealTime::fixedDeltaTime() { return eng::Time::FixedDeltaTime(); }

ENG_REGISTER(RealTime) { eng::Reg<RealTime, eng::Behaviour>("RealTime"); }
