#pragma once
// Internal to engine/audio: one sound being played by the mixer, a voice's own
// clip or one of its one-shots, and how it is resampled into the output.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace eng {

class VorbisStream;

struct Playback {
    AudioClip::SampleDataPtr data;  // held while playing, so unloading the clip cannot pull it away
    std::shared_ptr<VorbisStream> stream;  // a streamed clip's decoder; then data is empty
    int channels = 1;
    int64_t frames = 0;             // at least 1 while playing
    double rateRatio = 1;           // clip frequency / output rate
    double position = 0;            // in clip frames
    float scale = 1;                // one-shot volume scale
    uint64_t order = 0;             // when it started, for dropping the oldest

    // Adds frameCount stereo output frames, resampled by linear interpolation at
    // rateRatio × pitch, each times gains[i] × scale; mono goes to both sides.
    // Returns true when a non-looping sound has played its last frame.
    bool Render(bool loop, float pitch, const float* gains, float* out, int frameCount);

private:
    bool RenderStreamed(bool loop, double step, const float* gains, float* out, int frameCount);
};

} // namespace eng
