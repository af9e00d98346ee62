/*
 * Carries out blits, pixel reads and screenshots by handing them to the rasterizer, ImageOps and
 * the current RenderSystem. The texture overloads of Blit resolve their target to a Bitmap and end
 * in the Bitmap overload; ReadPixels picks a source picture and ends in the overload that takes
 * one, where bottom-left rectangles become top-down rows. Without a current RenderSystem a blit
 * between bitmaps still runs, while work on the screen picture is skipped or fails.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace eng {
namespace {

// Rounds the edges rather than the size, so rectangles that share an edge still meet, then flips
// to rows counted from the top. In a picture 100 high, y 10 with height 20 has edges 10 and 30 and
// starts at row 70. A negative size becomes 0.
RectInt ToRows(const Rect& r, int pictureHeight) {
    const int x0 = (int)std::lround(r.x), y0 = (int)std::lround(r.y);
    const int x1 = (int)std::lround(r.x + r.width), y1 = (int)std::lround(r.y + r.height);
    return {x0, pictureHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

void Graphics::Blit(const Bitmap& source, Bitmap& destination, const Material* material) {
    RenderSystem* rs = RenderSystem::Current();
    // Stands in when there is no world; one per thread, so concurrent blits don't share a
    // rasterizer's state.
    static thread_local Rasterizer localRasterizer;
    Rasterizer& r = rs ? rs->GetRasterizer() : localRasterizer;
    ShaderPtr shader = material ? material->GetShader() : nullptr;
    r.Blit(source, destination, shader.get(), shader ? &material->Data() : nullptr, rs ? &rs->Pool() : nullptr);
}

void Graphics::Blit(const RenderTexture& source, RenderTexture* destination, const Material* material) {
    Bitmap* to = destination ? &destination->Image() : ScreenPicture();
    if (!to) return;
    Blit(source.Image(), *to, material);
}

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material* material) {
    Bitmap* to = destination ? &destination->Image() : ScreenPicture();
    if (!to) return;
    Blit(source.image, *to, material);
}

Bitmap* Graphics::ScreenPicture() {
    RenderSystem* rs = RenderSystem::Current();
    return rs ? &rs->ScreenPicture() : nullptr;
}

bool Graphics::ReadPixels(const Rect& rect, Bitmap& destination, int destX, int destY) {
    if (RenderTexturePtr active = RenderTexture::Active()) return ReadPixels(active->Image(), rect, destination, destX, destY);
    const Bitmap* screen = ScreenPicture();
    if (!screen) {
        Log::Warning("ReadPixels: there is no world to read the screen of");
        return false;
    }
    return ReadPixels(*screen, rect, destination, destX, destY);
}

bool Graphics::ReadPixels(const Bitmap& from, const Rect& rect, Bitmap& destination, int destX, int destY) {
    const RectInt src = ToRows(rect, from.Height());
    if (src.Empty()) {
        Log::Warning("ReadPixels: the rectangle is empty");
        return false;
    }
    if (destination.Empty()) destination.Resize(src.width, src.height);
    // Row of the copy's top edge: a destination 100 high with destY 10 and 20 rows to copy gives
    // 70.
    const int dstTop = destination.Height() - destY - src.height;
    const RectInt inside = src.Intersect({0, 0, from.Width(), from.Height()});
    const RectInt landing = RectInt{destX, dstTop, src.width, src.height}.Intersect({0, 0, destination.Width(), destination.Height()});
    if (inside.Empty() || landing.Empty()) {
        Log::Warning("ReadPixels: the rectangle lies outside the pictures; nothing was read");
        return false;
    }
    if (!(inside == src) || landing.width != src.width || landing.height != src.height)
        Log::Warning("ReadPixels: the rectangle reaches past a picture; only the part inside was read");
    // Gets the unclipped rectangle: CopyRect clips against both pictures itself and keeps the
    // offset between them, which passing a clipped one would shift.
    ImageOps::CopyRect(from, src, destination, destX, dstTop);
    return true;
}

Bitmap Graphics::CaptureScreenshot(const Rect& rect) {
    const Bitmap* screen = ScreenPicture();
    if (!screen || screen->Empty()) return {};
    Bitmap out;
    if (rect.width <= 0 || rect.height <= 0) out = *screen;
    else if (!ReadPixels(*screen, rect, out)) return {};
    for (int i = 0, n = out.Width() * out.Height(); i < n; ++i) out.Data()[i].a = 255;
    return out;
}

bool Graphics::WriteScreenshot(const std::string& path) {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) {
        Log::Warning("Screenshot " + path + ": there is no world");
        return false;
    }
    return rs->WriteScreenshot(path);
}

} // namespace eng
