#pragma once
// One sound source in a mixer: a clip of its own that it plays, pauses, seeks and
// loops, plus any number of overlapping one-shots. The owner (later the
// AudioSource component) holds the voice; destroying it stops its sounds at once.
//
// Main thread. Every operation is safe against the mixing thread. A voice made
// with the default constructor, or whose mixer is gone, ignores every call and
// reads as stopped.
//
// Priority: 0 is the most important, 256 the least, 128 by default. When a start
// would make more sounds play than the mixer allows, the least important sound is
// stopped (the highest number; among equals the one started first), which may be
// the sound just started.

#include <cstdint>
#include <memory>

namespace eng {

class AudioClip;
class AudioMixer;
class MixerState;
struct VoiceId;

class AudioVoice {
public:
    AudioVoice() = default;
    explicit AudioVoice(AudioMixer& mixer);
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // True while linked to a live mixer.
    bool IsLinked() const;

    // The voice's own clip. Setting another clip stops it (one-shots go on);
    // setting the same clip changes nothing. The voice keeps the clip alive.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip() const;

    // Plays the clip, loading its samples first when they were unloaded (a failed
    // load is logged and the voice stays stopped). A playing or paused voice
    // restarts from 0; a stopped one starts at the time last set, else 0.
    void Play();
    // Plays `clip` once over whatever the voice plays, at the voice's volume times
    // volumeScale (0..1) and its pitch; never loops; the voice's clip is untouched.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    // Freezes the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();

    // True while the clip or a one-shot is sounding; false when paused or stopped.
    // A non-looping clip ends, and stops being played, once its last frame is mixed.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Position in the voice's clip, seconds (0 without a clip). Setting it clamps to
    // 0..length and seeks a playing voice, or sets where a stopped one will start.
    float Time() const;
    void SetTime(float seconds);

    // Volume 0..1 (clamped), pitch 0..16 (playback speed; 2 plays an octave up in
    // half the time), loop (the clip restarts at its end), mute (keeps playing at
    // zero volume), priority 0..256. Volume changes reach the output in a ~5 ms ramp.
    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    bool Loop() const;
    void SetLoop(bool loop);
    bool Mute() const;
    void SetMute(bool mute);
    int Priority() const;
    void SetPriority(int priority);

private:
    VoiceId Id() const;
    void Release();

    std::weak_ptr<MixerState> state_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace eng
