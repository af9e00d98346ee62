#pragma once
// Temporary pictures by size for post effects: Get hands out a bitmap of the
// asked size, Release gives it back. A chain that gets and releases the same
// sizes every frame allocates nothing once warmed up. Main thread only.

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class BitmapPool {
public:
    // A bitmap of exactly width × height (negative sizes count as 0). Its
    // pixels are whatever its last user left, unless clear is set (then
    // transparent black).
    std::unique_ptr<Bitmap> Get(int width, int height, bool clear = false);
    // Takes a bitmap back for reuse; null is ignored. Any bitmap may be given,
    // not only one that came from Get.
    void Release(std::unique_ptr<Bitmap> bitmap);

    // Counts a frame; bitmaps not handed out during the last keepFrames frames
    // are freed.
    void EndFrame(int keepFrames = 2);
    void Clear();  // frees every idle bitmap

    size_t IdleCount() const { return idle.size(); }
    // Bitmaps created since construction: unchanged across a steady-state frame.
    size_t CreatedCount() const { return created; }

private:
    struct Idle {
        std::unique_ptr<Bitmap> bitmap;
        long lastUsed = 0;
    };
    std::vector<Idle> idle;
    long frame = 0;
    size_t created = 0;
};

} // namespace eng
