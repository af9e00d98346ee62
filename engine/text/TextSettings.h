#pragma once
// What to lay out and how: the input of TextGenerator.
//
// Units: sizes (fontSize, <size> tags, auto-size range) are in points; one
// point is one unit of the text's local space times pixelsPerUnit (on the
// canvas both are 1: points are canvas pixels). The layout rectangle is
// `size` in local units with its `pivot` at the local origin, so it spans
// x from -pivot.x * size.x to (1 - pivot.x) * size.x and y likewise, y up.
// Glyphs are rasterised at fontSize * rasterScale pixels: raise rasterScale
// when the text is drawn larger than its points (a scaled canvas, a zoomed
// camera) to keep it sharp; the geometry does not change with it (apart from hinting).

#include "engine/core/Math.h"

#include <string>

namespace eng {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Upper, Middle, Lower };

inline HorizontalAlignment HorizontalOf(TextAlignment a) { return (HorizontalAlignment)((int)a % 3); }
inline VerticalAlignment VerticalOf(TextAlignment a) { return (VerticalAlignment)((int)a / 3); }
inline TextAlignment MakeAlignment(VerticalAlignment v, HorizontalAlignment h) {
    return (TextAlignment)((int)v * 3 + (int)h);
}

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// Wrap: lines break to fit the width (wrapping on). Overflow: lines break only
// at "\n" and may run past the rectangle. Truncate: as Overflow, but characters
// outside the rectangle are not drawn.
enum class HorizontalOverflow { Wrap, Overflow, Truncate };
// Overflow: lines below the rectangle are drawn. Truncate: only whole lines
// that fit in the rectangle's height are drawn.
enum class VerticalOverflow { Overflow, Truncate };

struct TextSettings {
    std::string text;                 // UTF-8; "\n" breaks lines
    std::string fontKey;              // key of the fonts setting; empty: its default font
    float fontSize = 24;              // points
    FontStyle style = FontStyle::Normal;
    Color32 color{255, 255, 255, 255};
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;            // multiplies the distance between baselines
    Vector2 size{100, 100};           // layout rectangle, local units
    Vector2 pivot{0.5f, 0.5f};        // where the local origin lies in the rectangle, 0..1
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool richText = true;
    // Best fit: the largest whole point size in [minSize, maxSize] at which the
    // text fits the rectangle (minSize when none does); fontSize is then ignored.
    bool autoSize = false;
    float minSize = 10;
    float maxSize = 40;
    float pixelsPerUnit = 1;          // points per local unit
    float rasterScale = 1;            // atlas pixels per point

    bool Bold() const { return ((int)style & 1) != 0; }
    bool Italic() const { return ((int)style & 2) != 0; }
    // The layout rectangle in local space.
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

} // namespace eng
