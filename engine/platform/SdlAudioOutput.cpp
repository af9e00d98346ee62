#include "engine/platform/SdlAudioOutput.h"

#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace eng {

namespace {

// About 21 ms at 48000 Hz: short enough for a tap to sound at once, long enough
// not to starve on a busy desktop.
constexpr int kWantedBufferFrames = 1024;

// SDL's audio thread. The link mixes into the device's float buffer in place.
void Pull(void* user, Uint8* stream, int bytes) {
    const auto* link = static_cast<const MixerLink*>(user);
    link->Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

} // namespace

SdlAudioOutput::SdlAudioOutput(MixerLink link) : link_(std::move(link)) {}

Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open(const AudioMixer& mixer) {
    using R = Result<std::unique_ptr<SdlAudioOutput>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return R::Fail(std::string("SDL audio: ") + SDL_GetError());

    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput(mixer.Link()));
    SDL_AudioSpec want{};
    want.freq = mixer.OutputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kWantedBufferFrames;
    want.callback = Pull;
    want.userdata = &out->link_;  // the output lives on the heap, so this address holds
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, and the mixer keeps its rate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        std::string why = std::string("SDL audio: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::Fail(why);
    }
    out->device_ = device;
    out->bufferFrames_ = have.samples;
    SDL_PauseAudioDevice(device, 0);
    return R::Ok(std::move(out));
}

std::unique_ptr<AudioOutput> SdlAudioOutput::OpenOrSilent(const AudioMixer& mixer) {
    auto sdl = Open(mixer);
    if (sdl) {
        Log::Info("Audio: SDL output \"" + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
                  "\" at " + std::to_string(mixer.OutputRate()) + " Hz, " + std::to_string((*sdl)->BufferFrames()) +
                  " frames per buffer");
        return std::move(*sdl);
    }
    Log::Info("Audio: no output device (" + sdl.Error() + "); playing silently");
    return std::make_unique<SilentAudioOutput>(mixer);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) {
        // Closing waits for a pull in progress to finish.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(0) == 0) SDL_Quit();  // the last SDL user frees the rest
    }
}

} // namespace eng
