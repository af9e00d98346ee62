/*
 * Implements stateless helpers; the only value changed for a caller is the velocity passed to
 * SpringDampen. All spring functions turn frame time into whole milliseconds through SpringSteps:
 * the dampers then use a closed form, while the scalar lerp iterates and the vector and quaternion
 * forms reuse its 0..1 factor. Pixel snapping converts to pixels, rounds and converts back. The
 * world-space rectangle distance projects its corners and passes them to the screen-space version.
 */
#include "game/core/VeskMath.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <limits>

using namespace eng;

namespace {

// Milliseconds of one spring step: the time is clamped to 0..1 s.
int SpringSteps(float deltaTime) {
    // Written as a negated comparison so that NaN also yields no steps.
    if (!(deltaTime > 0)) return 0;
    // 0.0166 s gives 17 steps; a frame shorter than half a millisecond gives 0 and moves nothing.
    return Mathf::RoundToInt(std::min(deltaTime, 1.0f) * 1000.0f);
}

// Travel factor and damping of a spring step. f^n runs as n whole steps; the
// travel is the sum of the geometric series, written as an integral so that it
// stays smooth: (f^n - 1) / ln f, which tends to n as f approaches 1.
void SpringFactors(float strength, float deltaTime, float& travel, float& damping) {
    const int n = SpringSteps(deltaTime);
    const double f = 1.0 - strength * 0.001;
    // Tested before the strength, so that an empty step keeps the velocity even at strength 1000
    // or more.
    if (n == 0) {
        travel = 0;
        damping = 1;
        return;
    }
    if (f <= 0) {  // the whole velocity is gone after the first millisecond
        travel = 0;
        damping = 0;
        return;
    }
    const double total = std::pow(f, n);
    const double lnF = std::log(f);
    // At strength 0 the logarithm is 0 and the quotient would be 0/0, so the limit n is used.
    // Strength 9 over 16 ms gives f = 0.991, total of about 0.865 and series of about 14.9.
    const double series = std::fabs(lnF) < 1e-12 ? n : (total - 1.0) / lnF;
    travel = (float)(series * 0.06);
    damping = (float)total;
}

std::string Hex(uint32_t v, int digits) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string s((size_t)digits, '0');
    // Fills from the right, one nibble per digit; unused places stay '0' and higher bits are
    // dropped.
    for (int i = digits - 1; i >= 0; --i, v >>= 4) s[(size_t)i] = kDigits[v & 0xF];
    return s;
}

} // namespace

float VeskMath::Lerp(float from, float to, float factor) { return to * factor + (1.0f - factor) * from; }

int VeskMath::ClampIndex(int val, int max) {
    if (val < 0) return 0;
    if (val < max) return val;
    return max - 1;
}

int VeskMath::RepeatIndex(int val, int max) {
    if (max <= 0) return 0;
    // modulo instead of repeated steps: a far-off value must not loop for long
    int r = val % max;
    // The remainder takes the sign of val: -1 % 5 is -1, which becomes 4.
    if (r < 0) r += max;
    return r;
}

float VeskMath::WrapAngle(float angle) {
    // fmod would turn an infinity into NaN.
    if (!std::isfinite(angle)) return angle;
    float a = std::fmod(angle, 360.0f);
    // fmod leaves a value strictly between -360 and 360, so one correction is enough: 550 becomes
    // 190, then -170.
    if (a > 180.0f) a -= 360.0f;
    else if (a < -180.0f) a += 360.0f;
    return a;
}

// Negative values wrap upward: -0.25 gives 0.75.
float VeskMath::Wrap01(float val) { return val - std::floor(val); }

int VeskMath::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'E') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'e') return ch - 'a' + 10;
    // 'F' and 'f' are also answered here, so a result of 15 does not tell a valid digit from an
    // invalid character.
    return 15;
}

char VeskMath::DecimalToHexChar(int num) {
    if (num > 15) return 'F';
    if (num >= 10) return (char)('A' + num - 10);
    if (num < 0) return '0';
    return (char)('0' + num);
}

// The cast to unsigned makes negatives print as two's complement: -1 gives "FF", and 300 (0x12C)
// gives "2C".
std::string VeskMath::DecimalToHex8(int num) { return Hex((uint32_t)num & 0xFFu, 2); }
std::string VeskMath::DecimalToHex24(int num) { return Hex((uint32_t)num & 0xFFFFFFu, 6); }
std::string VeskMath::DecimalToHex32(int num) { return Hex((uint32_t)num, 8); }

int32_t VeskMath::ColorToInt(Color c) {
    auto byte = [](float v) { return (uint32_t)Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f) & 0xFFu; };
    // Packed unsigned because red reaches the sign bit; a red byte of 128 or more makes the
    // returned int negative.
    const uint32_t packed = byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
    return (int32_t)packed;
}

Color VeskMath::IntToColor(int32_t val) { return HexToColor((uint32_t)val); }

Color VeskMath::HexToColor(uint32_t val) {
    constexpr float inv = 1.0f / 255.0f;
    return {(float)((val >> 24) & 0xFF) * inv, (float)((val >> 16) & 0xFF) * inv, (float)((val >> 8) & 0xFF) * inv,
            (float)(val & 0xFF) * inv};
}

std::string VeskMath::IntToBinary(int32_t val, int bits) {
    // Keeps the shift below at 31 or less; shifting a 32-bit value by 32 or more is undefined.
    bits = std::clamp(bits, 0, 32);
    const uint32_t v = (uint32_t)val;
    std::string s;
    for (int i = bits; i > 0; --i) {
        // The empty check prevents a leading blank when bits is exactly 8, 16 or 24.
        if ((i == 24 || i == 16 || i == 8) && !s.empty()) s += ' ';
        s += (v >> (i - 1)) & 1u ? '1' : '0';
    }
    return s;
}

Rect VeskMath::ConvertToTexCoords(Rect rect, int width, int height) {
    if (width == 0 || height == 0) return rect;
    const float w = (float)width, h = (float)height;
    // Flipping v swaps the roles of the edges, so yMax supplies the new minimum: pixels 10..30 of
    // a height of 100 become 0.7..0.9.
    return Rect::MinMax(rect.xMin() / w, 1.0f - rect.yMax() / h, rect.xMax() / w, 1.0f - rect.yMin() / h);
}

Rect VeskMath::ConvertToPixels(Rect rect, int width, int height, bool round) {
    const float w = (float)width, h = (float)height;
    float xMin = rect.xMin() * w, xMax = rect.xMax() * w;
    float yMin = (1.0f - rect.yMax()) * h, yMax = (1.0f - rect.yMin()) * h;
    if (round) {
        xMin = (float)Mathf::RoundToInt(xMin);
        xMax = (float)Mathf::RoundToInt(xMax);
        yMin = (float)Mathf::RoundToInt(yMin);
        yMax = (float)Mathf::RoundToInt(yMax);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

Rect VeskMath::MakePixelPerfect(Rect rect) {
    // Edges are rounded rather than the size, so rectangles sharing an edge still meet, but the
    // width may change: 0.4..1.6 becomes 0..2.
    return Rect::MinMax((float)Mathf::RoundToInt(rect.xMin()), (float)Mathf::RoundToInt(rect.yMin()),
                        (float)Mathf::RoundToInt(rect.xMax()), (float)Mathf::RoundToInt(rect.yMax()));
}

Rect VeskMath::MakePixelPerfect(Rect rect, int width, int height) {
    return ConvertToTexCoords(MakePixelPerfect(ConvertToPixels(rect, width, height, true)), width, height);
}

Vector2 VeskMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
    Vector2 offset(0, 0);
    for (int i = 0; i < 2; ++i) {
        const float content = maxRect[i] - minRect[i];
        const float area = maxArea[i] - minArea[i];
        // An oversized rectangle may slide as long as it still covers the area. For 2..12 in 0..4
        // the difference is 6, the area becomes -6..10 and the offset is -2, giving 0..10. The
        // area corners are by-value copies, so the caller's stay unchanged.
        if (content > area) {
            const float diff = content - area;
            minArea[i] -= diff;
            maxArea[i] += diff;
        }
        if (minRect[i] < minArea[i]) offset[i] += minArea[i] - minRect[i];
        if (maxRect[i] > maxArea[i]) offset[i] -= maxRect[i] - maxArea[i];
    }
    return offset;
}

Vector2 VeskMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    float travel, damping;
    SpringFactors(strength, deltaTime, travel, damping);
    // The travel uses the velocity from before damping, so this must precede the next line.
    const Vector2 moved = velocity * travel;
    velocity *= damping;
    return moved;
}

Vector3 VeskMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    float travel, damping;
    SpringFactors(strength, deltaTime, travel, damping);
    const Vector3 moved = velocity * travel;
    velocity *= damping;
    return moved;
}

float VeskMath::SpringLerp(float strength, float deltaTime) { return SpringLerp(0.0f, 1.0f, strength, deltaTime); }

float VeskMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    const int n = SpringSteps(deltaTime);
    const float k = Mathf::Clamp01(strength * 0.001f);
    // Each millisecond closes the share k of the remaining gap: at strength 500, two steps from 0
    // to 1 give 0.5, then 0.75. The clamped time limits this to 1000 rounds.
    for (int i = 0; i < n; ++i) from = Mathf::Lerp(from, to, k);
    return from;
}

Vector2 VeskMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
    // One shared factor moves both components by the same share of their way.
    return VecMath::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 VeskMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return VecMath::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Quaternion VeskMath::SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime) {
    return VecMath::Slerp(from, to, SpringLerp(strength, deltaTime));
}

float VeskMath::RotateTowards(float from, float to, float maxAngle) {
    // From 350 to 10 the difference -340 wraps to 20. The result is not wrapped again, so it can
    // be 370.
    float d = WrapAngle(to - from);
    if (std::fabs(d) > maxAngle) d = maxAngle * (d > 0 ? 1.0f : -1.0f);
    return from + d;
}

float VeskMath::DistancePointToLineSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of zero length would divide by zero below.
    if (len2 <= 0) return glm::length(point - a);
    // The clamp makes points beyond an end measure to that end: for (0,0)..(10,0) and point
    // (13,4), t is 1.3, cut to 1, and the distance is 5.
    const float t = Mathf::Clamp01(glm::dot(point - a, ab) / len2);
    return glm::length(point - (a + ab * t));
}

float VeskMath::DistanceToRectangle(const std::array<Vector2, 4>& screenPoints, Vector2 pos) {
    bool inside = false;
    // j trails i by one corner and starts at the last, which includes the closing edge.
    for (size_t i = 0, j = 3; i < 4; j = i++) {
        const Vector2 a = screenPoints[i], b = screenPoints[j];
        // Only edges with ends on different sides of pos.y count, so horizontal ones are skipped
        // and the division below never has a zero height.
        if ((a.y > pos.y) != (b.y > pos.y)) {
            const float crossX = (b.x - a.x) * (pos.y - a.y) / (b.y - a.y) + a.x;
            if (pos.x < crossX) inside = !inside;
        }
    }
    if (inside) return 0;
    // Negative means no edge has been measured yet.
    float best = -1;
    for (size_t i = 0; i < 4; ++i) {
        const float d = DistancePointToLineSegment(pos, screenPoints[i], screenPoints[(i + 1) % 4]);
        if (best < 0 || d < best) best = d;
    }
    return best;
}

float VeskMath::DistanceToRectangle(const std::array<Vector3, 4>& worldPoints, Vector2 pos, const Camera* camera) {
    if (!camera) return std::numeric_limits<float>::max();
    std::array<Vector2, 4> screenPoints;
    for (size_t i = 0; i < 4; ++i) {
        const Vector3 p = camera->WorldToScreenPoint(worldPoints[i]);
        screenPoints[i] = Vector2(p.x, p.y);
    }
    return DistanceToRectangle(screenPoints, pos);
}

int VeskMath::AdjustByDPI(float height) {
    float dpi = Screen::Dpi();
    // Without a reported dpi, phones are assumed to have 160 and other platforms 96.
    if (dpi <= 0) {
        const RuntimePlatform p = Device::Platform();
        dpi = p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer ? 160.0f : 96.0f;
    }
    int size = Mathf::RoundToInt(96.0f / dpi * height);
    // Odd sizes go up: height 20 at 144 dpi gives 13.3, rounded to 13, then 14.
    if (size % 2 != 0) ++size;
    return size;
}

Vector3 VeskMath::WorldToLocalPoint(Vector3 worldPos, const Camera* worldCam, const Camera* uiCam,
                                    const Transform* relativeTo) {
    if (!worldCam || !uiCam) return worldPos;
    const Vector3 p = uiCam->ViewportToWorldPoint(worldCam->WorldToViewportPoint(worldPos));
    // The parent's space is used because the result is meant as a local position of relativeTo.
    if (relativeTo)
        if (const Transform* parent = relativeTo->GetParent()) return parent->InverseTransformPoint(p);
    return p;
}

void VeskMath::OverlayPosition(Transform* trans, Vector3 worldPos, const Camera* worldCam, const Camera* myCam) {
    if (!trans || !worldCam || !myCam) return;
    const Vector3 p = myCam->ViewportToWorldPoint(worldCam->WorldToViewportPoint(worldPos));
    const Transform* parent = trans->GetParent();
    trans->SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Vector2 VeskMath::GetPivotOffset(VeskPivot pivot) {
    const int i = (int)pivot;
    // Casts can produce values outside the enum; they are treated as the centre.
    if (i < 0 || i > 8) return {0.5f, 0.5f};
    const int column = i % 3, row = i / 3;
    // Right is 5, so column 2 and row 1 give (1, 0.5).
    return {column * 0.5f, 1.0f - row * 0.5f};
}

VeskPivot VeskMath::GetPivot(Vector2 offset) {
    // Exact comparison works for offsets from GetPivotOffset, as 0, 0.5 and 1 are exact floats;
    // 0.01 already counts as the middle.
    const int column = offset.x == 0.0f ? 0 : offset.x == 1.0f ? 2 : 1;
    const int row = offset.y == 1.0f ? 0 : offset.y == 0.0f ? 2 : 1;
    // Relies on the enum running row by row: (1, 0) gives column 2 and row 2, so 8, BottomRight.
    return (VeskPivot)(row * 3 + column);
}

ENG_REGISTER(VeskPivot) {
    eng::RegisterEnum<VeskPivot>("VeskPivot", {{"TopLeft", 0}, {"Top", 1}, {"TopRight", 2}, {"Left", 3}, {"Center", 4},
                                               {"Right", 5}, {"BottomLeft", 6}, {"Bottom", 7}, {"BottomRight", 8}});
}
