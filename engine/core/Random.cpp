/*
 * Produces repeatable random numbers: a seed is expanded into four state words, NextUInt steps
 * them, and the other draws are built from its 32 bits. The Random functions forward to one shared
 * generator through WithGlobal, which holds a mutex for the whole operation. Changing how many
 * draws an operation takes, or their order, changes what a saved seed produces.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <mutex>

namespace eng {
namespace {

constexpr double TwoPi = 6.283185307179586;

// k must be 1 to 31, since shifting a 32-bit value by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances x in place, so successive calls give successive outputs.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void RandomGenerator::InitState(int seed) {
    // The cast to unsigned keeps negative seeds from being sign-extended: -1 becomes 0xFFFFFFFF.
    uint64_t x = static_cast<uint32_t>(seed);
    uint64_t a = SplitMix64(x);
    uint64_t b = SplitMix64(x);
    s_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
          static_cast<uint32_t>(b >> 32)};
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    s_ = state;
}

uint32_t RandomGenerator::NextUInt() {
    // The result comes from the state before the step, and t must be saved before s_[1] changes.
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int max) {
    // No draw is taken here, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // The span fits 32 bits unsigned even for INT_MIN..INT_MAX.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Multiply-and-reject: no modulo bias, usually one draw.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    // The high half of m is the offset and the low half decides rejection. With span 6, the draw
    // 0x80000001 gives high 3 and low 6, so the result is min + 3.
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        // This equals 2^32 mod span, 4 for span 6. Redrawing below it leaves every offset the same
        // number of draws. As it is always less than span, the outer test often saves the
        // division.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float RandomGenerator::UnitInclusive(uint32_t bits) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(static_cast<double>(bits >> 8) / 16777215.0);
}

float RandomGenerator::Value() { return UnitInclusive(NextUInt()); }

float RandomGenerator::Range(float min, float max) {
    // Returns without a draw, while equal finite bounds still take one.
    if (!std::isfinite(min) || !std::isfinite(max)) return std::isfinite(min) ? min : std::isfinite(max) ? max : 0.0f;
    double u = static_cast<double>(UnitInclusive(NextUInt()));
    // In double, max - min cannot overflow as it could in float.
    auto r = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * u);
    // Rounding to float may step just past an end.
    float lo = std::fmin(min, max);
    float hi = std::fmax(min, max);
    return std::fmin(std::fmax(r, lo), hi);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    double angle = Value() * TwoPi;
    // The square root evens out the area: a quarter of the draws fall within radius 0.5, which
    // holds a quarter of the circle.
    double radius = std::sqrt(static_cast<double>(Value()));
    Vector2 p(static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)));
    // Rounding can put an edge point a hair outside.
    while (p.x * p.x + p.y * p.y > 1.0f) p *= 0.99999994f;
    return p;
}

Vector2 RandomGenerator::OnUnitCircle() {
    double angle = Value() * TwoPi;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

namespace {

struct Global {
    std::mutex mutex;
    RandomGenerator generator{0};
};

Global& TheGlobal() {
    static Global g;
    return g;
}

// One lock spans all of f, so the two draws of InsideUnitCircle stay together when other threads
// draw. f must not call Random itself, because the mutex is not recursive.
template <class F>
auto WithGlobal(F&& f) {
    Global& g = TheGlobal();
    std::lock_guard lock(g.mutex);
    return f(g.generator);
}

} // namespace

void Random::InitState(int seed) {
    WithGlobal([&](RandomGenerator& r) {
        r.InitState(seed);
        return 0;
    });
}
RandomGenerator::State Random::GetState() {
    return WithGlobal([](RandomGenerator& r) { return r.GetState(); });
}
// GetState and SetState lock separately, so draws by other threads between the two calls are
// undone by the restore.
void Random::SetState(const RandomGenerator::State& state) {
    WithGlobal([&](RandomGenerator& r) {
        r.SetState(state);
        return 0;
    });
}
int Random::Range(int min, int max) {
    return WithGlobal([&](RandomGenerator& r) { return r.Range(min, max); });
}
float Random::Range(float min, float max) {
    return WithGlobal([&](RandomGenerator& r) { return r.Range(min, max); });
}
float Random::Value() {
    return WithGlobal([](RandomGenerator& r) { return r.Value(); });
}
Vector2 Random::InsideUnitCircle() {
    return WithGlobal([](RandomGenerator& r) { return r.InsideUnitCircle(); });
}
Vector2 Random::OnUnitCircle() {
    return WithGlobal([](RandomGenerator& r) { return r.OnUnitCircle(); });
}

} // namespace eng
