/*
 * Builds, edits and evaluates keyframe curves made of cubic segments. The constructor, AddKey and
 * MoveKey keep the keys finite in time and strictly increasing, and Evaluate depends on this for
 * its binary search and its division by the segment length. The tangent methods change only
 * slopes, never times or values, and mark a step with an infinite tangent that Evaluate checks
 * for. Editing a key does not refresh its neighbours' tangents, so smoothing has to be asked for
 * again.
 */
#include "engine/core/AnimationCurve.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    size_t before = keys.size();
    // Must come before the sort: a NaN time has no consistent order under Earlier.
    std::erase_if(keys, [](const Keyframe& k) { return !std::isfinite(k.time); });
    if (keys.size() != before) Log::Warning("AnimationCurve: dropped keys whose time is not a finite number");
    // Stable, so keys sharing a time stay in the order given and the loop below ends up with the
    // last of them.
    std::stable_sort(keys.begin(), keys.end(), Earlier);
    for (const Keyframe& k : keys) {
        if (!keys_.empty() && keys_.back().time == k.time) {
            Log::Warning("AnimationCurve: two keys at time " + std::to_string(k.time) + "; the later one is kept");
            keys_.back() = k;
        } else {
            keys_.push_back(k);
        }
    }
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // A NaN has to leave here. It would fail both range comparisons, and the search below would
    // then return the end iterator.
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;

    // First key after t; the one before it starts the segment. Times are strictly
    // increasing, so the segment is never empty.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    // t lies strictly between the first and last times here, so next is neither the first key nor
    // the end.
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);

    float m0 = k0.outTangent;
    float m1 = k1.inTangent;
    // Tested before the NaN replacement, so one infinite tangent makes a step even if the other is
    // NaN.
    if (std::isinf(m0) || std::isinf(m1)) return k0.value;
    // A NaN tangent is broken data; flat is the harmless reading.
    if (std::isnan(m0)) m0 = 0;
    if (std::isnan(m1)) m1 = 0;

    // Doubles keep keys far apart (or far from 0) from overflowing or losing the cubic.
    double dt = static_cast<double>(k1.time) - k0.time;
    // s runs from 0 to 1 over the segment. Between (0, 0) and (2, 10) with flat tangents, t = 0.5
    // gives s = 0.25, h01 = 0.15625 and a value of 1.5625.
    double s = (t - static_cast<double>(k0.time)) / dt;
    double s2 = s * s;
    double s3 = s2 * s;
    double h00 = 2 * s3 - 3 * s2 + 1;
    double h10 = s3 - 2 * s2 + s;
    double h01 = -2 * s3 + 3 * s2;
    double h11 = s3 - s2;
    // Tangents are slopes per time unit; the unit segment needs them times its length.
    return static_cast<float>(h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) return -1;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();  // before insert, which may reallocate
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= Length() || !std::isfinite(key.time)) return -1;
    // Checked before the erase, so a refused move leaves the curve as it was and the AddKey below
    // finds the time free.
    for (int i = 0; i < Length(); ++i)
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
    keys_.erase(keys_.begin() + index);
    // With keys at 0, 1 and 2, moving key 0 to 1.5 leaves 1 and 2, and the key returns at index 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::SlopeOrZero(const Keyframe& a, const Keyframe& b) {
    float dt = b.time - a.time;
    return dt != 0 ? (b.value - a.value) / dt : 0.0f;
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= Length()) return;
    size_t i = static_cast<size_t>(index);
    float slope = 0;
    if (keys_.size() < 2) {
        slope = 0;
    } else if (i == 0) {
        slope = SlopeOrZero(keys_[0], keys_[1]);
    } else if (i + 1 == keys_.size()) {
        slope = SlopeOrZero(keys_[i - 1], keys_[i]);
    } else {
        const Keyframe& p = keys_[i - 1];
        const Keyframe& k = keys_[i];
        const Keyframe& n = keys_[i + 1];
        // Equality counts too, so a key level with one neighbour also gets a flat tangent. Values
        // 0, 5, 3 give 0; values 0, 1, 4 at times 0, 1, 2 give (4 - 0) / 2 = 2.
        bool peakOrDip = (k.value >= p.value && k.value >= n.value) || (k.value <= p.value && k.value <= n.value);
        slope = peakOrDip ? 0.0f : SlopeOrZero(p, n);
    }
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
}

void AnimationCurve::SmoothTangents() {
    // The order does not matter, since each slope comes from times and values alone.
    for (int i = 0; i < Length(); ++i) SmoothTangents(i);
}

void AnimationCurve::SetKeyLinear(int index) {
    if (index < 0 || index >= Length()) return;
    size_t i = static_cast<size_t>(index);
    if (i > 0) {
        float s = SlopeOrZero(keys_[i - 1], keys_[i]);
        keys_[i].inTangent = s;
        // A segment is straight only when the tangents at both its ends equal its slope, so the
        // neighbour's facing tangent is set as well. This also undoes a step there.
        keys_[i - 1].outTangent = s;
    }
    if (i + 1 < keys_.size()) {
        float s = SlopeOrZero(keys_[i], keys_[i + 1]);
        keys_[i].outTangent = s;
        keys_[i + 1].inTangent = s;
    }
}

void AnimationCurve::SetKeyConstant(int index) {
    if (index < 0 || index >= Length()) return;
    // On the last key this shows no effect until a later key follows it.
    keys_[static_cast<size_t>(index)].outTangent = std::numeric_limits<float>::infinity();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Avoids dividing by zero, and the constructor's warning about two keys at one time.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    // The tangents default to 0, which gives the flat ends; halfway in time the value is midway
    // between v0 and v1.
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, value)});
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

} // namespace eng
