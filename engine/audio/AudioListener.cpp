/*
 * Static volume and pause calls go straight to the current world's mixer and keep nothing here, so
 * without a world setters do nothing and getters return defaults.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace eng {

float AudioListener::Volume() {
    AudioEngine* e = AudioEngine::Current();
    return e ? e->Mixer().ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    // Must be tested before clamping: comparisons with NaN are false, so std::clamp would pass it
    // on to the mixer.
    if (std::isnan(volume)) {
        Log::Warning("AudioListener: volume NaN ignored");
        return;
    }
    if (AudioEngine* e = AudioEngine::Current()) e->Mixer().SetListenerVolume(std::clamp(volume, 0.0f, 1.0f));
}

bool AudioListener::Paused() {
    AudioEngine* e = AudioEngine::Current();
    return e && e->Mixer().ListenerPaused();
}

void AudioListener::SetPaused(bool paused) {
    if (AudioEngine* e = AudioEngine::Current()) e->Mixer().SetListenerPaused(paused);
}

AudioListener* AudioListener::Current() {
    // Searches afresh on each call, so a listener disabled since is skipped.
    for (AudioListener* l : FindObjectsOfType<AudioListener>())
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

} // namespace eng

ENG_REGISTER(AudioListener) { eng::Reg<eng::AudioListener, eng::Behaviour>("AudioListener"); }
