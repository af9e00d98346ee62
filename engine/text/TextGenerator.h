#pragma once
// Lays out text: rich-text tags, font fallback per character, line breaks
// (at spaces, between CJK characters with the no-break rules, at "\n", and
// inside a word only when the word alone is wider than the line), alignment,
// overflow and best-fit sizing. Units and coordinate space: TextSettings.
//
// Line metrics come from the fonts a line uses: a line is as tall as its
// tallest font (ascender above the baseline, descender below); the distance
// between two baselines is (descender of the upper line + line gap + ascender
// of the lower line) * lineSpacing. A text's height runs from the first line's
// ascender to the last line's descender; a text ending in "\n" ends with an
// empty line. Trailing spaces do not count toward a line's width.
//
// Generate rasterises the glyphs it draws into the cache's atlas (which may
// grow; see GlyphCache). The measuring calls only read metrics.

#include "engine/core/Math.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"

namespace eng {

class FontLibrary;

class TextGenerator {
public:
    // The full layout with quads and atlas UVs.
    static TextLayout Generate(const TextSettings& settings, FontLibrary& fonts, GlyphCache& glyphs);

    // Size (local units) the text takes at settings.fontSize with lines broken
    // only at "\n": the widest line, and the height of all lines.
    static Vector2 PreferredSize(const TextSettings& settings, FontLibrary& fonts, GlyphCache& glyphs);
    // The same with lines wrapped to width (local units).
    static Vector2 PreferredSize(const TextSettings& settings, float width, FontLibrary& fonts, GlyphCache& glyphs);

    // The point size best fit would choose for the settings' rectangle and range
    // (whether or not autoSize is on).
    static float BestFitSize(const TextSettings& settings, FontLibrary& fonts, GlyphCache& glyphs);
};

} // namespace eng
