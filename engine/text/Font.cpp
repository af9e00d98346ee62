/*
 * Wraps one FreeType face per font and turns glyph numbers into metrics, advances, kerning and
 * 8-bit coverage bitmaps. The two loaders build an Impl with its own FreeType library, open the
 * face, and hand both to a new Font. The face holds one current size and one glyph slot, so the
 * methods that use it take the Impl mutex first and copy what they need before releasing it. Pixel
 * sizes pass through SizeKey into 26.6 fixed point, SetSize applies them, and Load fills the slot
 * and adds the synthetic styles.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace eng {

namespace {

// Atomic, because fonts can be created on several threads at once; the first font gets id 1.
std::atomic<uint32_t> nextFontId{1};

constexpr int kMinSize = 64;          // 1 px in 26.6
constexpr int kMaxSize = 2048 * 64;   // 2048 px

// The shear of a synthetic italic: x += 0.2126 * y (about 12 degrees).
constexpr FT_Fixed kItalicShear = 0x0366A;

} // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<uint8_t> bytes;  // backing store of a face opened from memory
    int currentSize = -1;        // 26.6 size the face is set to
    std::mutex mutex;

    // The face belongs to the library and has to go first. For a face opened from memory, bytes is
    // destroyed only after this body has run, so FreeType can still read it here.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Callers hold the mutex.
    bool SetSize(int size26) {
        if (size26 == currentSize) return true;
        // At 72 dpi one point equals one pixel, so the 26.6 size can be passed as it is.
        if (FT_Set_Char_Size(face, 0, size26, 72, 72) != 0) {
            // Fonts with fixed bitmap sizes only refuse other sizes.
            if (face->num_fixed_sizes <= 0 || FT_Select_Size(face, 0) != 0) return false;
        }
        // For a bitmap-only font this records the requested size although strike 0 was selected,
        // so a repeated request returns early. A failed call leaves the old value in place.
        currentSize = size26;
        return true;
    }

    // Loads a glyph into the slot with the synthetic styles applied.
    bool Load(uint32_t glyph, int size26, GlyphStyle style) {
        if (!SetSize(size26)) return false;
        // Embedded bitmaps are refused at first, because the synthetic styles can change only
        // outlines. The second try accepts them for glyphs that have nothing else.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0 &&
            FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0)
            return false;
        FT_GlyphSlot slot = face->glyph;
        // Bitmap glyphs succeed without any synthetic style.
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return true;
        if (style.italic) {
            // Points on the baseline stay put, and a point 10 px above it moves about 2.1 px to
            // the right. The shear comes before the emboldening, so the added thickness itself is
            // not slanted.
            FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (style.bold) {
            const FT_Pos strength = BoldStrength(size26);
            FT_Outline_EmboldenXY(&slot->outline, strength, strength);
            // Keep the thickening inside the advance: shift the outline right by half.
            FT_Outline_Translate(&slot->outline, strength / 2, 0);
            // Advance and Render both read the slot after this step, so measuring and drawing
            // agree on the wider pen step. At 16 px the strength is 1024 / 24 = 42, which adds
            // about 0.66 px.
            slot->advance.x += strength;
        }
        return true;
    }

    // In 1/64 px. The floor of 16 is a quarter pixel and takes effect below 6 px, where 1/24 em
    // would be thinner.
    static FT_Pos BoldStrength(int size26) { return std::max<FT_Pos>(16, size26 / 24); }
};

// Needs an Impl whose face is already open. The body reads the member impl, since the parameter
// has been moved from.
Font::Font(std::unique_ptr<Impl> i, std::string k) : impl(std::move(i)), key(std::move(k)) {
    id = nextFontId.fetch_add(1);
    hasKerning = FT_HAS_KERNING(impl->face);
    if (impl->face->family_name) family = impl->face->family_name;
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Font::~Font() = default;

// On each failure path the local Impl releases what was opened so far. The Font is made with new
// because its constructor is private and make_shared could not call it.
Result<std::shared_ptr<const Font>> Font::LoadFile(const std::string& path, std::string key) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) return Result<std::shared_ptr<const Font>>::Fail("FreeType did not start");
    const FT_Error err = FT_New_Face(impl->library, path.c_str(), 0, &impl->face);
    if (err == FT_Err_Cannot_Open_Resource)
        return Result<std::shared_ptr<const Font>>::Fail("cannot open font file \"" + path + "\"");
    if (err != 0)
        return Result<std::shared_ptr<const Font>>::Fail("\"" + path + "\" is not a font FreeType can read (error " +
                                                         std::to_string(err) + ")");
    return Result<std::shared_ptr<const Font>>::Ok(std::shared_ptr<const Font>(new Font(std::move(impl), std::move(key))));
}

Result<std::shared_ptr<const Font>> Font::LoadMemory(std::vector<uint8_t> bytes, std::string key) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) return Result<std::shared_ptr<const Font>>::Fail("FreeType did not start");
    // FreeType reads the memory in place without copying it, so the bytes move into the Impl
    // before the face is opened and must stay unchanged as long as the face lives.
    impl->bytes = std::move(bytes);
    const FT_Error err =
        FT_New_Memory_Face(impl->library, impl->bytes.data(), (FT_Long)impl->bytes.size(), 0, &impl->face);
    if (err != 0)
        return Result<std::shared_ptr<const Font>>::Fail("font \"" + key + "\": bytes are not a font FreeType can read (error " +
                                                         std::to_string(err) + ")");
    return Result<std::shared_ptr<const Font>>::Ok(std::shared_ptr<const Font>(new Font(std::move(impl), std::move(key))));
}

int Font::SizeKey(float pixelSize) {
    if (!(pixelSize > 0)) return kMinSize;  // also catches NaN
    // The cap at 4096 keeps huge or infinite sizes within int range before the cast. For example,
    // 12.3 px gives 787.2 and so 787, 0.5 px gives 32 and is raised to 64, and 5000 px ends at
    // 131072.
    const float s = std::round(std::min(pixelSize, 4096.0f) * 64.0f);
    return std::clamp((int)s, kMinSize, kMaxSize);
}

uint32_t Font::GlyphIndex(char32_t cp) const {
    std::lock_guard lock(impl->mutex);
    return FT_Get_Char_Index(impl->face, (FT_ULong)cp);
}

FontLineMetrics Font::LineMetrics(float pixelSize) const {
    std::lock_guard lock(impl->mutex);
    FontLineMetrics m;
    const int size26 = SizeKey(pixelSize);
    // A size the face refuses yields all-zero metrics.
    if (!impl->SetSize(size26)) return m;
    const FT_Size_Metrics& sm = impl->face->size->metrics;
    m.ascender = (float)sm.ascender / 64.0f;
    // FreeType reports the descender as negative below the baseline; callers get a positive
    // distance.
    m.descender = std::abs((float)sm.descender / 64.0f);
    // Keeps lines from overlapping when the font asks for too little: ascender 15, descender 4 and
    // height 18 give 19.
    m.lineHeight = std::max((float)sm.height / 64.0f, m.ascender + m.descender);
    if (m.ascender <= 0) {
        // Some fonts leave the size metrics empty; fall back to the em box.
        m.ascender = size26 / 64.0f * 0.8f;
        m.descender = size26 / 64.0f * 0.2f;
        m.lineHeight = size26 / 64.0f;
    }
    return m;
}

float Font::Advance(uint32_t glyph, float pixelSize, GlyphStyle style) const {
    std::lock_guard lock(impl->mutex);
    if (!impl->Load(glyph, SizeKey(pixelSize), style)) return 0;
    return (float)impl->face->glyph->advance.x / 64.0f;
}

float Font::Kerning(uint32_t left, uint32_t right, float pixelSize) const {
    // Glyph 0 stands for a missing character and is never kerned. These checks touch no face
    // state, so they run before the lock.
    if (!hasKerning || left == 0 || right == 0) return 0;
    std::lock_guard lock(impl->mutex);
    // Kerning comes back scaled to the face's current size, so the size has to be set first.
    if (!impl->SetSize(SizeKey(pixelSize))) return 0;
    FT_Vector k{0, 0};
    if (FT_Get_Kerning(impl->face, left, right, FT_KERNING_DEFAULT, &k) != 0) return 0;
    return (float)k.x / 64.0f;
}

RenderedGlyph Font::Render(uint32_t glyph, float pixelSize, GlyphStyle style) const {
    std::lock_guard lock(impl->mutex);
    RenderedGlyph out;
    if (!impl->Load(glyph, SizeKey(pixelSize), style)) return out;
    FT_GlyphSlot slot = impl->face->glyph;
    // Set before rasterising, so a blank glyph such as a space still moves the pen although its
    // bitmap stays empty.
    out.advance = (float)slot->advance.x / 64.0f;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;

    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0 || !bm.buffer) return out;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO &&
        bm.pixel_mode != FT_PIXEL_MODE_BGRA)
        return out;

    out.width = (int)bm.width;
    out.height = (int)bm.rows;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // The slot's bitmap is overwritten by the next load, so the pixels are copied into tightly
    // packed rows while the lock is held.
    out.alpha.resize((size_t)out.width * out.height);
    for (int y = 0; y < out.height; ++y) {
        // A negative pitch means rows are stored bottom first.
        const int row = bm.pitch >= 0 ? y : out.height - 1 - y;
        // Rows are found through the pitch, since stored rows can be padded beyond the width.
        const unsigned char* src = bm.buffer + (ptrdiff_t)row * std::abs(bm.pitch);
        uint8_t* dst = out.alpha.data() + (size_t)y * out.width;
        for (int x = 0; x < out.width; ++x) {
            switch (bm.pixel_mode) {
            case FT_PIXEL_MODE_GRAY:
                // Fewer grey levels are stretched to 0..255: with 16 levels, 7 becomes 7 * 255 /
                // 15 = 119.
                dst[x] = bm.num_grays == 256 ? src[x] : (uint8_t)(src[x] * 255 / std::max(1, bm.num_grays - 1));
                break;
            // Eight pixels share a byte, leftmost in the highest bit: x = 10 tests mask 0x20 of
            // byte 1.
            case FT_PIXEL_MODE_MONO: dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0; break;
            default: dst[x] = src[x * 4 + 3]; break;  // BGRA: keep the coverage only
            }
        }
    }
    return out;
}

} // namespace eng
