#pragma once
// Rasterised glyphs packed into one alpha atlas, and the glyph metrics layout
// asks for, cached by font, pixel size, glyph and synthetic style.
//
// The atlas is a Bitmap of white pixels whose alpha is the glyph's coverage, so
// it draws as a texture tinted by vertex colour. It starts small and doubles
// when full (up to the maximum size); a full atlas at the maximum size is
// cleared and refilled. Either event moves or drops glyphs already handed out:
// Version() changes then, and every layout built at an older version must be
// rebuilt. Revision() changes whenever pixels change (for texture uploads).
// Main thread only.

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/text/FontLibrary.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

// A glyph in the atlas. Pixel rectangle x, y, width, height counts y from the
// atlas's top row; left/top place the bitmap against the pen on the baseline
// (y up), in pixels.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
    float advance = 0;
    bool packed = false;  // false: too large for the atlas, nothing to draw
    bool Blank() const { return width == 0 || height == 0; }
};

class GlyphCache {
public:
    // Square sizes in pixels, rounded up to powers of two (at least 64).
    explicit GlyphCache(int initialSize = 256, int maxSize = 2048);

    // Pen advance of a glyph at a pixel size, without rasterising it.
    float Advance(const FontFace& face, float pixelSize, uint32_t glyph);
    // Kerning between two glyphs of the same face, in pixels.
    float Kerning(const FontFace& face, float pixelSize, uint32_t left, uint32_t right);
    FontLineMetrics LineMetrics(const Font& font, float pixelSize);

    // The glyph in the atlas, rasterised on first use. May grow or clear the
    // atlas, which changes Version() and invalidates earlier results.
    AtlasGlyph Glyph(const FontFace& face, float pixelSize, uint32_t glyph);
    // Texture coordinates of a glyph in the current atlas: x, y = (u, v) of the
    // bottom-left corner, v counting from the bottom row.
    Rect UvRect(const AtlasGlyph& g) const;

    const Bitmap& Atlas() const { return atlas; }
    uint32_t Version() const { return version; }
    uint32_t Revision() const { return revision; }
    int GlyphCount() const { return (int)glyphs.size(); }
    int MaxSize() const { return maxSize; }
    // Drops every glyph and shrinks the atlas to its initial size.
    void Clear();

private:
    struct Key {
        uint32_t font;
        int size;
        uint32_t glyph;
        uint8_t style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct KernKey {
        uint32_t font;
        int size;
        uint32_t left, right;
        bool operator==(const KernKey&) const = default;
    };
    struct KernHash {
        size_t operator()(const KernKey& k) const;
    };
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };

    static Key MakeKey(const FontFace& face, float pixelSize, uint32_t glyph);
    bool Place(int w, int h, int& outX, int& outY);
    bool Grow();
    void Reset(int size);

    int initialSize;
    int maxSize;
    Bitmap atlas;
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
    uint32_t version = 1;
    uint32_t revision = 1;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
    std::unordered_map<Key, float, KeyHash> advances;
    std::unordered_map<KernKey, float, KernHash> kerning;
    std::unordered_map<uint64_t, FontLineMetrics> lineMetrics;
};

} // namespace eng
