/*
 * Turns text settings into a placed layout, or into a size when only measuring. Each entry point
 * first runs Sanitize, then has TextArranger prepare the text and either arrange it into lines or
 * search for a fitting size. Generate goes on to drop lines that do not fit, align the rest, fetch
 * glyphs from the cache and build quads and link rectangles. Positions are worked out in atlas
 * pixels with y up and converted to local units when stored. The UVs are valid only for the atlas
 * version recorded in the layout.
 */
#include "engine/text/TextGenerator.h"

// Measuring (tags, faces, line breaks, best fit) is TextArranger's; this file
// checks the settings and places the result: alignment, truncation, quads, links.

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextArranger.h"
#include "engine/text/TextChars.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kEpsilon = 0.01f;  // pixels of slack in fit tests, against float noise
constexpr float kUnbounded = TextArranger::Unbounded;

bool DrawsNothing(char32_t cp) { return cp == U'\n' || TextChars::IsZeroWidth(cp) || TextChars::IsBreakingSpace(cp); }

// A repaired copy of the settings. ok is false only when the font size is unusable and autoSize is
// off, the one case with no replacement value.
struct Sanitized {
    TextSettings s;
    bool ok = true;
};

// Bad numbers in settings are content errors: log and use something safe.
Sanitized Sanitize(const TextSettings& in) {
    Sanitized out{in, true};
    TextSettings& s = out.s;
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    if (!positive(s.fontSize) && !s.autoSize) {
        Log::Warning("Text font size " + std::to_string(in.fontSize) + " is not a positive number; nothing is drawn");
        out.ok = false;
    }
    if (!positive(s.pixelsPerUnit)) {
        Log::Warning("Text pixelsPerUnit " + std::to_string(in.pixelsPerUnit) + " is not positive; using 1");
        s.pixelsPerUnit = 1;
    }
    if (!positive(s.rasterScale)) {
        Log::Warning("Text rasterScale " + std::to_string(in.rasterScale) + " is not positive; using 1");
        s.rasterScale = 1;
    }
    if (!std::isfinite(s.lineSpacing) || s.lineSpacing < 0) s.lineSpacing = 1;
    if (!std::isfinite(s.size.x) || s.size.x < 0) s.size.x = 0;
    if (!std::isfinite(s.size.y) || s.size.y < 0) s.size.y = 0;
    if (!std::isfinite(s.pivot.x)) s.pivot.x = 0.5f;
    if (!std::isfinite(s.pivot.y)) s.pivot.y = 0.5f;
    // The order matters: minSize is repaired first because maxSize falls back to it, and the swap
    // needs both to be valid. A range of 40 to 10 becomes 10 to 40. fontSize must end up positive
    // even though best fit ignores it, because Generate divides by it.
    if (s.autoSize) {
        if (!positive(s.minSize)) s.minSize = 1;
        if (!positive(s.maxSize)) s.maxSize = s.minSize;
        if (s.minSize > s.maxSize) std::swap(s.minSize, s.maxSize);
        if (!positive(s.fontSize)) s.fontSize = s.maxSize;
    }
    return out;
}

float PixelsPerUnit(const TextSettings& s) { return s.pixelsPerUnit * s.rasterScale; }

// While any is false, a is only a placeholder and is dropped; merging it would stretch the box to
// the placeholder's position. The caller keeps one flag for the whole accumulation.
Rect Union(const Rect& a, const Rect& b, bool& any) {
    if (!any) {
        any = true;
        return b;
    }
    return Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                        std::max(a.yMax(), b.yMax()));
}

// A tag's alpha is multiplied by the base alpha and rounded to the nearest step: 128 and 128 give
// (16384 + 127) / 255 = 64. TextLayout::Recolor repeats this formula, so change both together or a
// recoloured layout will differ from a fresh one.
Color32 CharColor(const StyledChar& c, Color32 base) {
    if (!c.hasColor) return base;
    return {c.color.r, c.color.g, c.color.b, (uint8_t)((c.color.a * base.a + 127) / 255)};
}

Rect ScaleRect(const Rect& r, float k) { return {r.x * k, r.y * k, r.width * k, r.height * k}; }

} // namespace

TextLayout TextGenerator::Generate(const TextSettings& input, FontLibrary& fonts, GlyphCache& cache) {
    const Sanitized san = Sanitize(input);
    const TextSettings& s = san.s;
    TextLayout out;
    out.rect = s.LocalRect();
    out.fontSize = s.fontSize;
    // Set before the early returns so that a layout without characters still carries a version and
    // a zero-size box at the rectangle's upper left corner. The first Union call replaces that
    // box.
    out.atlasVersion = cache.Version();
    const Vector2 corner{out.rect.xMin(), out.rect.yMax()};
    out.textBounds = out.meshBounds = Rect(corner.x, corner.y, 0, 0);
    if (!san.ok) return out;

    const PreparedText p = TextArranger::Prepare(s, fonts);
    if (!p.ok) return out;

    // With pixelsPerUnit 2 and rasterScale 1.5 this is 3, so a rectangle 100 units wide is 300
    // pixels wide below.
    const float ppu = PixelsPerUnit(s);  // atlas pixels per local unit
    const float toLocal = 1.0f / ppu;
    const float size = s.autoSize ? TextArranger::FitSize(p, s, cache) : s.fontSize;
    // The text is prepared at fontSize, and best fit is applied as a factor so that sizes set by
    // tags keep their proportion. With fontSize 24 and a fitted size of 36 the factor is 1.5, and
    // a 12 point character becomes 18.
    const float scale = size / s.fontSize;
    out.fontSize = size;

    const Rect rectPx = ScaleRect(out.rect, ppu);
    const float maxWidth = s.horizontalOverflow == HorizontalOverflow::Wrap ? rectPx.width : kUnbounded;
    const Arrangement a = TextArranger::Arrange(p, scale, s.rasterScale, maxWidth, s.lineSpacing, cache);
    const auto& chars = p.parsed.chars;
    const int n = (int)chars.size();

    // Vertical truncation keeps the lines that fit whole.
    int keptLines = (int)a.lines.size();
    // Baselines are offsets from the top of the block and negative downwards. In a 50 pixel
    // rectangle, a baseline of -44 with descender 5 ends at depth 49 and stays; one at -68 ends at
    // 73 and stops the loop. The kept lines are therefore the first ones, and pl.line >= keptLines
    // is enough to find cut characters later.
    if (s.verticalOverflow == VerticalOverflow::Truncate) {
        keptLines = 0;
        for (const ArrangedLine& line : a.lines) {
            if (-(line.baseline - line.descender) > rectPx.height + kEpsilon) break;
            ++keptLines;
        }
    }
    // Measured to the bottom of the last kept line, so middle and lower alignment place what
    // remains after truncation, not the full text.
    const float blockHeight =
        keptLines > 0 ? -(a.lines[(size_t)keptLines - 1].baseline - a.lines[(size_t)keptLines - 1].descender) : 0;
    float top = rectPx.yMax();
    switch (VerticalOf(s.alignment)) {
    case VerticalAlignment::Upper: top = rectPx.yMax(); break;
    case VerticalAlignment::Middle: top = rectPx.center().y + blockHeight * 0.5f; break;
    case VerticalAlignment::Lower: top = rectPx.yMin() + blockHeight; break;
    }

    // Pixel-aligned line origins keep glyphs sharp when drawn 1:1.
    std::vector<float> lineX((size_t)keptLines), lineY((size_t)keptLines);
    out.lines.resize((size_t)keptLines);
    bool anyText = false;
    for (int l = 0; l < keptLines; ++l) {
        const ArrangedLine& al = a.lines[(size_t)l];
        float x = rectPx.xMin();
        switch (HorizontalOf(s.alignment)) {
        case HorizontalAlignment::Left: x = rectPx.xMin(); break;
        case HorizontalAlignment::Center: x = rectPx.center().x - al.width * 0.5f; break;
        case HorizontalAlignment::Right: x = rectPx.xMax() - al.width; break;
        }
        // Rounding is done in atlas pixels, before the conversion to local units; rounding local
        // values would miss the pixel grid whenever ppu is not 1.
        lineX[(size_t)l] = std::round(x);
        lineY[(size_t)l] = std::round(top + al.baseline);
        TextLine& line = out.lines[(size_t)l];
        line.firstCharacter = al.first;
        line.characterCount = al.count;
        line.baseline = lineY[(size_t)l] * toLocal;
        line.ascender = al.ascender * toLocal;
        line.descender = al.descender * toLocal;
        line.left = lineX[(size_t)l] * toLocal;
        line.width = al.width * toLocal;
        out.textBounds = Union(out.textBounds, line.Box(), anyText);
    }

    // Rasterise what is drawn. A cleared atlas drops glyphs fetched earlier in
    // the same pass, so fetch again until one pass runs without a clear.
    std::vector<AtlasGlyph> atlasGlyphs((size_t)n);
    std::vector<bool> drawn((size_t)n, false);
    // The second pass overwrites both arrays, so nothing from before a version change survives in
    // them. If the version changes again the loop gives up with a warning instead of repeating
    // without end.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t before = cache.Version();
        for (int i = 0; i < n; ++i) {
            const PlacedChar& pl = a.placed[(size_t)i];
            if (pl.line >= keptLines || DrawsNothing(chars[(size_t)i].codepoint)) continue;
            atlasGlyphs[(size_t)i] = cache.Glyph(p.faces[(size_t)i], pl.pixelSize, p.glyphs[(size_t)i]);
            // A blank or unpacked glyph gets no quad, but its character keeps its cell and can
            // still be hit.
            drawn[(size_t)i] = atlasGlyphs[(size_t)i].packed && !atlasGlyphs[(size_t)i].Blank();
        }
        if (cache.Version() == before) break;
        if (attempt == 1)
            Log::Warning("Text needs more glyphs than the glyph atlas holds; some characters may draw wrong");
    }
    // Read again because fetching may have changed the version since the start; the UVs computed
    // below belong to this one.
    out.atlasVersion = cache.Version();

    out.characters.resize((size_t)n);
    bool anyMesh = false;
    for (int i = 0; i < n; ++i) {
        const StyledChar& sc = chars[(size_t)i];
        const PlacedChar& pl = a.placed[(size_t)i];
        TextCharacter& c = out.characters[(size_t)i];
        // Filled in before the cut tests, so truncated characters still report their source range,
        // style and link. Those on dropped lines keep line -1 and an empty cell.
        c.codepoint = sc.codepoint;
        c.sourceIndex = sc.sourceIndex;
        c.sourceLength = sc.sourceLength;
        c.color = CharColor(sc, s.color);
        c.hasTagColor = sc.hasColor;
        c.tagColor = sc.color;
        c.pointSize = sc.size * scale;
        c.bold = sc.bold;
        c.italic = sc.italic;
        c.link = sc.link;
        c.advance = pl.advance * toLocal;
        if (pl.line >= keptLines) continue;  // cut away below the rectangle
        c.line = pl.line;
        const ArrangedLine& al = a.lines[(size_t)pl.line];
        const float x = lineX[(size_t)pl.line] + pl.x;
        const float baseline = lineY[(size_t)pl.line];
        c.origin = Vector2(x, baseline) * toLocal;
        c.cell = Rect(x * toLocal, (baseline - al.descender) * toLocal, pl.advance * toLocal,
                      (al.ascender + al.descender) * toLocal);
        c.bounds = c.cell;
        // A character is cut whole if its cell crosses either edge. With the right edge at 100
        // pixels, one at x 95 with advance 8 reaches 103 and goes. Its line index stays set, and
        // the zero cell width is what hit tests and link rectangles check.
        if (s.horizontalOverflow == HorizontalOverflow::Truncate &&
            (x < rectPx.xMin() - kEpsilon || x + pl.advance > rectPx.xMax() + kEpsilon)) {
            c.cell.width = 0;  // cut: neither drawn nor hit
            continue;
        }
        if (!drawn[(size_t)i]) continue;
        const AtlasGlyph& g = atlasGlyphs[(size_t)i];
        const float left = (x + g.left) * toLocal, right = (x + g.left + g.width) * toLocal;
        // The glyph's top is measured up from the baseline and its height down from that top:
        // baseline 100, top 12 and height 15 give a quad from 97 to 112.
        const float qtop = (baseline + g.top) * toLocal, bottom = (baseline + g.top - g.height) * toLocal;
        c.vertices = {Vector2(left, bottom), Vector2(left, qtop), Vector2(right, qtop), Vector2(right, bottom)};
        c.bounds = Rect::MinMax(left, bottom, right, qtop);
        c.uv = cache.UvRect(g);
        c.visible = true;
        // Numbered in character order, the same order in which TextMesh::FromLayout emits quads;
        // the two must stay in step.
        c.quad = out.visibleCount++;
        out.meshBounds = Union(out.meshBounds, c.bounds, anyMesh);
    }

    // Links: one rectangle per line over the cells of the link's characters.
    out.links.resize(p.parsed.links.size());
    for (size_t l = 0; l < out.links.size(); ++l) out.links[l].id = p.parsed.links[l].id;
    // Holds, for each link, the line its latest rectangle belongs to; -1 means it has none yet.
    std::vector<int> rectLine(out.links.size(), -1);
    for (int i = 0; i < n; ++i) {
        const TextCharacter& c = out.characters[(size_t)i];
        if (c.link < 0) continue;
        TextLink& link = out.links[(size_t)c.link];
        if (link.characterCount == 0) link.firstCharacter = i;
        // The count is a span, not a tally: a link on characters 3, 4 and 8 gets 6, including
        // those between that belong to another link. It is updated before the cut test, so
        // truncated characters count too.
        link.characterCount = i - link.firstCharacter + 1;
        if (c.line < 0 || c.cell.width <= 0) continue;
        bool any = rectLine[(size_t)c.link] == c.line;
        if (!any) {
            link.rects.push_back(c.cell);
            rectLine[(size_t)c.link] = c.line;
        } else {
            link.rects.back() = Union(link.rects.back(), c.cell, any);
        }
    }
    return out;
}

Vector2 TextGenerator::PreferredSize(const TextSettings& input, FontLibrary& fonts, GlyphCache& cache) {
    const Sanitized san = Sanitize(input);
    if (!san.ok) return {0, 0};
    const PreparedText p = TextArranger::Prepare(san.s, fonts);
    if (!p.ok) return {0, 0};
    // Scale 1 measures at fontSize even when autoSize is on, and the settings' rectangle and
    // overflow modes play no part.
    const Arrangement a = TextArranger::Arrange(p, 1, san.s.rasterScale, kUnbounded, san.s.lineSpacing, cache);
    return Vector2(a.width, a.height) / PixelsPerUnit(san.s);
}

Vector2 TextGenerator::PreferredSize(const TextSettings& input, float width, FontLibrary& fonts, GlyphCache& cache) {
    const Sanitized san = Sanitize(input);
    if (!san.ok) return {0, 0};
    const PreparedText p = TextArranger::Prepare(san.s, fonts);
    if (!p.ok) return {0, 0};
    const float ppu = PixelsPerUnit(san.s);
    // A negative width counts as 0, while NaN or infinity means no wrapping. Wrapping applies here
    // whatever horizontalOverflow says.
    const float maxWidth = std::isfinite(width) ? std::max(0.0f, width) * ppu : kUnbounded;
    const Arrangement a = TextArranger::Arrange(p, 1, san.s.rasterScale, maxWidth, san.s.lineSpacing, cache);
    return Vector2(a.width, a.height) / ppu;
}

float TextGenerator::BestFitSize(const TextSettings& input, FontLibrary& fonts, GlyphCache& cache) {
    TextSettings withFit = input;
    // Turned on before Sanitize so that the size range is repaired and a bad fontSize gets a
    // replacement; ok is then always true and needs no test.
    withFit.autoSize = true;
    const Sanitized san = Sanitize(withFit);
    const PreparedText p = TextArranger::Prepare(san.s, fonts);
    if (!p.ok) return san.s.minSize;
    return TextArranger::FitSize(p, san.s, cache);
}

} // namespace eng
