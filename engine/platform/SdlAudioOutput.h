#pragma once
// Sound through SDL2: the default playback device, opened at the mixer's rate in
// stereo float (SDL converts when the hardware wants something else), pulled from
// the mixer on SDL's audio thread.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <memory>

namespace eng {

class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the device and starts pulling; fails with SDL's reason when there is
    // no audio driver or device.
    [[nodiscard]] static Result<std::unique_ptr<SdlAudioOutput>> Open(const AudioMixer& mixer);
    // The SDL device, or a SilentAudioOutput with an info line when it cannot open.
    static std::unique_ptr<AudioOutput> OpenOrSilent(const AudioMixer& mixer);

    // Closes the device; no pull runs once it returns.
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Tick(double) override {}  // SDL's thread pulls on its own
    std::string Name() const override { return "sdl"; }
    int Rate() const override { return link_.OutputRate(); }
    // Frames per pull, as the device granted it.
    int BufferFrames() const { return bufferFrames_; }

private:
    explicit SdlAudioOutput(MixerLink link);

    MixerLink link_;
    uint32_t device_ = 0;
    int bufferFrames_ = 0;
};

} // namespace eng
