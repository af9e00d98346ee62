#pragma once
// A font face loaded from a TrueType/OpenType file, shared as
// std::shared_ptr<const Font>. All sizes are in pixels of the picture the glyphs
// are drawn into; pixel sizes are used to 1/64 of a pixel. Every method is
// const and thread-safe (the FreeType face inside is guarded).
//
// Glyph coordinates follow FreeType: y grows upward from the baseline, so
// `top` is the distance from the baseline up to the first row of a bitmap.

#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct FontLineMetrics {
    float ascender = 0;    // baseline to the top of the tallest glyphs, > 0
    float descender = 0;   // baseline down to the lowest glyphs, >= 0
    float lineHeight = 0;  // baseline-to-baseline distance the font asks for
};

// Synthetic styles, applied to the outline when the font has no face of its own.
struct GlyphStyle {
    bool bold = false;    // outline thickened by 1/24 em; advance grows by as much
    bool italic = false;  // outline sheared by about 12 degrees; advance unchanged
    constexpr bool operator==(const GlyphStyle&) const = default;
};

// One glyph rasterised into coverage values (0..255), rows top first.
struct RenderedGlyph {
    int width = 0;
    int height = 0;
    int left = 0;       // pen position to the bitmap's left edge
    int top = 0;        // baseline up to the bitmap's top row
    float advance = 0;  // pen advance in pixels
    std::vector<uint8_t> alpha;
};

class Font {
public:
    // Opens a face from a file or from bytes in memory; the key is the name the
    // font is known by (the fonts setting's key). Fails on a missing or broken file.
    [[nodiscard]] static Result<std::shared_ptr<const Font>> LoadFile(const std::string& path, std::string key);
    [[nodiscard]] static Result<std::shared_ptr<const Font>> LoadMemory(std::vector<uint8_t> bytes, std::string key);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Key() const { return key; }
    const std::string& FamilyName() const { return family; }
    // Unique for the life of the process; glyph caches key on it.
    uint32_t Id() const { return id; }
    bool HasKerning() const { return hasKerning; }

    // Glyph of a character, 0 (the font's "missing" box) when it has none.
    uint32_t GlyphIndex(char32_t cp) const;
    bool HasGlyph(char32_t cp) const { return GlyphIndex(cp) != 0; }

    FontLineMetrics LineMetrics(float pixelSize) const;
    // Pen advance of a glyph, in pixels; 0 for a glyph the font cannot load.
    float Advance(uint32_t glyph, float pixelSize, GlyphStyle style = {}) const;
    // Extra advance between two glyphs of this font (usually <= 0); 0 without kerning.
    float Kerning(uint32_t left, uint32_t right, float pixelSize) const;
    // Rasterises one glyph; an empty bitmap for blank glyphs and load failures.
    RenderedGlyph Render(uint32_t glyph, float pixelSize, GlyphStyle style = {}) const;

    // Pixel sizes are used in 1/64 steps between 1 and 2048 pixels.
    static int SizeKey(float pixelSize);

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::string key);

    std::unique_ptr<Impl> impl;
    std::string key;
    std::string family;
    uint32_t id = 0;
    bool hasKerning = false;
};

} // namespace eng
