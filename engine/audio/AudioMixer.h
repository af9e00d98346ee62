#pragma once
// The mixer: every voice (AudioVoice) of the game summed to stereo float at one
// output rate, with a listener volume and pause over all of them.
//
// Threads: the main thread drives voices and the listener; one output device
// calls Mix (on the main thread for the silent device, on SDL's audio thread for
// SdlAudioOutput). Every call is safe against the others; the lock is held for
// at most one 256-frame chunk of mixing.
//
// Lifetime: voices and devices hold a link that goes quiet once the mixer is
// destroyed, so destroying the mixer first is safe; an output device should still
// be closed before it, so no sound is cut mid-buffer.

#include <memory>

namespace eng {

class MixerState;

// A non-owning link to a mixer for output devices; checked on every use.
class MixerLink {
public:
    MixerLink() = default;

    // Mixes like AudioMixer::Mix; writes silence and returns false once the mixer is gone.
    bool Mix(float* out, int frames) const;
    // Output rate of the mixer linked to (kept after it is gone); 0 for an empty link.
    int OutputRate() const { return rate_; }
    bool Alive() const { return !state_.expired(); }

private:
    friend class AudioMixer;
    std::weak_ptr<MixerState> state_;
    int rate_ = 0;
};

class AudioMixer {
public:
    static constexpr int kDefaultRate = 48000;
    static constexpr int kDefaultMaxVoices = 32;

    // outputRate in frames per second (48000 or 44100 in practice; 8000..384000 is
    // accepted, anything else logs an error and uses 48000). maxVoices is how many
    // sounds (voice clips and one-shots) may sound at once; at least 1.
    explicit AudioMixer(int outputRate = kDefaultRate, int maxVoices = kDefaultMaxVoices);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int OutputRate() const;
    int MaxVoices() const;

    // Listener: volume 0..1 multiplies every voice; pause freezes all playback
    // (voices keep IsPlaying, time does not advance, output is silence).
    void SetListenerVolume(float volume);
    float ListenerVolume() const;
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const;

    // Sounds mixing now: each playing voice clip and each one-shot counts; paused ones do not.
    int PlayingCount() const;

    // Overwrites `frames` stereo frames of `out` (2 * frames floats, left then right),
    // clipped to -1..1, and advances every playing sound by that much time.
    void Mix(float* out, int frames);

    // For output devices.
    MixerLink Link() const;

private:
    friend class AudioVoice;
    std::shared_ptr<MixerState> state_;
};

} // namespace eng
