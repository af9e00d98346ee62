#pragma once
// Internal to engine/audio: the state an AudioMixer shares with its voices and
// output devices. Callers use AudioMixer, AudioVoice and MixerLink instead.
//
// Threads: every public operation takes `mutex_` briefly. Samples are decoded
// before the lock, and buffers let go of inside it are freed after it, so the
// audio thread never waits for a decode or a large free. Mix holds the lock for
// one chunk of kChunkFrames at a time, so a main-thread call waits at most one
// chunk (about 25 us with 32 voices).

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

struct VoiceId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live voice
};

class MixerState {
public:
    static constexpr int kChunkFrames = 256;
    static constexpr int kDefaultPriority = 128;
    static constexpr int kLeastPriority = 256;

    // What a voice's owner sets directly; read and written whole under the lock.
    struct Settings {
        float volume = 1;   // 0..1
        float pitch = 1;    // playback speed, 0..kMaxPitch
        bool loop = false;  // the voice's own clip; one-shots never loop
        bool mute = false;
        int priority = kDefaultPriority;  // 0 most important .. 256 least
    };
    static constexpr float kMaxPitch = 16;

    MixerState(int outputRate, int maxVoices);

    int OutputRate() const { return outputRate_; }
    int MaxVoices() const { return maxVoices_; }

    // --- Voices.
    VoiceId CreateVoice();
    void DestroyVoice(VoiceId id);

    void SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip(VoiceId id) const;
    void Play(VoiceId id);
    void PlayOneShot(VoiceId id, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    bool IsPlaying(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    double Time(VoiceId id) const;
    void SetTime(VoiceId id, double seconds);
    Settings GetSettings(VoiceId id) const;
    void SetSettings(VoiceId id, const Settings& settings);

    // --- Listener.
    void SetListenerVolume(float volume);
    float ListenerVolume() const;
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const;
    int PlayingCount() const;

    // --- Mixing: overwrites `frames` stereo frames (2 floats each) of `out`.
    void Mix(float* out, int frames);

private:
    using Retired = std::vector<AudioClip::SampleDataPtr>;

    struct Voice {
        bool used = false;
        uint32_t generation = 0;
        std::shared_ptr<const AudioClip> clip;
        Settings settings;
        bool paused = false;
        bool mainActive = false;
        Playback main;
        double startPosition = 0;  // where the next Play begins, in clip frames
        std::vector<Playback> oneShots;
        float gain = 0;            // gain applied last, ramps toward the target
        bool snapGain = true;      // the voice was silent: start at the target
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    static bool Sounding(const Voice& v) { return !v.paused && (v.mainActive || !v.oneShots.empty()); }
    Playback MakePlayback(const AudioClip& clip, AudioClip::SampleDataPtr data, double position, float scale);
    static void StopMain(Voice& v, Retired& retired);
    void EnforceLimit(Retired& retired);
    void MixVoice(Voice& v, float* out, int frames);

    const int outputRate_;
    const int maxVoices_;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<uint32_t> freeSlots_;
    uint64_t nextOrder_ = 1;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;

    std::mutex mixMutex_;  // one mixing caller at a time; guards retired_
    Retired retired_;      // buffers of sounds that ended in the chunk being mixed
};

} // namespace eng
