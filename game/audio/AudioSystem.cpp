/*
 * Turns an AudioId into a clip and its parameters and passes plays and stops on to the pool. Awake
 * makes the component current, may replace both lists from a table, and releases samples that no
 * live source holds; Update then runs the pool's release pass at a frame interval. The static
 * functions reach the component through Current(), so before the first Awake they do nothing.
 */
#include "game/audio/AudioSystem.h"

#include "game/audio/AudioSourceControll.h"
#include "game/audio/AudioTable.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace eng;

namespace {

// Holds a Ref rather than a raw pointer, so Instance() gives nullptr once the component is
// destroyed.
Ref<AudioSystem>& Current() {
    static Ref<AudioSystem> instance;
    return instance;
}

// A value without a member name is shown as its number, so the log line still identifies it.
std::string MemberName(AudioId id) {
    const std::string_view name = EnumName(id);
    return name.empty() ? std::to_string(EnumValue(id)) : std::string(name);
}

} // namespace

AudioSystem* AudioSystem::Instance() { return Current().Get(); }

AudioSource* AudioSystem::PlayAudioWith(AudioId id, float fadeInTime) {
    AudioSystem* s = Instance();
    return s ? s->PlayAudio(id, fadeInTime) : nullptr;
}

AudioSource* AudioSystem::PlayAudio(AudioId id, float fadeInTime) {
    if (id == AudioId::None) return nullptr;
    // without a clip nothing plays and nothing is worth a message, also when the
    // parameter entry is missing as well
    const Clip clip = GetAudio(id);
    if (!clip) return nullptr;
    // The defaults of AudioParam (volume 1, pitch 1, no loop) stand when audioParams is shorter
    // than audios, as can happen when the scene fills the two lists separately.
    AudioParam param;
    if (const AudioParam* p = GetAudioParam(id)) param = *p;
    else Log::Warning("[音效参数未初始化]:" + MemberName(id), this);
    AudioSourceControll& pool = AudioSourceControll::Instance();
    if (fadeInTime > 0) return pool.PlaySoundFadeIn(clip, param.volume, param.pitch, param.isLoop, fadeInTime);
    return pool.PlaySound(clip, param.volume, param.pitch, param.isLoop);
}

void AudioSystem::PlayRandomAudios(std::span<const AudioId> ids) {
    if (ids.empty()) return;
    // The upper bound is exclusive: three ids give index 0, 1 or 2. An id listed twice among three
    // is drawn two times in three.
    const AudioId id = ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))];
    // None can serve as a chance of silence: in a list of one sound and None, half the draws play
    // nothing.
    if (id != AudioId::None) PlayAudio(id, 0);
}

void AudioSystem::PlayRandomAudioWith(std::span<const AudioId> ids) {
    if (AudioSystem* s = Instance()) s->PlayRandomAudios(ids);
}

void AudioSystem::StopAudio(AudioSource* source, float fadeOutTime) {
    // The test on Instance() also keeps a stop from creating the pool when there is no sound
    // system.
    if (Instance()) AudioSourceControll::Instance().StopAudio(source, fadeOutTime);
}

void AudioSystem::StopAudio(AudioId audioId, float fadeOutTime) {
    if (Instance()) AudioSourceControll::Instance().StopAudio(audioId, fadeOutTime);
}

void AudioSystem::StopAllAudios() {
    if (Instance()) AudioSourceControll::Instance().StopAllAudios();
}

AudioSystem::Clip AudioSystem::GetAudio(AudioId id) const {
    const int32_t i = EnumValue(id);
    // With three entries, values 0 to 2 pass; a negative value is refused before the cast to an
    // unsigned index.
    if (i < 0 || static_cast<size_t>(i) >= audios.size()) return nullptr;
    return audios[static_cast<size_t>(i)];
}

AudioSystem::Clip AudioSystem::GetAudioWith(AudioId id) {
    AudioSystem* s = Instance();
    return s ? s->GetAudio(id) : nullptr;
}

const AudioParam* AudioSystem::GetAudioParam(AudioId id) const {
    const int32_t i = EnumValue(id);
    if (i < 0 || static_cast<size_t>(i) >= audioParams.size()) return nullptr;
    return &audioParams[static_cast<size_t>(i)];
}

void AudioSystem::SetAudioTable(AudioTable table) {
    audios = std::move(table.audios);
    audioParams = std::move(table.audioParams);
    // Must follow the moves, because the pass walks audios and has to cover the newly loaded
    // clips.
    ReleaseUnheldClips();
}

void AudioSystem::ReleaseUnheldClips() {
    if (audios.empty()) return;
    // nullptr leaves no source out, so a clip set on an idle source counts as held too. HeldClips
    // is static and does not create the pool.
    const std::vector<Clip> held = AudioSourceControll::HeldClips(nullptr);
    for (const Clip& c : audios)
        if (c && std::find(held.begin(), held.end(), c) == held.end()) c->UnloadAudioData();
}

void AudioSystem::Awake() {
    Current() = this;
    // the sound system lives for the whole run, like the manager beside it
    DontDestroyOnLoad(GetObject());
    if (audioTable.empty()) {
        ReleaseUnheldClips();
        return;
    }
    auto table = AudioTable::Load(audioTable);
    if (!table) {
        Log::Error("AudioSystem: " + table.Error() + "; the scene's sound lists stay", this);
        // The scene's lists stay in use after a failed load, so their unheld samples are released
        // just as without a table.
        ReleaseUnheldClips();
        return;
    }
    SetAudioTable(std::move(*table));
}

void AudioSystem::Update() {
    // The first test also prevents a modulo by zero; the second avoids creating a pool only to
    // clean it.
    if (gcFrameRate <= 0 || !AudioSourceControll::IsInit()) return;
    // At 300 the pass runs on frames 300, 600 and so on.
    if (Time::FrameCount() % gcFrameRate == 0) AudioSourceControll::Instance().AutoGC();
}

ENG_REGISTER(AudioSystem) {
    // PlayAudio is taken by address, which works while it has a single overload; a second one
    // would make the expression ambiguous.
    eng::Reg<AudioSystem, eng::Behaviour>("AudioSystem")
        .Field("gcFrameRate", &AudioSystem::gcFrameRate)
        .Field("audios", &AudioSystem::audios)
        .Field("audioParams", &AudioSystem::audioParams)
        .Field("audioTable", &AudioSystem::audioTable)
        .Method("PlayAudio", &AudioSystem::PlayAudio);
}
