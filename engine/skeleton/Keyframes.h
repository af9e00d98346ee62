#pragma once
// Keyed values over time: one timeline's keys, each with a fixed number of float
// values, and per segment (a key to the next) how the values move between them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

enum class CurveType : uint8_t { Linear, Stepped, Bezier };

// How a segment moves from its key to the next. For Bezier, (cx1, cy1) and
// (cx2, cy2) are the inner control points of a cubic from (0, 0) to (1, 1) in
// (fraction of the segment's time, fraction of its change); x values are kept in
// 0..1 so that time never runs backwards, y values may overshoot.
struct Curve {
    CurveType type = CurveType::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static Curve Linear() { return {}; }
    static Curve Stepped() { return {CurveType::Stepped, 0, 0, 1, 1}; }
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2) { return {CurveType::Bezier, cx1, cy1, cx2, cy2}; }
};

class Keyframes {
public:
    explicit Keyframes(int valuesPerKey = 1);

    int ValuesPerKey() const { return width; }
    int KeyCount() const { return (int)times.size(); }
    bool Empty() const { return times.empty(); }
    float Time(int key) const { return times[key]; }
    float Value(int key, int i) const { return values[(std::size_t)key * width + i]; }
    float LastTime() const { return times.empty() ? 0.0f : times.back(); }

    // Appends a key with ValuesPerKey() values; `curve` shapes the segment that
    // starts at this key (ignored on the last key). Returns false, adding
    // nothing, when time is before the previous key's time.
    bool Add(float time, const float* keyValues, const Curve& curve = {});

    // Writes ValuesPerKey() values for `time` (seconds) into out. Before the first
    // key it gives the first key's values, after the last the last key's. Two
    // keys at the same time make a jump: from that time on the later one holds.
    // An empty timeline writes nothing.
    void Sample(float time, float* out) const;

private:
    // Points of a bezier segment's x(t), y(t) at evenly spaced t, inner points only.
    static constexpr int kBezierSamples = 16;

    int width = 1;
    std::vector<float> times;
    std::vector<float> values;
    std::vector<CurveType> curves;
    std::vector<int> bezierAt;       // per key: first entry in bezierTable, or -1
    std::vector<float> bezierTable;  // (x, y) pairs, kBezierSamples - 1 per bezier segment

    float Ease(int key, float x) const;
};

} // namespace eng
