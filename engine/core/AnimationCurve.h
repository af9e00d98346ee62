#pragma once
// A keyframe curve: values at times, joined by cubic Hermite segments. Each key
// has an in tangent (slope arriving from the left) and an out tangent (slope
// leaving to the right), in value units per time unit. Before the first key the
// curve holds the first value, after the last key the last value.
// An infinite tangent on either side of a segment makes it a step: the segment
// holds the left key's value and jumps at the right key.
// Tweens evaluate curves every frame: Evaluate is a binary search and a cubic.

#include <cstddef>
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float in = 0, float out = 0)
        : time(time_), value(value_), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    // An empty curve evaluates to 0 everywhere.
    AnimationCurve() = default;
    // Keys are sorted by time. Of keys sharing a time only the last is kept; keys
    // with a time that is not finite are dropped (both with a warning).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The value at time t. A NaN t reads as the first key's time.
    float Evaluate(float t) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    // Key i; i must be in 0..Length()-1.
    const Keyframe& operator[](int i) const { return keys_[static_cast<std::size_t>(i)]; }

    // Inserts a key in time order and returns its index; -1 (and no change) when a
    // key already sits at that time or the time is not finite.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key i, which may move to keep the order; returns its new index, or
    // -1 (no change) when i is out of range or another key holds the new time.
    int MoveKey(int index, const Keyframe& key);
    // Removes key i; an index out of range is ignored.
    void RemoveKey(int index);

    // Smooth automatic tangents from the neighbours: an inner key takes the slope
    // between its two neighbours, or 0 when it is a peak or a dip (so the curve
    // never overshoots its keys); an end key takes the slope towards its only
    // neighbour. In and out tangents become equal. Straight-line keys stay straight.
    void SmoothTangents();
    void SmoothTangents(int index);
    // Key i's in tangent points at the previous key and its out tangent at the
    // next, so the segments on both sides become straight lines.
    void SetKeyLinear(int index);
    // The segment after key i holds key i's value up to the next key (a step).
    void SetKeyConstant(int index);

    // A straight line through (t0, v0) and (t1, v1). With t0 == t1 a single key at v1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends: slow, fast, slow.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Holds value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

private:
    static float SlopeOrZero(const Keyframe& a, const Keyframe& b);
    std::vector<Keyframe> keys_;
};

} // namespace eng
