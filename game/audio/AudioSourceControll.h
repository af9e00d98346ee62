#pragma once
// AudioSourceControll: the pool of audio sources that plays the sound effects.
// A play takes an idle source (or adds one), sets it up and starts it; a stop
// may fade out. Pooled sources live on objects named "AudioSource0",
// "AudioSource1"... (the number is the pool's size when the source was made),
// children of the AudioSystem object and kept across scene loads; each also
// carries a SoundVolumeAdaption and a TestAudio. The pool only grows, to the
// largest number of sounds that played at once; a destroyed source is dropped
// from it at the next play.
//
// Memory: a clip's samples are released when a source leaves it (reused for
// another clip, stopped, or found idle by the periodic pass of AudioSystem) and
// no other live source, in the pool or not (the music source, sources placed in
// scenes), holds the clip. The next play loads them again.
//
// One instance per run, made on first use. Main thread only. Source pointers
// returned here are valid for the call; keep an eng::Ref across frames.

#include "game/audio/AudioId.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
class SceneObject;
}

class AudioSourceControll {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    // The pool, made and initialised on first use (and again in a new world).
    static AudioSourceControll& Instance();
    // True once the pool exists.
    static bool IsInit();

    // An empty object "AudioSourceControll", kept across scene loads; made by Init when absent.
    eng::Ref<eng::SceneObject> gameObject;
    // The pool in creation order.
    std::vector<eng::Ref<eng::AudioSource>> audioSources;
    // Clips held by live sources other than the one under test, rebuilt before each
    // release check that another pooled source does not settle first.
    std::vector<Clip> usingAudioClips;

    void Init();

    // Plays clip on a pooled source at the player's sound volume × volume (0..1 after
    // the product), at priority 50; the source's follower keeps volume (clamped to 0..5)
    // as its ratio. nullptr without a clip or a world.
    eng::AudioSource* PlaySound(const Clip& clip) { return PlaySound(clip, 1, 1, false); }
    eng::AudioSource* PlaySound(const Clip& clip, float volume) { return PlaySound(clip, volume, 1, false); }
    eng::AudioSource* PlaySound(const Clip& clip, float volume, bool loop) { return PlaySound(clip, volume, 1, loop); }
    eng::AudioSource* PlaySound(const Clip& clip, float volume, float pitch, bool loop);
    // As PlaySound; with fadeTime > 0 the volume starts at 0.01 and rises to its
    // level over fadeTime seconds (unscaled).
    eng::AudioSource* PlaySoundFadeIn(const Clip& clip, float volume, float pitch, bool loop, float fadeTime);

    // Nothing for a missing or idle source. fadeOutTime > 0: a volume fade to 0 that
    // stops the source at the end (it counts as playing until then); else at once.
    void StopAudio(eng::AudioSource* source, float fadeOutTime);
    // StopAudio on every pooled source playing the id's clip; nothing for None.
    void StopAudio(AudioId audioId, float fadeOutTime);
    // Fades every playing pooled source to 0 over 1 second, logging "StopAllAudio"
    // once per source. Other sources (the music) are left alone.
    void StopAllAudios();

    // The playing pooled sources whose clip is the id's clip (a new list).
    std::vector<eng::AudioSource*> GetAudioSources(AudioId audioId);

    // The periodic release pass: the release check on every idle pooled source.
    void AutoGC();
    // The release check for a source that is about to take `next` (or has stopped):
    // its clip's samples are released unless the clip is `next` or another live
    // source holds it.
    void CleanMemory(eng::AudioSource* source) { CleanMemory(source, nullptr); }
    void CleanMemory(eng::AudioSource* source, const Clip& next);

    // The last idle pooled source, or a new one. nullptr without a world.
    eng::AudioSource* GetOrCreateSource();
    // Rebuilds usingAudioClips from every live source but `leaveOut`.
    void RefreshUsingAudioClip(const eng::AudioSource* leaveOut);
    // The clips held by the live sources of the current world (pooled or not),
    // leaveOut excepted; each once.
    static std::vector<Clip> HeldClips(const eng::AudioSource* leaveOut);

private:
    eng::AudioSource* Start(const Clip& clip, float volume, float pitch, bool loop);
    eng::AudioSource* CreateSource();

    static inline std::unique_ptr<AudioSourceControll> instance;
};
