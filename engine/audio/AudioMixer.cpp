/*
 * The mixer is a thin handle over a shared MixerState, to which it forwards its calls. It owns the
 * state, while links hold it weakly and can outlive it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/MixerState.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace eng {

bool MixerLink::Mix(float* out, int frames) const {
    // The locked pointer keeps the state alive until this mix ends, even if the mixer is destroyed
    // on another thread meanwhile.
    if (auto state = state_.lock()) {
        state->Mix(out, frames);
        return true;
    }
    // Stereo takes two floats per frame, so 256 frames clear 512 floats; a null buffer or a count
    // of zero or less writes nothing.
    if (out && frames > 0) std::fill(out, out + 2 * size_t(frames), 0.0f);
    return false;
}

AudioMixer::AudioMixer(int outputRate, int maxVoices) {
    if (outputRate < 8000 || outputRate > 384000) {
        Log::Error("AudioMixer: output rate " + std::to_string(outputRate) + " is out of range; using " +
                   std::to_string(kDefaultRate));
        outputRate = kDefaultRate;
    }
    if (maxVoices < 1) {
        Log::Error("AudioMixer: at least one voice is needed, got " + std::to_string(maxVoices) + "; using " +
                   std::to_string(kDefaultMaxVoices));
        maxVoices = kDefaultMaxVoices;
    }
    // Built only after both arguments are repaired, so the state never sees a rejected value.
    state_ = std::make_shared<MixerState>(outputRate, maxVoices);
}

AudioMixer::~AudioMixer() = default;

int AudioMixer::OutputRate() const { return state_->OutputRate(); }
int AudioMixer::MaxVoices() const { return state_->MaxVoices(); }
void AudioMixer::SetListenerVolume(float volume) { state_->SetListenerVolume(volume); }
float AudioMixer::ListenerVolume() const { return state_->ListenerVolume(); }
void AudioMixer::SetListenerPaused(bool paused) { state_->SetListenerPaused(paused); }
bool AudioMixer::ListenerPaused() const { return state_->ListenerPaused(); }
int AudioMixer::PlayingCount() const { return state_->PlayingCount(); }
void AudioMixer::Mix(float* out, int frames) { state_->Mix(out, frames); }

MixerLink AudioMixer::Link() const {
    MixerLink link;
    link.state_ = state_;
    // Copied, so the link can still report the rate once the state is gone.
    link.rate_ = state_->OutputRate();
    return link;
}

} // namespace eng
