/*
 * Plays sounds on pooled sources and releases samples that no source needs. Both play calls go
 * through Start, which takes an idle source or makes one, settles the memory of the clip it held,
 * ends a leftover fade and then sets it up. A stop either cuts the source and runs the release
 * check at once, or hands it to a TweenVolume fade and returns while it still plays. The pool
 * holds Refs that turn null when a source is destroyed, so each loop over it tests them first.
 */
#include "game/audio/AudioSourceControll.h"

#include "game/audio/AudioSystem.h"
#include "game/audio/SoundVolumeAdaption.h"
#include "game/audio/TestAudio.h"
#include "game/audio/TweenVolume.h"
#include "game/data/SerializeManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <string>

using namespace eng;

namespace {

constexpr int kPoolPriority = 50;
constexpr float kFadeInStartVolume = 0.01f;
constexpr float kStopAllFadeTime = 1.0f;

// Compares clip objects by address: two separate clip objects with the same sound count as
// different.
bool Holds(const std::vector<AudioSourceControll::Clip>& clips, const AudioClip* clip) {
    return std::any_of(clips.begin(), clips.end(), [&](const auto& c) { return c.get() == clip; });
}

} // namespace

AudioSourceControll& AudioSourceControll::Instance() {
    // Without a world Init does nothing, so the caller may get a pool whose gameObject is still
    // null; the next call tries again.
    if (!instance) instance = std::make_unique<AudioSourceControll>();
    // also when the object went with its world: a new world gets a new one
    if (!instance->gameObject) instance->Init();
    return *instance;
}

bool AudioSourceControll::IsInit() { return instance != nullptr; }

void AudioSourceControll::Init() {
    if (gameObject || !World::Current()) return;
    SceneObject* o = SceneObject::Create("AudioSourceControll");
    if (!o) return;
    DontDestroyOnLoad(o);
    gameObject = o;
}

// The new source joins the pool idle. Until Start plays it, GetOrCreateSource would hand it out
// again.
AudioSource* AudioSourceControll::CreateSource() {
    if (!World::Current()) return nullptr;
    // destroyed sources would only inflate the numbers in the names
    std::erase_if(audioSources, [](const Ref<AudioSource>& s) { return !s; });
    AudioSystem* system = AudioSystem::Instance();
    SceneObject* parent = system ? system->GetObject() : nullptr;
    // The number is a label, not a key: if AudioSource1 of three is destroyed, two remain and the
    // new source is named AudioSource2 once more.
    SceneObject* o = SceneObject::Create("AudioSource" + std::to_string(audioSources.size()), parent);
    if (!o) return nullptr;
    DontDestroyOnLoad(o);
    auto* source = o->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    o->AddComponent<SoundVolumeAdaption>();
    o->AddComponent<TestAudio>();
    audioSources.emplace_back(source);
    return source;
}

AudioSource* AudioSourceControll::GetOrCreateSource() {
    // The loop runs to the end, so the last idle source wins: with 0 and 2 idle, 2 is taken. A
    // source fading out still plays and is passed over.
    AudioSource* idle = nullptr;
    for (const Ref<AudioSource>& s : audioSources)
        if (AudioSource* a = s.Get(); a && !a->IsPlaying()) idle = a;
    return idle ? idle : CreateSource();
}

std::vector<AudioSourceControll::Clip> AudioSourceControll::HeldClips(const AudioSource* leaveOut) {
    std::vector<Clip> held;
    // every live source counts, the pool's and all others: above all the music
    // source, which may play a clip that a pooled source has just left
    ForEachObject(
        [&](SceneObject* o) {
            for (const auto& c : o->Components()) {
                const auto* s = dynamic_cast<const AudioSource*>(c.get());
                if (s && s != leaveOut && s->Clip() && !Holds(held, s->Clip().get())) held.push_back(s->Clip());
            }
            return true;
        },
        true);
    return held;
}

// The list shares ownership of its clips, so they stay alive at least until the next rebuild.
void AudioSourceControll::RefreshUsingAudioClip(const AudioSource* leaveOut) { usingAudioClips = HeldClips(leaveOut); }

void AudioSourceControll::CleanMemory(AudioSource* source, const Clip& next) {
    if (!source) return;
    // A copy of the pointer, which keeps the clip object alive through the check.
    const Clip held = source->Clip();
    // Replaying the same clip keeps its samples. After a stop, next is null and only a source
    // without a clip ends here.
    if (!held || held == next) return;
    // another pooled holder settles it without walking the scenes
    for (const Ref<AudioSource>& s : audioSources)
        if (const AudioSource* a = s.Get(); a && a != source && a->Clip() == held) return;
    // The source under test must be left out, or it would count as a holder of its own clip and
    // nothing would be released.
    RefreshUsingAudioClip(source);
    if (!Holds(usingAudioClips, held.get())) held->UnloadAudioData();
}

AudioSource* AudioSourceControll::Start(const Clip& clip, float volume, float pitch, bool loop) {
    if (!clip) return nullptr;
    const float v = SerializeManager::SoundVolume() * volume;
    AudioSource* source = GetOrCreateSource();
    if (!source) return nullptr;
    // Must come before SetClip, because the check reads the old clip from the source.
    CleanMemory(source, clip);
    // a fade begun on this source may still run although its sound ended by
    // itself; left running it would fade out and stop the new sound
    TweenVolume::End(source->GetObject());
    source->SetEnabled(true);
    source->SetPriority(kPoolPriority);
    source->SetPitch(pitch);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(v);
    source->Play();
    // The follower gets the sound's own volume, not the product: with the player's volume at 0.5
    // and volume 0.8, the source is set to 0.4 and the ratio to 0.8.
    if (auto* follower = source->GetObject()->GetComponent<SoundVolumeAdaption>()) follower->SetRadio(volume);
    return source;
}

AudioSource* AudioSourceControll::PlaySound(const Clip& clip, float volume, float pitch, bool loop) {
    return Start(clip, volume, pitch, loop);
}

AudioSource* AudioSourceControll::PlaySoundFadeIn(const Clip& clip, float volume, float pitch, bool loop, float fadeTime) {
    AudioSource* source = Start(clip, volume, pitch, loop);
    if (!source || fadeTime <= 0) return source;
    // Start has already set the full level; reading it back gives the fade its target. The low
    // start volume must be in place before Begin, which receives only the duration and the target.
    const float v = source->Volume();
    source->SetVolume(kFadeInStartVolume);
    TweenVolume::Begin(source->GetObject(), fadeTime, v);
    return source;
}

void AudioSourceControll::StopAudio(AudioSource* source, float fadeOutTime) {
    if (!source || !source->IsPlaying()) return;
    if (fadeOutTime > 0) {
        // The source keeps playing during the fade, so it is neither reused nor checked for
        // release here.
        TweenVolume::Begin(source->GetObject(), fadeOutTime, 0);
        return;
    }
    // Stop comes first, so that samples are not released under a playing source.
    source->Stop();
    CleanMemory(source);
}

void AudioSourceControll::StopAudio(AudioId audioId, float fadeOutTime) {
    if (audioId == AudioId::None) return;
    for (AudioSource* s : GetAudioSources(audioId)) StopAudio(s, fadeOutTime);
}

void AudioSourceControll::StopAllAudios() {
    for (const Ref<AudioSource>& s : audioSources) {
        AudioSource* a = s.Get();
        if (!a || !a->IsPlaying()) continue;
        TweenVolume::Begin(a->GetObject(), kStopAllFadeTime, 0);
        Log::Info("StopAllAudio");
    }
}

std::vector<AudioSource*> AudioSourceControll::GetAudioSources(AudioId audioId) {
    std::vector<AudioSource*> out;
    if (audioId == AudioId::None || audioSources.empty()) return out;
    // Sources are matched by clip, not by the id that started them. If two ids share one clip
    // object, asking for either returns the sounds of both, and so does a stop by id.
    const Clip clip = AudioSystem::GetAudioWith(audioId);
    if (!clip) return out;
    for (const Ref<AudioSource>& s : audioSources)
        if (AudioSource* a = s.Get(); a && a->Clip() == clip && a->IsPlaying()) out.push_back(a);
    return out;
}

// Playing sources are skipped because they still need their samples. An idle source keeps its clip
// reference, so it is checked again on each pass.
void AudioSourceControll::AutoGC() {
    for (const Ref<AudioSource>& s : audioSources)
        if (AudioSource* a = s.Get(); a && !a->IsPlaying()) CleanMemory(a);
}
