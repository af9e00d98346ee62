/*
 * Keeps a sound source's clip and settings on the scene object and drives one voice in the mixer
 * of the world's AudioEngine. Setters store the checked value and pass it on only when a voice is
 * linked; Voice() copies all the stored values into a voice it makes, so what was set earlier is
 * not lost. Awake, Play, PlayOneShot and SetTime may make the voice, while Stop, Pause and the
 * readers use what is there. After OnDestroy none is made again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

// Refuses infinities as well as NaN, so the setters keep their old value; std::clamp alone would
// let NaN through.
bool Finite(float v, const char* what, const LogContext* where) {
    if (std::isfinite(v)) return true;
    Log::Warning(std::string("AudioSource: ") + what + " " + std::to_string(v) + " ignored", where);
    return false;
}

} // namespace

AudioSource::~AudioSource() = default;

// An unlinked voice is still returned when the source is closed or no engine is found, so callers
// need no check: calls on it do nothing. A voice whose mixer is gone is replaced here.
AudioVoice& AudioSource::Voice() {
    if (voice.IsLinked() || closed) return voice;
    World* w = GetObject() ? GetObject()->GetWorld() : World::Current();
    AudioEngine* engine = w ? w->GetSystem<AudioEngine>() : nullptr;
    if (!engine) return voice;
    voice = AudioVoice(engine->Mixer());
    voice.SetClip(clip);
    voice.SetVolume(volume);
    voice.SetPitch(pitch);
    voice.SetLoop(loop);
    voice.SetMute(mute);
    voice.SetPriority(priority);
    return voice;
}

// A source that is being destroyed is refused silently; only a disabled or inactive one logs.
bool AudioSource::CanStart(const char* what) {
    if (closed || IsDestroyRequested()) return false;
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource: cannot ") + what + " while the source is disabled or its object inactive",
                 this);
    return false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> c) {
    if (c == clip) return;
    clip = std::move(c);
    if (voice.IsLinked()) voice.SetClip(clip);
}

void AudioSource::Play() {
    if (!CanStart("play")) return;
    if (!clip) return;
    Voice().Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c) {
        Log::Warning("AudioSource: PlayOneShot needs a clip", this);
        return;
    }
    if (!Finite(volumeScale, "one-shot volume", this)) return;
    if (!CanStart("play a one-shot")) return;
    Voice().PlayOneShot(std::move(c), std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() { voice.Stop(); }
void AudioSource::Pause() { voice.Pause(); }
void AudioSource::UnPause() { voice.UnPause(); }  // a disabled source is stopped, never paused

bool AudioSource::IsPlaying() const { return voice.IsPlaying(); }
float AudioSource::Time() const { return voice.Time(); }

// The position lives only in the voice, so one is made if needed. With a clip set, a time given
// while disabled is where the next Play starts.
void AudioSource::SetTime(float seconds) {
    if (!Finite(seconds, "time", this)) return;
    Voice().SetTime(seconds);
}

void AudioSource::SetVolume(float v) {
    if (!Finite(v, "volume", this)) return;
    volume = std::clamp(v, 0.0f, 1.0f);
    if (voice.IsLinked()) voice.SetVolume(volume);
}

void AudioSource::SetPitch(float p) {
    if (!Finite(p, "pitch", this)) return;
    pitch = std::clamp(p, 0.0f, 16.0f);
    if (voice.IsLinked()) voice.SetPitch(pitch);
}

void AudioSource::SetLoop(bool on) {
    loop = on;
    if (voice.IsLinked()) voice.SetLoop(on);
}

void AudioSource::SetMute(bool on) {
    mute = on;
    if (voice.IsLinked()) voice.SetMute(on);
}

void AudioSource::SetPriority(int p) {
    priority = std::clamp(p, 0, 256);
    if (voice.IsLinked()) voice.SetPriority(priority);
}

void AudioSource::Awake() { Voice(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { voice.Stop(); }

void AudioSource::OnDestroy() {
    // Keeps Voice() from creating voices, so a late SetTime cannot take a mixer slot again;
    // assigning the empty voice then frees the current slot and ends its sounds.
    closed = true;
    voice = AudioVoice();
}

} // namespace eng

ENG_REGISTER(AudioSource) {
    using eng::AudioSource;
    // Property writes go through the setters and so get the same checks; isPlaying and time are
    // registered without a setter.
    eng::Reg<AudioSource, eng::Behaviour>("AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
        .Property("priority", &AudioSource::Priority, &AudioSource::SetPriority)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Property("time", &AudioSource::Time)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}
