#pragma once
// AudioSystem: the one component that knows every sound. Entry i of `audios` is
// the clip and entry i of `audioParams` the playing parameters of the AudioId of
// value i; both come from the main scene's fields or from an audio table
// (`audioTable`, format in AudioTable.h). Effects play through the pool
// (AudioSourceControll) at the player's sound volume × the sound's own volume;
// the music plays on the application manager's own source, which takes its clip
// and parameters from here too.
//
// Sections: instance; designer fields; playing; stopping; look-ups; engine steps.
//
// Memory: when it wakes, the samples of every clip no live source holds are
// released, so memory holds only what plays; every gcFrameRate frames it runs
// the pool's release pass (AudioSourceControll::AutoGC).
//
// Static operations do nothing, or return nullptr, when there is no instance.
// Returned sources are valid for the call; keep an eng::Ref across frames.

#include "game/audio/AudioId.h"
#include "game/audio/AudioParam.h"

#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
}
struct AudioTable;

class AudioSystem : public eng::Behaviour {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    // ---- instance ----
    // The component that woke last, or nullptr.
    static AudioSystem* Instance();

    // ---- designer fields ----
    int32_t gcFrameRate = 300;  // frames between release passes; 0 or less: none
    std::vector<Clip> audios;
    std::vector<AudioParam> audioParams;
    // Resource path of an audio table (e.g. "Sound/AudioTable"); when set, the two
    // lists are built from it as the component wakes, replacing what the scene gave.
    std::string audioTable;

    // ---- playing ----
    // Plays id through the pool; with fadeInTime > 0 (seconds) the volume rises from
    // 0.01. nullptr for None, an id outside the lists or without clip (nothing logged).
    // A clip without parameter entry logs "[音效参数未初始化]:" + the member name and
    // plays at volume 1, pitch 1, once.
    static eng::AudioSource* PlayAudioWith(AudioId id, float fadeInTime = 0);
    eng::AudioSource* PlayAudio(AudioId id, float fadeInTime = 0);
    // One id drawn uniformly from ids, played without fade; nothing for an empty
    // list or when the draw is None.
    void PlayRandomAudio(std::span<const AudioId> ids) { PlayRandomAudios(ids); }
    void PlayRandomAudios(std::span<const AudioId> ids);
    static void PlayRandomAudioWith(std::span<const AudioId> ids);
    static void PlayRandomAudioBy(std::span<const AudioId> ids) { PlayRandomAudioWith(ids); }

    // ---- stopping (through the pool; fade times in seconds, 0: at once) ----
    static void StopAudio(eng::AudioSource* source, float fadeOutTime = 0);
    // Every pooled source playing the id's clip.
    static void StopAudio(AudioId audioId, float fadeOutTime = 0);
    // Fades every playing pooled sound out over 1 s; the music is left alone.
    static void StopAllAudios();

    // ---- look-ups ----
    // The clip of id; nullptr when the value is not inside `audios` or has no clip.
    Clip GetAudio(AudioId id) const;
    static Clip GetAudioWith(AudioId id);
    // The parameters of id; nullptr when the value is not inside `audioParams`.
    // Valid until the lists change.
    const AudioParam* GetAudioParam(AudioId id) const;
    // Takes the lists of a loaded table (releasing the samples no source holds).
    void SetAudioTable(AudioTable table);

    // ---- engine steps ----
    void Awake() override;
    void Update() override;

private:
    void ReleaseUnheldClips();
};
