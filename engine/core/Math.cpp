/*
 * Implements the colour, bounds, scalar, vector and rotation helpers as functions without shared
 * state. The angle helpers build on Repeat, and the interpolations clamp t unless their name says
 * otherwise. Rotation functions take and return degrees and convert to radians only around the
 * trigonometric and GLM calls. Euler and ToEuler depend on the same rotation order and must change
 * together.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace eng {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string Color::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
    return buf;
}

Color32 Color32::FromColor(const Color& c) {
    // Clamping comes first so that an out-of-range channel saturates instead of wrapping in the
    // cast; 0.5 becomes 127.5 and rounds to 128.
    auto q = [](float v) { return (uint8_t)std::lround(Mathf::Clamp01(v) * 255.0f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Points on the faces count as inside, on the maximum side too, unlike Rect::Contains.
bool Bounds::Contains(Vector3 p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// Boxes that only touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// A default Bounds is a point at the origin, so growing it keeps the origin inside: adding (2, 0,
// 0) gives center x 1 and extents x 1.
void Bounds::Encapsulate(Vector3 p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) {
    Encapsulate(o.min());
    Encapsulate(o.max());
}

namespace Mathf {

// Also works with a above b: for a = 10, b = 0, v = 2.5 it is -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor, unlike a truncating cast, wraps negative input upward: t = -30 with length 360 gives
    // -30 + 360 = 330. The clamp absorbs rounding errors.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// One full cycle is twice the length: t = 5 with length 3 wraps to 5 in 0..6, then 3 - |5 - 3| =
// 1.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: from 350 to 10 with t = 1 it is 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Returning target once it is within reach prevents overshoot. A negative maxDelta moves away from
// it.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends; t = 0.25 gives 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The tiny floor keeps the strict
    // comparison true for two zeros.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float v) { return (int)std::nearbyint(v); }

} // namespace Mathf

namespace VecMath {

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when maxDistance is negative: it prevents a division by zero.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }
float Magnitude(Vector3 v) { return glm::length(v); }

Vector3 Normalized(Vector3 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector3(0);
}

Vector2 Normalized(Vector2 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector2(0);
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

float Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float c = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

// The sign of the 2D cross product makes counterclockwise positive: (1, 0) to (0, 1) is +90.
// Exactly opposite vectors give +180, because Sign(0) is 1.
float SignedAngle(Vector2 from, Vector2 to) {
    float a = Angle(from, to);
    float s = Mathf::Sign(from.x * to.y - from.y * to.x);
    return a * s;
}

Quaternion Euler(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    // The rightmost factor applies first, so z turns first, then x, then y.
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a tiny negative number can round up to exactly 360
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vector3 ToEuler(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rotation matrix of q; with R = Ry * Rx * Rz the element m21 (row 1, col 2) = -sin(x).
    glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    float sx = -m[2][1];
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x, y, z;
    // Near x = ±90 degrees cos(x) approaches zero, and with it both arguments of each atan2 below,
    // so y and z can no longer be told apart.
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // gimbal lock: put everything into y
        x = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // Euler(90, 30, 10) reads back as about (90, 20, 0), which is the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Normalized(axis));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter way.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}

float QuatAngle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart read as 0, and RotateTowards then returns its
    // target instead of dividing by that angle.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = QuatAngle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion LookRotation2D(Vector2 dir) {
    return Euler(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
}

} // namespace VecMath
} // namespace eng
