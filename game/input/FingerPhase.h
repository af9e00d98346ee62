#pragma once
// FingerPhase: where a tracked finger of the finger pipeline stands.

#include <cstdint>

enum class FingerPhase : int32_t { None = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4 };

// The member's name ("Began"), as the pipeline's warnings spell it.
const char* FingerPhaseName(FingerPhase phase);
