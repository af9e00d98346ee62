/*
 * Recycles bitmaps through a list of idle ones: Get searches it for an exact size match before
 * creating, Release appends to it with the current frame number, and EndFrame drops entries that
 * have waited too long.
 */
#include "engine/render/BitmapPool.h"

#include <algorithm>

namespace eng {

std::unique_ptr<Bitmap> BitmapPool::Get(int width, int height, bool clear) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == 0 || height == 0) width = height = 0;
    for (size_t i = 0; i < idle.size(); ++i) {
        Bitmap& b = *idle[i].bitmap;
        if (b.Width() != width || b.Height() != height) continue;
        std::unique_ptr<Bitmap> out = std::move(idle[i].bitmap);
        // The order of idle entries carries no meaning, so the last one fills the gap instead of
        // shifting the rest.
        idle[i] = std::move(idle.back());
        idle.pop_back();
        if (clear) out->Fill({0, 0, 0, 0});
        return out;
    }
    ++created;
    auto out = std::make_unique<Bitmap>();
    if (clear) out->Resize(width, height);
    else out->ResizeForOverwrite(width, height);
    return out;
}

void BitmapPool::Release(std::unique_ptr<Bitmap> bitmap) {
    if (!bitmap) return;
    idle.push_back(Idle{std::move(bitmap), frame});
}

void BitmapPool::EndFrame(int keepFrames) {
    ++frame;
    // With keepFrames 2, a bitmap released in frame 0 survives the calls that reach frames 1 and 2
    // and is freed at frame 3, when oldest is 1.
    long oldest = frame - std::max(0, keepFrames);
    std::erase_if(idle, [oldest](const Idle& i) { return i.lastUsed < oldest; });
}

void BitmapPool::Clear() { idle.clear(); }

} // namespace eng
