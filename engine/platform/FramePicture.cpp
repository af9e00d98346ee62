/*
 * Fetches the finished picture through the runner's hook and writes it as a PNG. A missing hook, a
 * null result and an empty bitmap all count as no picture, and a plain grey image is written
 * instead.
 */
#include "engine/platform/FramePicture.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Runner.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ImageFile.h"

#include <algorithm>

namespace eng {

const Bitmap* FramePicture::Rendered() {
    auto& hook = Runner::FrameImageHook();
    if (!hook) return nullptr;
    const Bitmap* b = hook();
    return b && !b->Empty() ? b : nullptr;
}

bool FramePicture::WritePng(const std::string& path) {
    if (const Bitmap* b = Rendered()) return ImageFile::WritePng(*b, path).Ok();
    Log::Warning("Screenshot " + path + ": nothing renders yet; it shows the empty frame");
    // The clamp keeps a zero-sized screen at one pixel and a huge one within the image limit.
    const int w = std::clamp(Screen::Width(), 1, ImageFile::kMaxSide);
    const int h = std::clamp(Screen::Height(), 1, ImageFile::kMaxSide);
    const uint8_t g = GameWindow::kEmptyGrey;
    return ImageFile::WritePng(Bitmap(w, h, Color32{g, g, g, 255}), path).Ok();
}

} // namespace eng
