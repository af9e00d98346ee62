#pragma once
// Where the mix goes: a device that consumes the mixer's output at its rate.
// SilentAudioOutput (headless, tests, no sound device) and SdlAudioOutput
// (engine/platform) implement it; the engine ticks whichever it has once a frame.

#include <string>

namespace eng {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Once per engine frame with the frame's unscaled duration in seconds (time
    // scale does not slow sound). A device that pulls on its own thread ignores it.
    virtual void Tick(double unscaledDeltaSeconds) = 0;
    // Short name for log lines: "silent", "sdl".
    virtual std::string Name() const = 0;
    // Frames per second consumed from the mixer.
    virtual int Rate() const = 0;
};

} // namespace eng
