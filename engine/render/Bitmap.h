#pragma once
// An RGBA8 picture in memory: the target of the rasteriser, the pixels of a
// texture, a screenshot. Rows are stored top row first (as in PNG files);
// Pixel(x, y) counts y from the top. Texture coordinates (u, v) count v from the
// bottom, so v = 0 is the last row.

#include "engine/core/Math.h"

#include <cstddef>
#include <memory>

namespace eng {

// Frees a Bitmap's aligned storage.
struct BitmapRelease {
    size_t alignment = 64;
    void operator()(unsigned char* p) const;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});
    // A picture whose pixels are left as the allocator gives them, for one
    // that is about to be overwritten whole (decoders, copies, render targets
    // cleared before use). Reading a pixel before writing it is a fault.
    static Bitmap ForOverwrite(int width, int height);

    Bitmap(const Bitmap& o);
    Bitmap& operator=(const Bitmap& o);
    Bitmap(Bitmap&& o) noexcept;
    Bitmap& operator=(Bitmap&& o) noexcept;
    ~Bitmap() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Row-major pixels, top row first; Width() * Height() entries.
    Color32* Data() { return pixels(); }
    const Color32* Data() const { return pixels(); }
    Color32* Row(int y) { return pixels() + (size_t)y * width; }
    const Color32* Row(int y) const { return pixels() + (size_t)y * width; }

    // Unchecked access; x in [0, Width()), y in [0, Height()) from the top.
    Color32& Pixel(int x, int y) { return pixels()[(size_t)y * width + x]; }
    const Color32& Pixel(int x, int y) const { return pixels()[(size_t)y * width + x]; }
    // Checked read: transparent black outside the picture.
    Color32 PixelOr(int x, int y, Color32 outside = {0, 0, 0, 0}) const;

    void Fill(Color32 c);
    void Resize(int width, int height, Color32 fill = {0, 0, 0, 0});  // drops the old pixels
    // Resize without filling: the pixels are undefined until written (see
    // ForOverwrite). Keeps the storage when the pixel count is unchanged.
    void ResizeForOverwrite(int width, int height);
    bool operator==(const Bitmap& o) const;

private:
    // Color32 is an implicit-lifetime aggregate, so raw bytes serve as its
    // pixels without constructing (and zeroing) each one.
    Color32* pixels() const { return reinterpret_cast<Color32*>(bytes.get()); }
    void Allocate(int w, int h);

    int width = 0;
    int height = 0;
    size_t capacity = 0;  // pixels the storage holds
    std::unique_ptr<unsigned char[], BitmapRelease> bytes;
};

} // namespace eng
