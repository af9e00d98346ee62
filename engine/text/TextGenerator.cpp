#include "engine/text/TextGenerator.h"

// Sections: preparation (tags, faces, glyphs) - arrangement (advances, line
// breaks, line metrics) - best fit - placement (alignment, truncation, quads).

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextChars.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kEpsilon = 0.01f;  // pixels of slack in fit tests, against float noise
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr int kTabSpaces = 4;

// ---- preparation ----

struct Prepared {
    ParsedText parsed;
    std::vector<FontFace> faces;    // per character
    std::vector<uint32_t> glyphs;   // per character; 0 for characters that draw nothing
    std::vector<uint32_t> spaces;   // glyph of ' ' in the character's face (for tabs)
    bool ok = false;
};

bool DrawsNothing(char32_t cp) { return cp == U'\n' || TextChars::IsZeroWidth(cp) || TextChars::IsBreakingSpace(cp); }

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
    if (s.autoSize) {
        if (!positive(s.minSize)) s.minSize = 1;
        if (!positive(s.maxSize)) s.maxSize = s.minSize;
        if (s.minSize > s.maxSize) std::swap(s.minSize, s.maxSize);
        if (!positive(s.fontSize)) s.fontSize = s.maxSize;
    }
    return out;
}

Prepared Prepare(const TextSettings& s, FontLibrary& fonts) {
    Prepared p;
    p.parsed = RichText::Parse(s.text, s.richText, s.fontSize, s.Bold(), s.Italic());
    const size_t n = p.parsed.chars.size();
    p.faces.resize(n);
    p.glyphs.assign(n, 0);
    p.spaces.assign(n, 0);
    FontFace primary[4];
    for (int style = 0; style < 4; ++style) primary[style] = fonts.GetFace(s.fontKey, style & 1, style & 2);
    if (!primary[0]) return p;
    for (size_t i = 0; i < n; ++i) {
        const StyledChar& c = p.parsed.chars[i];
        const int style = (c.bold ? 1 : 0) | (c.italic ? 2 : 0);
        if (c.codepoint == U'\n' || TextChars::IsZeroWidth(c.codepoint)) {
            p.faces[i] = primary[style];
            continue;
        }
        p.faces[i] = primary[style].font->HasGlyph(c.codepoint)
                         ? primary[style]
                         : fonts.FaceForCharacter(s.fontKey, c.bold, c.italic, c.codepoint);
        if (c.codepoint == U'\t') p.spaces[i] = p.faces[i].font->GlyphIndex(U' ');
        else p.glyphs[i] = p.faces[i].font->GlyphIndex(c.codepoint);
    }
    p.ok = true;
    return p;
}

// ---- arrangement ----

struct Placed {
    float x = 0;        // pen position from the line's start, pixels
    float advance = 0;
    float pixelSize = 0;
    int line = 0;
};

struct ArrangedLine {
    int first = 0, count = 0;
    float width = 0;
    float ascender = 0, descender = 0, gap = 0;
    float baseline = 0;  // from the text's top, downward is negative
};

struct Arrangement {
    std::vector<Placed> placed;
    std::vector<ArrangedLine> lines;
    float width = 0;   // widest line
    float height = 0;  // first ascender to last descender
};

// scale: point size multiplier (best fit); pixelsPerPoint: atlas pixels per point.
Arrangement Arrange(const Prepared& p, float scale, float pixelsPerPoint, float maxWidth, float lineSpacing,
                    GlyphCache& cache) {
    const auto& chars = p.parsed.chars;
    const int n = (int)chars.size();
    Arrangement a;
    a.placed.resize((size_t)n);

    for (int i = 0; i < n; ++i) {
        Placed& pl = a.placed[(size_t)i];
        pl.pixelSize = chars[(size_t)i].size * scale * pixelsPerPoint;
        const char32_t cp = chars[(size_t)i].codepoint;
        if (cp == U'\n' || TextChars::IsZeroWidth(cp)) pl.advance = 0;
        else if (cp == U'\t') pl.advance = kTabSpaces * cache.Advance(p.faces[(size_t)i], pl.pixelSize, p.spaces[(size_t)i]);
        else pl.advance = cache.Advance(p.faces[(size_t)i], pl.pixelSize, p.glyphs[(size_t)i]);
    }

    auto closeLine = [&](int first, int endExclusive) {
        ArrangedLine line;
        line.first = first;
        line.count = endExclusive - first;
        for (int i = first; i < endExclusive; ++i) {
            const Placed& pl = a.placed[(size_t)i];
            if (!TextChars::IsBreakingSpace(chars[(size_t)i].codepoint) && chars[(size_t)i].codepoint != U'\n')
                line.width = std::max(line.width, pl.x + pl.advance);
        }
        // An empty line takes the metrics of the character before it (the "\n" that opened it).
        const int from = line.count > 0 ? first : std::max(0, first - 1);
        const int to = line.count > 0 ? endExclusive : std::min(n, from + 1);
        for (int i = from; i < to; ++i) {
            const FontLineMetrics m = cache.LineMetrics(*p.faces[(size_t)i].font, a.placed[(size_t)i].pixelSize);
            line.ascender = std::max(line.ascender, m.ascender);
            line.descender = std::max(line.descender, m.descender);
            line.gap = std::max(line.gap, m.lineHeight - m.ascender - m.descender);
        }
        for (int i = first; i < endExclusive; ++i) a.placed[(size_t)i].line = (int)a.lines.size();
        a.lines.push_back(line);
    };

    int lineStart = 0;
    float pen = 0;
    int lastBreak = -1;
    int prev = -1;  // previous character on the line, for kerning
    for (int i = 0; i < n;) {
        const char32_t cp = chars[(size_t)i].codepoint;
        Placed& pl = a.placed[(size_t)i];
        if (cp == U'\n') {
            pl.x = pen;
            closeLine(lineStart, i + 1);
            lineStart = i + 1;
            pen = 0;
            lastBreak = -1;
            prev = -1;
            ++i;
            continue;
        }
        float kern = 0;
        if (prev >= 0 && p.glyphs[(size_t)prev] && p.glyphs[(size_t)i] &&
            p.faces[(size_t)prev].font == p.faces[(size_t)i].font &&
            p.faces[(size_t)prev].synthetic == p.faces[(size_t)i].synthetic &&
            a.placed[(size_t)prev].pixelSize == pl.pixelSize)
            kern = cache.Kerning(p.faces[(size_t)i], pl.pixelSize, p.glyphs[(size_t)prev], p.glyphs[(size_t)i]);

        if (i > lineStart && TextChars::CanBreakBetween(chars[(size_t)i - 1].codepoint, cp)) lastBreak = i;
        const bool hangs = TextChars::IsBreakingSpace(cp) || TextChars::IsZeroWidth(cp);
        if (!hangs && i > lineStart && pen + kern + pl.advance > maxWidth + kEpsilon) {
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
            y -= (above.descender + std::max(above.gap, line.gap) + line.ascender) * lineSpacing;
        }
        line.baseline = y;
        a.width = std::max(a.width, line.width);
    }
    if (!a.lines.empty()) a.height = -(a.lines.back().baseline - a.lines.back().descender);
    return a;
}

// ---- best fit ----

float PixelsPerUnit(const TextSettings& s) { return s.pixelsPerUnit * s.rasterScale; }

bool Fits(const Arrangement& a, float widthPx, float heightPx) {
    return a.width <= widthPx + kEpsilon && a.height <= heightPx + kEpsilon;
}

float FitSize(const Prepared& p, const TextSettings& s, GlyphCache& cache) {
    const float ppu = PixelsPerUnit(s);
    const float widthPx = s.size.x * ppu, heightPx = s.size.y * ppu;
    const float maxWidth = s.horizontalOverflow == HorizontalOverflow::Wrap ? widthPx : kUnbounded;
    auto fits = [&](float size) {
        return Fits(Arrange(p, size / s.fontSize, s.rasterScale, maxWidth, s.lineSpacing, cache), widthPx, heightPx);
    };
    int lo = (int)std::ceil(s.minSize), hi = (int)std::floor(s.maxSize);
    if (lo > hi) return s.minSize;
    if (!fits((float)lo)) return (float)lo;
    // Larger sizes never fit better, so the largest fitting size is found by bisection.
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits((float)mid)) lo = mid;
        else hi = mid - 1;
    }
    return (float)lo;
}

// ---- placement ----

Rect Union(const Rect& a, const Rect& b, bool& any) {
    if (!any) {
        any = true;
        return b;
    }
    return Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                        std::max(a.yMax(), b.yMax()));
}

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
    out.atlasVersion = cache.Version();
    const Vector2 corner{out.rect.xMin(), out.rect.yMax()};
    out.textBounds = out.meshBounds = Rect(corner.x, corner.y, 0, 0);
    if (!san.ok) return out;

    const Prepared p = Prepare(s, fonts);
    if (!p.ok) return out;

    const float ppu = PixelsPerUnit(s);  // atlas pixels per local unit
    const float toLocal = 1.0f / ppu;
    const float size = s.autoSize ? FitSize(p, s, cache) : s.fontSize;
    const float scale = size / s.fontSize;
    out.fontSize = size;

    const Rect rectPx = ScaleRect(out.rect, ppu);
    const float maxWidth = s.horizontalOverflow == HorizontalOverflow::Wrap ? rectPx.width : kUnbounded;
    const Arrangement a = Arrange(p, scale, s.rasterScale, maxWidth, s.lineSpacing, cache);
    const auto& chars = p.parsed.chars;
    const int n = (int)chars.size();

    // Vertical truncation keeps the lines that fit whole.
    int keptLines = (int)a.lines.size();
    if (s.verticalOverflow == VerticalOverflow::Truncate) {
        keptLines = 0;
        for (const ArrangedLine& line : a.lines) {
            if (-(line.baseline - line.descender) > rectPx.height + kEpsilon) break;
            ++keptLines;
        }
    }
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
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t before = cache.Version();
        for (int i = 0; i < n; ++i) {
            const Placed& pl = a.placed[(size_t)i];
            if (pl.line >= keptLines || DrawsNothing(chars[(size_t)i].codepoint)) continue;
            atlasGlyphs[(size_t)i] = cache.Glyph(p.faces[(size_t)i], pl.pixelSize, p.glyphs[(size_t)i]);
            drawn[(size_t)i] = atlasGlyphs[(size_t)i].packed && !atlasGlyphs[(size_t)i].Blank();
        }
        if (cache.Version() == before) break;
        if (attempt == 1)
            Log::Warning("Text needs more glyphs than the glyph atlas holds; some characters may draw wrong");
    }
    out.atlasVersion = cache.Version();

    out.characters.resize((size_t)n);
    bool anyMesh = false;
    for (int i = 0; i < n; ++i) {
        const StyledChar& sc = chars[(size_t)i];
        const Placed& pl = a.placed[(size_t)i];
        TextCharacter& c = out.characters[(size_t)i];
        c.codepoint = sc.codepoint;
        c.sourceIndex = sc.sourceIndex;
        c.sourceLength = sc.sourceLength;
        c.color = CharColor(sc, s.color);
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
        if (s.horizontalOverflow == HorizontalOverflow::Truncate &&
            (x < rectPx.xMin() - kEpsilon || x + pl.advance > rectPx.xMax() + kEpsilon)) {
            c.cell.width = 0;  // cut: neither drawn nor hit
            continue;
        }
        if (!drawn[(size_t)i]) continue;
        const AtlasGlyph& g = atlasGlyphs[(size_t)i];
        const float left = (x + g.left) * toLocal, right = (x + g.left + g.width) * toLocal;
        const float qtop = (baseline + g.top) * toLocal, bottom = (baseline + g.top - g.height) * toLocal;
        c.vertices = {Vector2(left, bottom), Vector2(left, qtop), Vector2(right, qtop), Vector2(right, bottom)};
        c.bounds = Rect::MinMax(left, bottom, right, qtop);
        c.uv = cache.UvRect(g);
        c.visible = true;
        c.quad = out.visibleCount++;
        out.meshBounds = Union(out.meshBounds, c.bounds, anyMesh);
    }

    // Links: one rectangle per line over the cells of the link's characters.
    out.links.resize(p.parsed.links.size());
    for (size_t l = 0; l < out.links.size(); ++l) out.links[l].id = p.parsed.links[l].id;
    std::vector<int> rectLine(out.links.size(), -1);
    for (int i = 0; i < n; ++i) {
        const TextCharacter& c = out.characters[(size_t)i];
        if (c.link < 0) continue;
        TextLink& link = out.links[(size_t)c.link];
        if (link.characterCount == 0) link.firstCharacter = i;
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
    const Prepared p = Prepare(san.s, fonts);
    if (!p.ok) return {0, 0};
    const Arrangement a = Arrange(p, 1, san.s.rasterScale, kUnbounded, san.s.lineSpacing, cache);
    return Vector2(a.width, a.height) / PixelsPerUnit(san.s);
}

Vector2 TextGenerator::PreferredSize(const TextSettings& input, float width, FontLibrary& fonts, GlyphCache& cache) {
    const Sanitized san = Sanitize(input);
    if (!san.ok) return {0, 0};
    const Prepared p = Prepare(san.s, fonts);
    if (!p.ok) return {0, 0};
    const float ppu = PixelsPerUnit(san.s);
    const float maxWidth = std::isfinite(width) ? std::max(0.0f, width) * ppu : kUnbounded;
    const Arrangement a = Arrange(p, 1, san.s.rasterScale, maxWidth, san.s.lineSpacing, cache);
    return Vector2(a.width, a.height) / ppu;
}

float TextGenerator::BestFitSize(const TextSettings& input, FontLibrary& fonts, GlyphCache& cache) {
    TextSettings withFit = input;
    withFit.autoSize = true;
    const Sanitized san = Sanitize(withFit);
    const Prepared p = Prepare(san.s, fonts);
    if (!p.ok) return san.s.minSize;
    return FitSize(p, san.s, cache);
}

} // namespace eng
