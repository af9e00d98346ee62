#pragma once
// The measuring half of text layout, used by TextGenerator: styled characters
// with the face and glyph each is drawn with, then advances, line breaks and
// line metrics at a size. Reads metrics only; rasterises nothing. All
// distances are in atlas pixels, y up, with the text's top at y = 0.

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace eng {

struct PreparedText {
    ParsedText parsed;
    std::vector<FontFace> faces;    // per character
    std::vector<uint32_t> glyphs;   // per character; 0 for "\n", tabs and controls
    std::vector<uint32_t> spaces;   // glyph of ' ' in a tab's face
    bool ok = false;                // false when no font could be opened
};

struct PlacedChar {
    float x = 0;        // pen position from the line's start
    float advance = 0;
    float pixelSize = 0;
    int line = 0;
};

struct ArrangedLine {
    int first = 0, count = 0;  // characters, including the spaces and "\n" that end the line
    float width = 0;           // without trailing spaces
    float ascender = 0, descender = 0, gap = 0;
    float baseline = 0;        // below the text's top, so negative
};

struct Arrangement {
    std::vector<PlacedChar> placed;  // per character
    std::vector<ArrangedLine> lines;
    float width = 0;   // widest line
    float height = 0;  // first ascender to last descender
};

class TextArranger {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    // Parses the tags and picks each character's face (with fallback) and glyph.
    static PreparedText Prepare(const TextSettings& settings, FontLibrary& fonts);
    // Lays the characters out in lines. scale multiplies every point size (best
    // fit); pixelsPerPoint is the raster scale; maxWidth (pixels) wraps lines,
    // Unbounded breaks only at "\n".
    static Arrangement Arrange(const PreparedText& text, float scale, float pixelsPerPoint, float maxWidth,
                               float lineSpacing, GlyphCache& glyphs);
    // The best-fit point size for the settings' rectangle and range; settings
    // must have a positive fontSize (the size the text was prepared at).
    static float FitSize(const PreparedText& text, const TextSettings& settings, GlyphCache& glyphs);
};

} // namespace eng
