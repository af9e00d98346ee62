#pragma once
// An output device without sound: each Tick mixes exactly the frames that the
// elapsed time covers and throws them away (or keeps them, when capturing), so
// playback advances as it would through speakers. Headless frames of 1/60 s at
// 48000 Hz consume exactly 800 frames each; a fractional remainder carries over,
// so odd frame times and rates never drift.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <vector>

namespace eng {

class SilentAudioOutput final : public AudioOutput {
public:
    explicit SilentAudioOutput(const AudioMixer& mixer);

    // Mixes round(elapsed time × rate) frames in total; a negative or non-finite delta counts as 0,
    // one above 60 s as 60 s.
    void Tick(double unscaledDeltaSeconds) override;
    std::string Name() const override { return "silent"; }
    int Rate() const override { return link_.OutputRate(); }

    // Frames consumed since creation.
    int64_t FramesMixed() const { return framesMixed_; }

    // Capturing keeps every mixed frame (interleaved stereo) until cleared; for tests
    // that listen to what would have been heard. Off by default.
    void SetCapture(bool on) { capture_ = on; }
    const std::vector<float>& Captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }

private:
    static constexpr int kBlockFrames = 1024;

    MixerLink link_;
    double pending_ = 0;  // frames owed but not yet whole, in [0, 1) apart from rounding
    int64_t framesMixed_ = 0;
    bool capture_ = false;
    std::vector<float> captured_;
    std::vector<float> block_;
};

} // namespace eng
