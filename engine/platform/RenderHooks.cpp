// The executable's screenshots and the window's picture come from the render
// system of the current world.

#include "engine/platform/Runner.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {

[[maybe_unused]] const bool installed = [] {
    Runner::CaptureHook() = [](const std::string& path) {
        RenderSystem* rs = RenderSystem::Current();
        return rs && rs->WriteScreenshot(path);
    };
    Runner::FrameImageHook() = []() -> const Bitmap* {
        RenderSystem* rs = RenderSystem::Current();
        return rs && !rs->ScreenPicture().Empty() ? &rs->ScreenPicture() : nullptr;
    };
    return true;
}();

} // namespace
} // namespace eng
