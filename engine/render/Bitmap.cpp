/*
 * Owns a picture as one aligned block of raw pixels, with Allocate as the single place that
 * obtains storage. Constructors, copies and resizes go through it and then either fill or
 * overwrite the pixels, while moves hand the block over. Storage is null when either side is 0, so
 * the byte copies and compares test Empty first.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace eng {

Bitmap::Bitmap(int w, int h, Color32 fill) { Resize(w, h, fill); }

Bitmap Bitmap::ForOverwrite(int w, int h) {
    Bitmap b;
    b.ResizeForOverwrite(w, h);
    return b;
}

Bitmap::Bitmap(const Bitmap& o) {
    Allocate(o.width, o.height);
    if (!Empty()) std::memcpy(bytes.get(), o.bytes.get(), sizeof(Color32) * (size_t)width * height);
}

Bitmap& Bitmap::operator=(const Bitmap& o) {
    if (this == &o) return *this;
    ResizeForOverwrite(o.width, o.height);
    if (!Empty()) std::memcpy(bytes.get(), o.bytes.get(), sizeof(Color32) * (size_t)width * height);
    return *this;
}

// The source is left as a 0 by 0 picture with no capacity, matching its now null storage, so it
// can be resized and used again.
Bitmap::Bitmap(Bitmap&& o) noexcept
    : width(std::exchange(o.width, 0)), height(std::exchange(o.height, 0)),
      capacity(std::exchange(o.capacity, 0)), bytes(std::move(o.bytes)) {}

Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
    if (this == &o) return *this;
    width = std::exchange(o.width, 0);
    height = std::exchange(o.height, 0);
    capacity = std::exchange(o.capacity, 0);
    bytes = std::move(o.bytes);
    return *this;
}

bool Bitmap::operator==(const Bitmap& o) const {
    if (width != o.width || height != o.height) return false;
    return Empty() || std::memcmp(bytes.get(), o.bytes.get(), sizeof(Color32) * (size_t)width * height) == 0;
}

Color32 Bitmap::PixelOr(int x, int y, Color32 outside) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return outside;
    return Pixel(x, y);
}

void Bitmap::Fill(Color32 c) { std::fill(pixels(), pixels() + (size_t)width * height, c); }

void Bitmap::Allocate(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    const size_t n = (size_t)width * height;
    if (n == 0) {
        capacity = 0;
        bytes.reset();
        return;
    }
    // Only the pixel count matters: going from 4 by 6 to 8 by 3 keeps the same 24-pixel block,
    // with the old values still in it. Any other count, even a smaller one, allocates anew.
    if (n != capacity) {
        // Cache-line aligned, and large pictures page aligned: row copies between
        // two pictures then never have a store run just ahead of the loads on
        // the same 4 KiB offsets (which slows a copy several times over).
        const size_t size = n * sizeof(Color32);
        const size_t alignment = size >= (size_t{1} << 20) ? 4096 : 64;
        bytes.reset();
        // The deleter is replaced along with the pointer, because aligned storage must be freed
        // with the alignment it was allocated with, and that can change from one size to the next.
        bytes = std::unique_ptr<unsigned char[], BitmapRelease>(
            static_cast<unsigned char*>(::operator new[](size, std::align_val_t{alignment})), BitmapRelease{alignment});
        capacity = n;
    }
}

void BitmapRelease::operator()(unsigned char* p) const { ::operator delete[](p, std::align_val_t{alignment}); }

void Bitmap::Resize(int w, int h, Color32 fill) {
    Allocate(w, h);
    Fill(fill);
}

void Bitmap::ResizeForOverwrite(int w, int h) { Allocate(w, h); }

} // namespace eng
