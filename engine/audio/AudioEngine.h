#pragma once
// The world's sound: one mixer and one output device, stepped once per frame
// after everything else (OnFrameEnd), so sounds started during a frame begin in
// that frame's mix.
//
// Devices: a headless world (tests, scripted runs) uses the silent device, which
// consumes exactly the frame's time worth of samples: 1/60 s (800 frames at
// 48000 Hz) per frame on the virtual clock, the measured frame time otherwise.
// A world with a window asks the platform layer's device factory (SDL output,
// which itself falls back to silent when no sound device opens).
//
// Close order: the device goes before the mixer; voices left over read as
// stopped once the mixer is gone.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/World.h"

#include <functional>
#include <memory>

namespace eng {

class SilentAudioOutput;

class AudioEngine final : public WorldSystem {
public:
    using DeviceFactory = std::function<std::unique_ptr<AudioOutput>(const AudioMixer&)>;

    // Installed by the platform layer at start-up; used by worlds that are not headless.
    // An empty factory (or one that returns null) gives the silent device.
    static void SetDeviceFactory(DeviceFactory make);

    // The current world's audio engine; null without a world.
    static AudioEngine* Current();

    explicit AudioEngine(const WorldConfig& config);
    ~AudioEngine() override;

    AudioMixer& Mixer() { return mixer_; }
    AudioOutput& Output() { return *output_; }
    // The silent device when that is what plays (always headless); null for a real device.
    SilentAudioOutput* Silent() const { return silent_; }

    // Ticks the device with this frame's unscaled time.
    void OnFrameEnd() override;

private:
    AudioMixer mixer_;
    std::unique_ptr<AudioOutput> output_;  // declared after the mixer: destroyed first
    SilentAudioOutput* silent_ = nullptr;
    bool virtualClock_ = true;
};

} // namespace eng
