#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <mutex>

namespace eng {
namespace {

struct FactorySlot {
    std::mutex mutex;
    AudioEngine::DeviceFactory make;
};

FactorySlot& Factory() {
    static FactorySlot slot;
    return slot;
}

} // namespace

void AudioEngine::SetDeviceFactory(DeviceFactory make) {
    FactorySlot& f = Factory();
    std::lock_guard lock(f.mutex);
    f.make = std::move(make);
}

AudioEngine* AudioEngine::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<AudioEngine>() : nullptr;
}

AudioEngine::AudioEngine(const WorldConfig& config) : virtualClock_(config.virtualClock) {
    if (!config.headless) {
        DeviceFactory make;
        {
            FactorySlot& f = Factory();
            std::lock_guard lock(f.mutex);
            make = f.make;
        }
        if (make) output_ = make(mixer_);
    }
    if (!output_) {
        auto silent = std::make_unique<SilentAudioOutput>(mixer_);
        silent_ = silent.get();
        output_ = std::move(silent);
    } else {
        silent_ = dynamic_cast<SilentAudioOutput*>(output_.get());
    }
}

AudioEngine::~AudioEngine() {
    // The device may be pulling on its own thread: stop it before the mixer goes.
    silent_ = nullptr;
    output_.reset();
}

void AudioEngine::OnFrameEnd() {
    // The virtual clock's frame is exactly 1/60 s; its float copy in Time would
    // drift by a frame of samples every few minutes.
    double dt = virtualClock_ ? 1.0 / 60.0 : (double)Time::UnscaledDeltaTime();
    output_->Tick(dt);
}

namespace {
[[maybe_unused]] const bool registered = [] {
    World::RegisterSystem(SystemOrder::Audio, [](World& w) { return std::make_unique<AudioEngine>(w.Config()); });
    return true;
}();
} // namespace

} // namespace eng
