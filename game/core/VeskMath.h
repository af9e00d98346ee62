#pragma once
// VeskMath: index and angle wrapping, hexadecimal and colour conversions,
// frame-rate independent spring damping, rectangle and distance helpers and
// pivot conversions. Angles are in degrees. Rectangles in texture space run
// 0..1 with v counting from the bottom; pixel rectangles count from the top.
// Rounding to the nearest integer takes halves to even.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>

namespace eng {
class Camera;
class Transform;
} // namespace eng

// Nine anchor points of a rectangle, rows from the top.
enum class VeskPivot : int32_t { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class VeskMath {
public:
    // to * factor + (1 - factor) * from, not clamped.
    static float Lerp(float from, float to, float factor);

    // 0 for val < 0, val for val < max, otherwise max - 1 (so -1 when max <= 0: no valid index).
    static int ClampIndex(int val, int max);
    // val wrapped into 0..max-1; 0 when max <= 0.
    static int RepeatIndex(int val, int max);
    // Into -180..180 (180 and -180 stay as they are); infinities and NaN come back unchanged.
    static float WrapAngle(float angle);
    // val minus its floor: 0 <= result < 1.
    static float Wrap01(float val);

    // '0'..'9' give 0..9, 'A'..'E' / 'a'..'e' give 10..14, any other character gives 15.
    static int HexToDecimal(char ch);
    // 0..9 give '0'..'9', 10..15 'A'..'F', above 15 'F', below 0 '0'.
    static char DecimalToHexChar(int num);
    // Upper-case hexadecimal of the low 8, 24 or 32 bits with exactly 2, 6 or 8 digits.
    static std::string DecimalToHex8(int num);
    static std::string DecimalToHex24(int num);
    static std::string DecimalToHex32(int num);

    // Packed colour: r in the top byte, then g, b, a. Channels are clamped to 0..1
    // and rounded to the nearest of 0..255.
    static int32_t ColorToInt(eng::Color c);
    // Each byte / 255, the top byte to r.
    static eng::Color IntToColor(int32_t val);
    static eng::Color HexToColor(uint32_t val);
    // The lowest `bits` bits (0..32) as '1'/'0', highest first, a blank between the
    // groups that start 24, 16 and 8 bits from the end: IntToBinary(5, 10) is "00 00000101".
    static std::string IntToBinary(int32_t val, int bits);

    // Pixel rectangle -> texture coordinates (0..1, v flipped); unchanged when width or height is 0.
    static eng::Rect ConvertToTexCoords(eng::Rect rect, int width, int height);
    // Texture coordinates -> pixel rectangle, each edge rounded when `round`.
    static eng::Rect ConvertToPixels(eng::Rect rect, int width, int height, bool round);
    // Each edge rounded to the nearest integer.
    static eng::Rect MakePixelPerfect(eng::Rect rect);
    // Texture coordinates snapped to whole pixels of a width x height texture.
    static eng::Rect MakePixelPerfect(eng::Rect rect, int width, int height);
    // The offset that moves the rectangle minRect..maxRect into the area minArea..maxArea
    // (an axis where the rectangle is larger than the area widens the area by the difference).
    static eng::Vector2 ConstrainRect(eng::Vector2 minRect, eng::Vector2 maxRect, eng::Vector2 minArea, eng::Vector2 maxArea);

    // Spring damping counted in whole milliseconds of deltaTime (clamped to 0..1 s):
    // returns the travel of this step and damps velocity in place. strength is per
    // millisecond in thousandths (0 keeps the velocity, 1000 and above stops at once).
    static eng::Vector2 SpringDampen(eng::Vector2& velocity, float strength, float deltaTime);
    static eng::Vector3 SpringDampen(eng::Vector3& velocity, float strength, float deltaTime);
    // The interpolation factor of a spring step (0..1), and the same applied to values.
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static eng::Vector2 SpringLerp(eng::Vector2 from, eng::Vector2 to, float strength, float deltaTime);
    static eng::Vector3 SpringLerp(eng::Vector3 from, eng::Vector3 to, float strength, float deltaTime);
    static eng::Quaternion SpringLerp(eng::Quaternion from, eng::Quaternion to, float strength, float deltaTime);

    // from turned toward to by at most maxAngle degrees, the short way round.
    static float RotateTowards(float from, float to, float maxAngle);
    // Distance from point to the segment a..b (to a when a == b).
    static float DistancePointToLineSegment(eng::Vector2 point, eng::Vector2 a, eng::Vector2 b);
    // 0 inside the quadrilateral of the four corners (even-odd rule), else the distance to its nearest edge.
    static float DistanceToRectangle(const std::array<eng::Vector2, 4>& screenPoints, eng::Vector2 pos);
    // The same for four world corners seen by the camera; pos in screen pixels. The
    // largest float without a camera (nothing is near).
    static float DistanceToRectangle(const std::array<eng::Vector3, 4>& worldPoints, eng::Vector2 pos,
                                     const eng::Camera* camera);

    // A pixel size for text of `height` at 96 dpi scaled to the screen's dpi, made even.
    static int AdjustByDPI(float height);

    // The point under worldPos in worldCam's view, placed at the same viewport point
    // (and distance) in uiCam's world; in the space of relativeTo's parent when both
    // exist, else in world space. worldPos unchanged when a camera is missing.
    static eng::Vector3 WorldToLocalPoint(eng::Vector3 worldPos, const eng::Camera* worldCam, const eng::Camera* uiCam,
                                          const eng::Transform* relativeTo);
    // Puts trans (local position, in its parent's space) over worldPos as worldCam
    // sees it, in myCam's view. Nothing when trans or a camera is missing.
    static void OverlayPosition(eng::Transform* trans, eng::Vector3 worldPos, const eng::Camera* worldCam,
                                const eng::Camera* myCam);

    // x: 0 left, 0.5 middle, 1 right; y: 1 top, 0.5 middle, 0 bottom.
    static eng::Vector2 GetPivotOffset(VeskPivot pivot);
    // The inverse: x 0 is the left column, 1 the right, anything else the middle; y likewise.
    static VeskPivot GetPivot(eng::Vector2 offset);
};
