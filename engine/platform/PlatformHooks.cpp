// Installs the platform layer into the engine at start-up: the window loop of
// windowed runs, the SDL sound device of windowed worlds, and, unless a
// renderer brings its own, the screenshot writer.

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FramePicture.h"
#include "engine/platform/Runner.h"
#include "engine/platform/SdlAudioOutput.h"
#include "engine/platform/WindowRunner.h"

namespace eng {
namespace {

[[maybe_unused]] const bool installed = [] {
    Runner::WindowHook() = [](const RunOptions& o, const std::function<bool()>& step) {
        return WindowRunner::Run(o, step);
    };
    AudioEngine::SetDeviceFactory([](const AudioMixer& m) { return SdlAudioOutput::OpenOrSilent(m); });
    // A renderer that sets its own capture replaces this one, whichever starts first.
    if (!Runner::CaptureHook()) Runner::CaptureHook() = [](const std::string& path) { return FramePicture::WritePng(path); };
    return true;
}();

} // namespace
} // namespace eng
