#pragma once
// What the player sees of a frame: the renderer's finished picture
// (Runner::FrameImageHook), or, while nothing renders yet, an empty dark grey
// frame of the screen's size. The window shows it; the screenshot hook falls
// back to writing it when no renderer installed a capture of its own.

#include <string>

namespace eng {

class Bitmap;

class FramePicture {
public:
    // The renderer's picture of the last frame; null when there is none.
    static const Bitmap* Rendered();
    // Writes the frame as PNG (the empty frame, with a warning, when nothing renders);
    // false with a log line when the file cannot be written.
    static bool WritePng(const std::string& path);
};

} // namespace eng
