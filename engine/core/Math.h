#pragma once
// Math types of the engine: vectors, quaternions and matrices are GLM's; colours,
// rectangles and bounds are ours. Angles in degrees unless a name says otherwise.
// Euler angles follow one convention everywhere: rotation = Ry * Rx * Rz (z applied
// first), read back in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Colour with float channels, usually 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Component-wise interpolation, t clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color& o) const = default;
    float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    std::string ToString() const;
};

// 8-bit RGBA, the pixel format of every image.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32& o) const = default;
    static Color32 FromColor(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    static Rect MinMax(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
    constexpr bool operator==(const Rect& o) const = default;
};

// Axis-aligned box in world space.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& o) const;
    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& o);
    void SetMinMax(Vector3 mn, Vector3 mx) { center = (mn + mx) * 0.5f; extents = (mx - mn) * 0.5f; }
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float d) const { return origin + direction * d; }
};

// Scalar helpers in the vocabulary designers and gameplay code use.
namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// t for which Lerp(a, b, t) == v, clamped; 0 when a == b.
float InverseLerp(float a, float b, float v);
// v wrapped into [0, length).
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference between two angles, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Rounds half to even, as banker's rounding.
int RoundToInt(float v);
inline int FloorToInt(float v) { return (int)std::floor(v); }
inline int CeilToInt(float v) { return (int)std::ceil(v); }
} // namespace Mathf

// Vector and quaternion helpers.
namespace VecMath {
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
float Magnitude(Vector3 v);
Vector3 Normalized(Vector3 v);   // zero stays zero
Vector2 Normalized(Vector2 v);
// Unsigned angle in degrees between two vectors (0 when either is zero).
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector2 from, Vector2 to);

Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
// Euler angles of q, each in [0, 360).
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion LookRotation2D(Vector2 dir);  // rotation about z that turns +x onto dir
float QuatAngle(const Quaternion& a, const Quaternion& b);
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
} // namespace VecMath

} // namespace eng
