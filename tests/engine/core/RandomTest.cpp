/*
 * Checks the seeded generator from its raw 32-bit outputs up to the ranges and circle points drawn
 * from them. A RandomGenerator holds its own state, which can be seeded, saved and restored, and
 * the static Random functions run on a shared one of the same kind. Exact values pin the
 * sequences, while statistical checks cover bounds and evenness. The statistical tests use fixed
 * seeds, so they give the same result on every run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace eng;

TEST(Random, MatchesTheReferenceGeneratorAndPinnedSeeds) {
    // Published first outputs of xoshiro128** from the state {1, 2, 3, 4}.
    RandomGenerator g;
    g.SetState({1, 2, 3, 4});
    for (uint32_t expected : {11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u})
        EXPECT_EQ(g.NextUInt(), expected);

    // Saved seeds must replay the same forever: these values are the contract.
    struct Case { int seed; std::vector<uint32_t> first; };
    const Case cases[] = {
        {0, {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u}},
        {42, {0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u}},
        {-1, {0x13bdbe29u, 0x894d4f2du, 0xa2d85227u, 0x68a9dbc8u}},
    };
    for (const Case& c : cases) {
        RandomGenerator r(c.seed);
        for (uint32_t expected : c.first) EXPECT_EQ(r.NextUInt(), expected) << c.seed;
    }
}

TEST(Random, SameSeedSameSequence) {
    // Mixes whole, real and circle draws, so equal results show that these kinds of draw repeat
    // together from the same state.
    auto draw = [](RandomGenerator& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(-5.0f, 5.0f));
            Vector2 p = r.InsideUnitCircle();
            out.push_back(p.x);
            out.push_back(p.y);
        }
        return out;
    };
    RandomGenerator a(1234), b(1234), c(1235);
    EXPECT_EQ(draw(a), draw(b));
    EXPECT_NE(draw(a), draw(c));

    // Reseeding restarts; a saved state resumes mid-way.
    a.InitState(1234);
    std::vector<float> first = draw(a);
    RandomGenerator::State mid = a.GetState();
    std::vector<float> second = draw(a);
    a.InitState(1234);
    EXPECT_EQ(draw(a), first);
    b.SetState(mid);
    // b has already drawn from its own seed, so matching a's second batch shows that the state
    // alone decides what comes next.
    EXPECT_EQ(draw(b), second);

    // The global generator is one of these.
    Random::InitState(99);
    RandomGenerator local(99);
    // Both generators must make the same draws in the same order, or the Value comparison after
    // the loop would be out of step.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1 << 30), local.Range(0, 1 << 30));
    EXPECT_EQ(Random::Value(), local.Value());
    RandomGenerator::State saved = Random::GetState();
    float next = Random::Value();
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), next);

    // An all-zero state would stick at 0; it reads as seed 0 instead.
    RandomGenerator zero;
    zero.SetState({0, 0, 0, 0});
    EXPECT_EQ(zero.GetState(), RandomGenerator(0).GetState());
}

TEST(Random, WholeNumberRangeExcludesItsTop) {
    struct Case { int min, max; int lowest, highest; };
    const Case cases[] = {
        {0, 3, 0, 2},
        {-3, -1, -3, -2},
        {0, 1, 0, 0},
        {5, 5, 5, 5},          // empty range: min
        {5, 2, 5, 5},          // reversed: min
        {1, 10, 1, 9},
    };
    RandomGenerator r(7);
    for (const Case& c : cases) {
        std::map<int, int> seen;
        // The map keeps its keys sorted, so its first and last entries are the lowest and highest
        // values drawn. With both ends right, the full count then proves there is no gap between
        // them. The widest case has 9 values, so 3000 draws miss one with negligible chance.
        for (int i = 0; i < 3000; ++i) seen[r.Range(c.min, c.max)]++;
        EXPECT_EQ(seen.begin()->first, c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(seen.rbegin()->first, c.highest) << c.min << ".." << c.max;
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << "every value turns up";
    }
    // Spans past INT_MAX, and one where rejection matters (3 x 2^30 values).
    for (int i = 0; i < 2000; ++i) {
        // The distance between these ends is 2^32 - 1, which does not fit in an int, so the span
        // has to be worked out unsigned.
        int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        int w = r.Range(INT_MIN, INT_MAX - (1 << 30));
        EXPECT_LT(w, INT_MAX - (1 << 30));
    }
    // Even spread: with a biased modulo or an off-by-one the counts drift apart.
    int counts[4] = {};
    for (int i = 0; i < 40000; ++i) counts[r.Range(0, 4)]++;
    // Chance alone moves a count by about 87 (the root of 40000 x 1/4 x 3/4), so 400 leaves ample
    // room for an even generator.
    for (int n : counts) EXPECT_NEAR(n, 10000, 400);
}

TEST(Random, RealRangeIncludesBothEnds) {
    // The top 24 bits are used and divided by 2^24 - 1, so all ones give exactly 1. 0xFF has bits
    // only in the dropped low byte and gives 0, and 0x80000000 becomes 8388608 / 16777215.
    EXPECT_EQ(RandomGenerator::UnitInclusive(0), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitInclusive(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(RandomGenerator::UnitInclusive(0xFFu), 0.0f);
    EXPECT_FLOAT_EQ(RandomGenerator::UnitInclusive(0x80000000u), 8388608.0f / 16777215.0f);

    constexpr float Inf = std::numeric_limits<float>::infinity();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Big = std::numeric_limits<float>::max();
    struct Case { float min, max, lo, hi; };
    const Case cases[] = {
        {0, 1, 0, 1},
        {-1, 1, -1, 1},
        {0.1f, 0.7f, 0.1f, 0.7f},
        {3, 1, 1, 3},          // either order
        {2, 2, 2, 2},
        {-Big, Big, -Big, Big},
    };
    RandomGenerator r(3);
    for (const Case& c : cases) {
        float smallest = Inf, largest = -Inf;
        for (int i = 0; i < 5000; ++i) {
            float v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.lo) << c.min << ".." << c.max;
            ASSERT_LE(v, c.hi) << c.min << ".." << c.max;
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // The draws fill the range, not one corner of it.
        float onePercent = (c.hi / 2 - c.lo / 2) * 0.02f;  // halves: no overflow at +-max
        // The margin is one percent of the range: for 0 to 1 it is 0.5 x 0.02 = 0.01. An even draw
        // misses such a strip 5000 times in a row with practically no chance.
        EXPECT_LE(smallest, c.lo + onePercent);
        EXPECT_GE(largest, c.hi - onePercent);
    }
    // When one end is not finite the other is returned, and when neither is the result is 0.
    EXPECT_EQ(r.Range(1.0f, Inf), 1.0f);
    EXPECT_EQ(r.Range(NaN, 4.0f), 4.0f);
    EXPECT_EQ(r.Range(NaN, -Inf), 0.0f);

    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 20000 even draws strays by about 0.002, so 0.01 is roughly five times that.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST(Random, CirclePoints) {
    RandomGenerator r(11);
    int innerHalf = 0;
    float longest = 0;
    for (int i = 0; i < 20000; ++i) {
        Vector2 p = r.InsideUnitCircle();
        float len2 = p.x * p.x + p.y * p.y;
        ASSERT_LE(len2, 1.0f);
        longest = std::max(longest, len2);
        // This is the squared length, so 0.25 means a radius of 0.5. Picking the radius evenly
        // would put half the points in here instead of a quarter, crowding the centre.
        if (len2 < 0.25f) innerHalf++;

        Vector2 q = r.OnUnitCircle();
        ASSERT_NEAR(std::sqrt(q.x * q.x + q.y * q.y), 1.0f, 1e-6f);
    }
    // Even over the area: the disc of radius 0.5 holds a quarter of the points.
    EXPECT_NEAR(innerHalf / 20000.0, 0.25, 0.015);
    // Also a squared length. The rim beyond 0.999 is a thousandth of the area, so about 20 of the
    // 20000 points should land there.
    EXPECT_GT(longest, 0.999f);
}
