#pragma once
// A sound source on a scene object: plays its clip (looping or once), any
// number of one-shots over it, with volume, pitch, mute and priority. It plays
// through the mixer of its world's AudioEngine; sound is not placed in space.
//
// Life: a source plays only while enabled on an active object. Disabling it or
// deactivating the object stops it (time back to 0); enabling it again plays
// the clip from the start when playOnAwake is set. Destroying it stops its sounds.
//
// Ranges: volume 0..1, pitch 0..16 (playback speed: 2 is an octave up and half
// as long), priority 0 (most important) .. 256, 128 by default; values outside
// are clamped and NaN is ignored with a warning. When more sounds would play than
// the mixer allows, the least important one is stopped (see docs/audio.md).

#include "engine/audio/AudioVoice.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace eng {

class AudioClip;

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // The source's own clip. Another clip stops what the clip was playing (one-shots
    // go on); the same clip changes nothing. The source keeps the clip alive.
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<const AudioClip> c);

    // Plays the clip from the start (restarting a playing or paused one), or from
    // where SetTime put a stopped source. Refused with a warning while disabled or
    // inactive; nothing without a clip. An unloaded clip loads its samples first.
    void Play();
    // Plays `c` once over whatever the source plays, at volume × volumeScale (0..1);
    // never loops and leaves the clip untouched. Refused like Play; a null clip warns.
    void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1);
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();

    // True while the clip or a one-shot sounds; false when paused or stopped. A
    // clip that does not loop stops once its last sample has been mixed.
    bool IsPlaying() const;
    // Position in the clip, seconds; setting clamps to 0..length and seeks a
    // playing source or sets where a stopped one starts.
    float Time() const;
    void SetTime(float seconds);

    float Volume() const { return volume; }
    void SetVolume(float v);
    float Pitch() const { return pitch; }
    void SetPitch(float p);
    bool Loop() const { return loop; }
    void SetLoop(bool on);
    // Muted sources go on playing, silently.
    bool Mute() const { return mute; }
    void SetMute(bool on);
    // Play the clip when the source is enabled on an active object (at creation and after each re-activation).
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool on) { playOnAwake = on; }
    int Priority() const { return priority; }
    void SetPriority(int p);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The voice in the world's mixer, made on first need (after the object exists).
    AudioVoice& Voice();
    bool CanStart(const char* what);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    int priority = 128;
    bool closed = false;  // destroyed: no voice is made again
    AudioVoice voice;
};

} // namespace eng
