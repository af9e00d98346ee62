/*
 * Stores keys in parallel arrays and evaluates them at any time. Add appends keys in time order
 * and, for a Bezier segment, works out the inner points of its curve once. Sample finds the
 * segment by binary search, which relies on the order Add enforces, gets the fraction of change
 * from Ease and blends the two keys with it.
 */
#include "engine/skeleton/Keyframes.h"

#include <algorithm>
#include <cmath>

namespace eng {

Keyframes::Keyframes(int valuesPerKey) : width(std::max(1, valuesPerKey)) {}

bool Keyframes::Add(float time, const float* keyValues, const Curve& curve) {
    if (!times.empty() && time < times.back()) return false;
    times.push_back(time);
    values.insert(values.end(), keyValues, keyValues + width);
    curves.push_back(curve.type);
    if (curve.type != CurveType::Bezier) {
        bezierAt.push_back(-1);
        return true;
    }
    // A table lookup per sample is far cheaper than solving the cubic for t
    // each frame, and 16 spans are closer than the eye can tell.
    bezierAt.push_back((int)bezierTable.size());
    // With both x controls in 0..1, x(t) does not decrease, so Ease can stop at the first point at
    // or past x.
    const float x1 = std::clamp(curve.cx1, 0.0f, 1.0f), x2 = std::clamp(curve.cx2, 0.0f, 1.0f);
    for (int i = 1; i < kBezierSamples; ++i) {
        float t = (float)i / kBezierSamples, u = 1.0f - t;
        float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        bezierTable.push_back(b1 * x1 + b2 * x2 + b3);
        bezierTable.push_back(b1 * curve.cy1 + b2 * curve.cy2 + b3);
    }
    return true;
}

float Keyframes::Ease(int key, float x) const {
    switch (curves[key]) {
    case CurveType::Linear: return x;
    case CurveType::Stepped: return 0.0f;
    case CurveType::Bezier: break;
    }
    const float* table = bezierTable.data() + bezierAt[key];
    float px = 0, py = 0;
    // The scan starts at the implied point (0, 0), and the code after the loop covers the last
    // stretch to (1, 1). Between (0.25, 0.1) and (0.5, 0.4), x = 0.375 gives 0.25.
    for (int i = 0; i < kBezierSamples - 1; ++i) {
        float qx = table[i * 2], qy = table[i * 2 + 1];
        if (x <= qx) {
            float span = qx - px;
            return span > 0 ? py + (qy - py) * (x - px) / span : qy;
        }
        px = qx;
        py = qy;
    }
    float span = 1.0f - px;
    return span > 0 ? py + (1.0f - py) * (x - px) / span : 1.0f;
}

void Keyframes::Sample(float time, float* out) const {
    if (times.empty()) return;
    // The segment holding `time`: the last key at or before it.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    if (it == times.begin()) {
        std::copy_n(values.begin(), width, out);
        return;
    }
    int key = (int)(it - times.begin()) - 1;
    const float* a = values.data() + (size_t)key * width;
    if (key + 1 >= (int)times.size()) {
        std::copy_n(a, width, out);
        return;
    }
    const float* b = a + width;
    float span = times[key + 1] - times[key];
    // Linear keys of 10 at 0 s and 20 at 2 s give e = 0.25 and the value 12.5 at 0.5 s.
    float e = span > 0 ? Ease(key, (time - times[key]) / span) : 1.0f;
    for (int i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * e;
}

} // namespace eng
