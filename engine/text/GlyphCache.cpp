/*
 * Packs rendered glyphs into rows of similar height, called shelves, in one bitmap. Glyph() looks
 * in its map, renders on a miss and asks Place() for a spot; when there is none it tries Grow(),
 * then Reset(), and asks again. Sizes are quantised through Font::SizeKey, and the quantised value
 * is also what gets measured and rendered, so a cached result depends on its key alone. Advances,
 * kerning and line metrics sit in maps of their own that survive a reset, because they do not
 * refer to atlas positions.
 */
#include "engine/text/GlyphCache.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// White rather than black, so blending a glyph's edge with the gap beside it changes alpha and
// leaves the colour white.
constexpr Color32 kEmpty{255, 255, 255, 0};
constexpr int kPadding = 1;  // clear pixels around each glyph so filtering never bleeds

// Doubles from 64 and stops at 16384: 300 gives 512, while 20000 gives 16384.
int PowerOfTwoAtLeast(int v) {
    int p = 64;
    while (p < v && p < (1 << 14)) p <<= 1;
    return p;
}

// The shifts of h make the result depend on order, so a kerning pair and its reverse hash
// differently.
size_t Mix(size_t h, uint64_t v) {
    h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

} // namespace

size_t GlyphCache::KeyHash::operator()(const Key& k) const {
    // The cast to uint32_t stops a negative size from sign-extending over the font id in the upper
    // half.
    size_t h = Mix(0, ((uint64_t)k.font << 32) | (uint32_t)k.size);
    return Mix(h, ((uint64_t)k.glyph << 8) | k.style);
}

size_t GlyphCache::KernHash::operator()(const KernKey& k) const {
    size_t h = Mix(0, ((uint64_t)k.font << 32) | (uint32_t)k.size);
    return Mix(h, ((uint64_t)k.left << 32) | k.right);
}

GlyphCache::GlyphCache(int initial, int maximum) {
    // Set before initialSize, which is clamped to it: initial 300 with maximum 200 gives 256 for
    // both.
    maxSize = PowerOfTwoAtLeast(maximum);
    initialSize = std::min(PowerOfTwoAtLeast(initial), maxSize);
    Reset(initialSize);
}

// Glyph entries hold coordinates in the old bitmap, so the map and the shelves are dropped
// together with it.
void GlyphCache::Reset(int size) {
    atlas = Bitmap(size, size, kEmpty);
    shelves.clear();
    nextShelfY = kPadding;
    glyphs.clear();
    ++version;
    ++revision;
}

void GlyphCache::Clear() { Reset(initialSize); }

GlyphCache::Key GlyphCache::MakeKey(const FontFace& face, float pixelSize, uint32_t glyph) {
    // Bold is bit 0 and italic bit 1, so bold italic is 3. face.font is dereferenced here, so
    // callers test the face first.
    const uint8_t style = (uint8_t)((face.synthetic.bold ? 1 : 0) | (face.synthetic.italic ? 2 : 0));
    return {face.font->Id(), Font::SizeKey(pixelSize), glyph, style};
}

float GlyphCache::Advance(const FontFace& face, float pixelSize, uint32_t glyph) {
    if (!face) return 0;
    const Key key = MakeKey(face, pixelSize, glyph);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second.advance;
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    // Measured at the key's size, not at pixelSize; otherwise the cached value would depend on
    // which nearby size asked first.
    const float a = face.font->Advance(glyph, key.size / 64.0f, face.synthetic);
    advances.emplace(key, a);
    return a;
}

float GlyphCache::Kerning(const FontFace& face, float pixelSize, uint32_t left, uint32_t right) {
    if (!face || !face.font->HasKerning()) return 0;
    // The synthetic style is not part of this key, since the font is asked for kerning without it.
    // Pairs with zero kerning are stored too.
    const KernKey key{face.font->Id(), Font::SizeKey(pixelSize), left, right};
    if (auto it = kerning.find(key); it != kerning.end()) return it->second;
    const float k = face.font->Kerning(left, right, key.size / 64.0f);
    kerning.emplace(key, k);
    return k;
}

FontLineMetrics GlyphCache::LineMetrics(const Font& font, float pixelSize) {
    const int size = Font::SizeKey(pixelSize);
    const uint64_t key = ((uint64_t)font.Id() << 32) | (uint32_t)size;
    if (auto it = lineMetrics.find(key); it != lineMetrics.end()) return it->second;
    const FontLineMetrics m = font.LineMetrics(size / 64.0f);
    lineMetrics.emplace(key, m);
    return m;
}

// On failure nothing has changed, so the caller can enlarge the atlas and call again. The padding
// added here lies right of and below the glyph; the left and top margins come from where shelves
// start.
bool GlyphCache::Place(int w, int h, int& outX, int& outY) {
    const int needW = w + kPadding;
    const int needH = h + kPadding;
    // The lowest shelf that takes the glyph without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& s : shelves) {
        // With needH at 20, shelves of height 20 to 30 qualify.
        if (s.height >= needH && s.height * 2 <= needH * 3 && s.x + needW <= atlas.Width() &&
            (!best || s.height < best->height))
            best = &s;
    }
    if (!best) {
        if (nextShelfY + needH > atlas.Height() || kPadding + needW > atlas.Width()) return false;
        shelves.push_back({nextShelfY, needH, kPadding});
        nextShelfY += needH;
        // Taken after push_back, which may move the shelves in memory.
        best = &shelves.back();
    }
    outX = best->x;
    outY = best->y;
    best->x += needW;
    return true;
}

// Pixels keep their x and y, so the shelves stay valid and gain width, or room below them. The
// version still changes, because texture coordinates are fractions of the atlas size. A 256 square
// becomes 512x256, then 512x512.
bool GlyphCache::Grow() {
    const int w = atlas.Width(), h = atlas.Height();
    if (w >= maxSize && h >= maxSize) return false;
    // Alternate: wider first, then taller, so the atlas stays square or 2:1.
    const int nw = w <= h ? std::min(w * 2, maxSize) : w;
    const int nh = w <= h ? h : std::min(h * 2, maxSize);
    Bitmap grown(nw, nh, kEmpty);
    for (int y = 0; y < h; ++y) std::memcpy(grown.Row(y), atlas.Row(y), sizeof(Color32) * (size_t)w);
    atlas = std::move(grown);
    ++version;
    ++revision;
    return true;
}

AtlasGlyph GlyphCache::Glyph(const FontFace& face, float pixelSize, uint32_t glyph) {
    if (!face) return {};
    const Key key = MakeKey(face, pixelSize, glyph);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;

    RenderedGlyph r = face.font->Render(glyph, key.size / 64.0f, face.synthetic);
    AtlasGlyph g;
    g.left = r.left;
    g.top = r.top;
    g.advance = r.advance;
    g.packed = true;
    // A glyph without pixels, such as a space, takes no atlas room but is still cached with its
    // advance.
    if (r.width > 0 && r.height > 0) {
        // This bound makes the loop below end: whatever passes it fits an empty atlas of maxSize,
        // which is what Reset leaves.
        if (r.width + 2 * kPadding > maxSize || r.height + 2 * kPadding > maxSize) {
            Log::Warning("Glyph " + std::to_string(glyph) + " of font \"" + face.font->Key() + "\" at " +
                         std::to_string(key.size / 64) + " px is larger than the glyph atlas; not drawn");
            g.packed = false;
            // Cached as unpacked, so the warning is not repeated until the map is cleared.
            glyphs.emplace(key, g);
            return g;
        }
        int x = 0, y = 0;
        while (!Place(r.width, r.height, x, y)) {
            if (!Grow()) {
                Log::Info("Glyph atlas full at " + std::to_string(maxSize) + " px; cleared");
                Reset(maxSize);  // stays at the maximum: it filled once, it will again
            }
        }
        g.x = x;
        g.y = y;
        g.width = r.width;
        g.height = r.height;
        for (int row = 0; row < r.height; ++row) {
            Color32* dst = atlas.Row(y + row) + x;
            const uint8_t* src = r.alpha.data() + (size_t)row * r.width;
            for (int col = 0; col < r.width; ++col) dst[col] = {255, 255, 255, src[col]};
        }
        ++revision;
    }
    // Must follow the placement loop, since a Reset there empties the map.
    glyphs.emplace(key, g);
    return g;
}

Rect GlyphCache::UvRect(const AtlasGlyph& g) const {
    const float w = (float)atlas.Width(), h = (float)atlas.Height();
    const float u0 = g.x / w, u1 = (g.x + g.width) / w;
    // Flips from rows counted downwards to v counted upwards: y 64 and height 64 in a 256 atlas
    // give vTop 0.75 and vBottom 0.5.
    const float vTop = 1.0f - g.y / h, vBottom = 1.0f - (g.y + g.height) / h;
    return Rect::MinMax(u0, vBottom, u1, vTop);
}

} // namespace eng
