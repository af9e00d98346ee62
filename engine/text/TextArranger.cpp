/*
 * Measures text in two stages. Prepare() settles faces and glyph indices, which do not depend on
 * the scale, so one PreparedText can be arranged at many sizes. Arrange() computes advances,
 * breaks lines greedily and then stacks the baselines downwards. FitSize() repeats Arrange() at
 * trial sizes to find one that fits the rectangle.
 */
#include "engine/text/TextArranger.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/TextChars.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kEpsilon = 0.01f;  // pixels of slack in fit tests, against float noise
constexpr int kTabSpaces = 4;

// Width is tested as well as height, so with wrapping on, a single character wider than the
// rectangle still counts as not fitting.
bool Fits(const Arrangement& a, float widthPx, float heightPx) {
    return a.width <= widthPx + kEpsilon && a.height <= heightPx + kEpsilon;
}

} // namespace

PreparedText TextArranger::Prepare(const TextSettings& s, FontLibrary& fonts) {
    PreparedText p;
    p.parsed = RichText::Parse(s.text, s.richText, s.fontSize, s.Bold(), s.Italic());
    const size_t n = p.parsed.chars.size();
    p.faces.resize(n);
    p.glyphs.assign(n, 0);
    p.spaces.assign(n, 0);
    FontFace primary[4];
    // Indexed by style bits, 1 for bold and 2 for italic, the same encoding as is built per
    // character below.
    for (int style = 0; style < 4; ++style) primary[style] = fonts.GetFace(s.fontKey, style & 1, style & 2);
    // ok stays false, though the per-character vectors already have their full length.
    if (!primary[0]) return p;
    for (size_t i = 0; i < n; ++i) {
        const StyledChar& c = p.parsed.chars[i];
        const int style = (c.bold ? 1 : 0) | (c.italic ? 2 : 0);
        if (c.codepoint == U'\n' || TextChars::IsZeroWidth(c.codepoint)) {
            // These draw nothing but still need a face, because Arrange reads line metrics from
            // every character of a line.
            p.faces[i] = primary[style];
            continue;
        }
        p.faces[i] = primary[style].font->HasGlyph(c.codepoint)
                         ? primary[style]
                         : fonts.FaceForCharacter(s.fontKey, c.bold, c.italic, c.codepoint);
        // A tab keeps glyph 0, which also excludes it from kerning; its width comes from the space
        // glyph stored here.
        if (c.codepoint == U'\t') p.spaces[i] = p.faces[i].font->GlyphIndex(U' ');
        else p.glyphs[i] = p.faces[i].font->GlyphIndex(c.codepoint);
    }
    p.ok = true;
    return p;
}

Arrangement TextArranger::Arrange(const PreparedText& p, float scale, float pixelsPerPoint, float maxWidth,
                                 float lineSpacing, GlyphCache& cache) {
    const auto& chars = p.parsed.chars;
    const int n = (int)chars.size();
    Arrangement a;
    a.placed.resize((size_t)n);

    // Advances are worked out up front, as wrapping can visit a character twice. A size of 20 at
    // scale 0.5 and 2 pixels per point gives 20 pixels.
    for (int i = 0; i < n; ++i) {
        PlacedChar& pl = a.placed[(size_t)i];
        pl.pixelSize = chars[(size_t)i].size * scale * pixelsPerPoint;
        const char32_t cp = chars[(size_t)i].codepoint;
        if (cp == U'\n' || TextChars::IsZeroWidth(cp)) pl.advance = 0;
        else if (cp == U'\t') pl.advance = kTabSpaces * cache.Advance(p.faces[(size_t)i], pl.pixelSize, p.spaces[(size_t)i]);
        else pl.advance = cache.Advance(p.faces[(size_t)i], pl.pixelSize, p.glyphs[(size_t)i]);
    }

    // Finishes the line [first, endExclusive). Spaces and the newline are skipped for the width,
    // but a space inside the line still counts through the x of what follows it.
    auto closeLine = [&](int first, int endExclusive) {
        ArrangedLine line;
        line.first = first;
        line.count = endExclusive - first;
        for (int i = first; i < endExclusive; ++i) {
            const PlacedChar& pl = a.placed[(size_t)i];
            if (!TextChars::IsBreakingSpace(chars[(size_t)i].codepoint) && chars[(size_t)i].codepoint != U'\n')
                line.width = std::max(line.width, pl.x + pl.advance);
        }
        // An empty line takes the metrics of the character before it (the "\n" that opened it).
        const int from = line.count > 0 ? first : std::max(0, first - 1);
        // For "a\n" the last line has first 2 and count 0, so the range becomes 1 to 2 and the
        // newline supplies the height.
        const int to = line.count > 0 ? endExclusive : std::min(n, from + 1);
        for (int i = from; i < to; ++i) {
            const FontLineMetrics m = cache.LineMetrics(*p.faces[(size_t)i].font, a.placed[(size_t)i].pixelSize);
            line.ascender = std::max(line.ascender, m.ascender);
            line.descender = std::max(line.descender, m.descender);
            line.gap = std::max(line.gap, m.lineHeight - m.ascender - m.descender);
        }
        // Must run before the push, while the size of a.lines is still this line's index.
        for (int i = first; i < endExclusive; ++i) a.placed[(size_t)i].line = (int)a.lines.size();
        a.lines.push_back(line);
    };

    int lineStart = 0;
    float pen = 0;
    int lastBreak = -1;
    int prev = -1;  // previous character on the line, for kerning
    for (int i = 0; i < n;) {
        const char32_t cp = chars[(size_t)i].codepoint;
        PlacedChar& pl = a.placed[(size_t)i];
        if (cp == U'\n') {
            pl.x = pen;
            // The newline belongs to the line it ends, hence i + 1.
            closeLine(lineStart, i + 1);
            lineStart = i + 1;
            pen = 0;
            lastBreak = -1;
            prev = -1;
            ++i;
            continue;
        }
        float kern = 0;
        // Kerning applies between two real glyphs of the same font, synthetic style and pixel
        // size. prev is -1 at a line start, so the first character is not shifted.
        if (prev >= 0 && p.glyphs[(size_t)prev] && p.glyphs[(size_t)i] &&
            p.faces[(size_t)prev].font == p.faces[(size_t)i].font &&
            p.faces[(size_t)prev].synthetic == p.faces[(size_t)i].synthetic &&
            a.placed[(size_t)prev].pixelSize == pl.pixelSize)
            kern = cache.Kerning(p.faces[(size_t)i], pl.pixelSize, p.glyphs[(size_t)prev], p.glyphs[(size_t)i]);

        // Recorded before the overflow test, so a break right in front of the current character
        // can be used at once.
        if (i > lineStart && TextChars::CanBreakBetween(chars[(size_t)i - 1].codepoint, cp)) lastBreak = i;
        // Spaces may run past the edge and stay on the line, so they do not cause a wrap.
        const bool hangs = TextChars::IsBreakingSpace(cp) || TextChars::IsZeroWidth(cp);
        // Requiring i > lineStart leaves at least one character on each line, so the loop advances
        // even when maxWidth is narrower than a glyph.
        if (!hangs && i > lineStart && pen + kern + pl.advance > maxWidth + kEpsilon) {
            // With advances of 10 and maxWidth 45, "ab cdef" overflows at d; if a break is allowed
            // after the space, c starts the new line and i steps back from 4 to 3. Without a break
            // point the word is split at i.
            const int breakAt = lastBreak > lineStart ? lastBreak : i;
            closeLine(lineStart, breakAt);
            lineStart = breakAt;
            pen = 0;
            lastBreak = -1;
            prev = -1;
            i = breakAt;  // lay the carried-over characters out again on the new line
            continue;
        }
        pl.x = pen + kern;
        pen = pl.x + pl.advance;
        // Zero-width characters are passed over, so the letters on either side of one can still
        // kern.
        if (!TextChars::IsZeroWidth(cp)) prev = i;
        ++i;
    }
    // The last line; after a final "\n" it is an empty line.
    if (n > 0) closeLine(lineStart, n);

    float y = 0;
    for (size_t l = 0; l < a.lines.size(); ++l) {
        ArrangedLine& line = a.lines[l];
        if (l == 0) {
            y = -line.ascender;
        } else {
            const ArrangedLine& above = a.lines[l - 1];
            // The larger of the two gaps is used, not their sum. Descender 4, gap 2 and ascender
            // 16 at spacing 1.5 move the baseline down 33; the first line is not affected by
            // lineSpacing.
            y -= (above.descender + std::max(above.gap, line.gap) + line.ascender) * lineSpacing;
        }
        line.baseline = y;
        a.width = std::max(a.width, line.width);
    }
    // Baselines are negative: one line with ascender 16 and descender 4 has its baseline at -16
    // and height 20.
    if (!a.lines.empty()) a.height = -(a.lines.back().baseline - a.lines.back().descender);
    return a;
}

float TextArranger::FitSize(const PreparedText& p, const TextSettings& s, GlyphCache& cache) {
    const float ppu = s.pixelsPerUnit * s.rasterScale;
    const float widthPx = s.size.x * ppu, heightPx = s.size.y * ppu;
    const float maxWidth = s.horizontalOverflow == HorizontalOverflow::Wrap ? widthPx : Unbounded;
    auto fits = [&](float size) {
        // Scaling relative to fontSize keeps tagged sizes in proportion: at fontSize 20, trying 10
        // measures a <size=40> run at 20.
        return Fits(Arrange(p, size / s.fontSize, s.rasterScale, maxWidth, s.lineSpacing, cache), widthPx, heightPx);
    };
    // Tries whole sizes: 10.5 to 20.7 searches 11 to 20. A range such as 10.2 to 10.8 holds none,
    // and minSize is returned untested.
    int lo = (int)std::ceil(s.minSize), hi = (int)std::floor(s.maxSize);
    if (lo > hi) return s.minSize;
    // The smallest size is returned even though it overflows. Past this point lo is a size that
    // fits, which the bisection preserves.
    if (!fits((float)lo)) return (float)lo;
    // Larger sizes never fit better, so the largest fitting size is found by bisection.
    while (lo < hi) {
        // Rounds up so that lo = mid makes progress: for 11 and 12, rounding down would try 11
        // forever.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits((float)mid)) lo = mid;
        else hi = mid - 1;
    }
    return (float)lo;
}

} // namespace eng
