#pragma once
// Seeded pseudo-random numbers (xoshiro128** seeded through SplitMix64). The same
// seed gives the same sequence on every run, build and platform: saved seeds and
// headless replays rely on it, so the algorithm and the order of draws inside
// each operation are part of the contract.
//
// Ranges: a whole-number range [min, max) excludes max (min when max <= min);
// a real range [min, max] includes both ends.
//
// RandomGenerator is an independent generator object (not thread-safe: one
// owner). Random is the engine's one global generator; any thread may call it.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace eng {

class RandomGenerator {
public:
    using State = std::array<uint32_t, 4>;

    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    // Restarts the sequence that seed gives.
    void InitState(int seed);
    // The whole state, to save and restore a sequence mid-way. A state of all
    // zeros would be stuck at 0 and is replaced by the state of seed 0.
    State GetState() const { return s_; }
    void SetState(const State& state);

    // 32 random bits.
    uint32_t NextUInt();
    // A whole number in [min, max), every value equally likely; min when max <= min.
    int Range(int min, int max);
    // A real number in [min, max], both ends reachable; the bounds may come in
    // either order. A bound that is not finite gives min if min is finite, else
    // max if that is, else 0.
    float Range(float min, float max);
    // A real number in [0, 1], both ends included.
    float Value();
    // A point inside the unit circle or on its edge (length <= 1), spread evenly
    // over its area. Takes two draws.
    Vector2 InsideUnitCircle();
    // A point on the unit circle (length 1 within float rounding). Takes one draw.
    Vector2 OnUnitCircle();

    // Maps 32 bits to [0, 1]: 0 gives exactly 0 and 0xFFFFFFFF exactly 1.
    static float UnitInclusive(uint32_t bits);

private:
    State s_{};
};

// The global generator. Its seed is 0 until InitState is called, so a headless
// run is repeatable; the app seeds it from the clock for play.
class Random {
public:
    static void InitState(int seed);
    static RandomGenerator::State GetState();
    static void SetState(const RandomGenerator::State& state);

    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector2 OnUnitCircle();
};

} // namespace eng
