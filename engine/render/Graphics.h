#pragma once
// Picture operations of the running world: blits through materials (post
// effects), reading the screen or a render texture back into an image, and
// screenshots. Pixel rectangles here count from the bottom-left corner, as
// screen pixels do. Main thread only.

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTexture.h"

#include <string>

namespace eng {

class Material;

class Graphics {
public:
    // Draws source over the whole of destination through the material's shader
    // (its parameters; source is the main texture, uv (0, 0) at the
    // bottom-left); a plain copy, stretched when the sizes differ, without a
    // material or when its shader is not found. A null destination is the
    // screen picture. Source and destination may be the same.
    static void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material = nullptr);
    static void Blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr);
    static void Blit(const Bitmap& source, Bitmap& destination, const Material* material = nullptr);

    // The current world's screen picture (see RenderSystem); null without a world.
    static Bitmap* ScreenPicture();

    // Copies the pixels of rect (bottom-left origin) of the active render
    // texture (RenderTexture::SetActive), else of the screen picture, into
    // destination with the rect's bottom-left corner at (destX, destY) from
    // destination's bottom-left. Parts outside either picture are skipped (with
    // a warning). False when nothing could be read.
    static bool ReadPixels(const Rect& rect, Bitmap& destination, int destX = 0, int destY = 0);
    // Into a texture being made (before it is shared as a TexturePtr).
    static bool ReadPixels(const Rect& rect, Texture& destination, int destX = 0, int destY = 0) {
        return ReadPixels(rect, destination.image, destX, destY);
    }
    // The same from a given picture.
    static bool ReadPixels(const Bitmap& from, const Rect& rect, Bitmap& destination, int destX = 0, int destY = 0);

    // A copy of the screen picture's rect (bottom-left origin; all of it when
    // empty), opaque (the capture format is RGB).
    static Bitmap CaptureScreenshot(const Rect& rect = {});
    // The screen picture as a PNG file (RGB); false with a log line on failure.
    static bool WriteScreenshot(const std::string& path);
};

} // namespace eng
