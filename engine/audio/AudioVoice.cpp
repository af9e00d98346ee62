/*
 * A move-only handle to one voice slot in MixerState, held as a weak pointer plus the slot's index
 * and generation. Each operation locks the pointer, which keeps the state alive for the length of
 * the call, and hands the id to the matching MixerState method, where the mutex is taken and a
 * stale id is ignored. If the state is gone, readers return a fallback and the rest do nothing.
 * Releasing the handle, by destruction or by moving another into it, destroys the slot.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerState.h"

namespace eng {

// The link is weak, so a voice does not keep its mixer's state alive.
AudioVoice::AudioVoice(AudioMixer& mixer) : state_(mixer.state_) {
    const VoiceId id = mixer.state_->CreateVoice();
    index_ = id.index;
    generation_ = id.generation;
}

AudioVoice::~AudioVoice() { Release(); }

// The source is left with generation 0, which names no voice, so its destructor cannot destroy the
// slot that now belongs to this handle. Its leftover index does no harm.
AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : state_(std::move(other.state_)), index_(other.index_), generation_(other.generation_) {
    other.state_.reset();
    other.generation_ = 0;
}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this != &other) {
        // The old slot must go before its id is overwritten, or it would stay in use and keep
        // sounding with no handle to stop it. The self-assignment test protects the handle's own
        // slot from this.
        Release();
        state_ = std::move(other.state_);
        index_ = other.index_;
        generation_ = other.generation_;
        other.state_.reset();
        other.generation_ = 0;
    }
    return *this;
}

VoiceId AudioVoice::Id() const { return {index_, generation_}; }

// May be called again on an empty handle: the lock then yields null and nothing is destroyed.
void AudioVoice::Release() {
    if (auto state = state_.lock()) state->DestroyVoice(Id());
    state_.reset();
    generation_ = 0;
}

bool AudioVoice::IsLinked() const { return generation_ != 0 && !state_.expired(); }

namespace {

// Each call checks the link: the mixer may have been destroyed since the last one.
template <class R, class F>
R With(const std::weak_ptr<MixerState>& link, VoiceId id, R fallback, F&& call) {
    if (auto state = link.lock()) return call(*state, id);
    return fallback;
}

template <class F>
void With(const std::weak_ptr<MixerState>& link, VoiceId id, F&& call) {
    if (auto state = link.lock()) call(*state, id);
}

// Owner-set fields are written only from the main thread, so read-modify-write is safe.
template <class F>
void EditSettings(const std::weak_ptr<MixerState>& link, VoiceId id, F&& change) {
    // The read and the write lock the mixer separately, so a chunk may be mixed between them; it
    // sees the old settings whole, never half a change. For a stale id the read gives defaults and
    // the write is dropped.
    With(link, id, [&](MixerState& m, VoiceId v) {
        MixerState::Settings s = m.GetSettings(v);
        change(s);
        m.SetSettings(v, s);
    });
}

MixerState::Settings SettingsOf(const std::weak_ptr<MixerState>& link, VoiceId id) {
    return With(link, id, MixerState::Settings{}, [](MixerState& m, VoiceId v) { return m.GetSettings(v); });
}

} // namespace

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    With(state_, Id(), [&](MixerState& m, VoiceId v) { m.SetClip(v, std::move(clip)); });
}
std::shared_ptr<const AudioClip> AudioVoice::Clip() const {
    return With(state_, Id(), std::shared_ptr<const AudioClip>(), [](MixerState& m, VoiceId v) { return m.Clip(v); });
}
void AudioVoice::Play() { With(state_, Id(), [](MixerState& m, VoiceId v) { m.Play(v); }); }
void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    With(state_, Id(), [&](MixerState& m, VoiceId v) { m.PlayOneShot(v, std::move(clip), volumeScale); });
}
void AudioVoice::Stop() { With(state_, Id(), [](MixerState& m, VoiceId v) { m.Stop(v); }); }
void AudioVoice::Pause() { With(state_, Id(), [](MixerState& m, VoiceId v) { m.SetPaused(v, true); }); }
void AudioVoice::UnPause() { With(state_, Id(), [](MixerState& m, VoiceId v) { m.SetPaused(v, false); }); }
bool AudioVoice::IsPlaying() const {
    return With(state_, Id(), false, [](MixerState& m, VoiceId v) { return m.IsPlaying(v); });
}
bool AudioVoice::IsPaused() const {
    return With(state_, Id(), false, [](MixerState& m, VoiceId v) { return m.IsPaused(v); });
}
float AudioVoice::Time() const {
    // The return type follows the fallback, so the mixer's double is narrowed to float here.
    return With(state_, Id(), 0.0f, [](MixerState& m, VoiceId v) { return float(m.Time(v)); });
}
void AudioVoice::SetTime(float seconds) {
    With(state_, Id(), [&](MixerState& m, VoiceId v) { m.SetTime(v, seconds); });
}

float AudioVoice::Volume() const { return SettingsOf(state_, Id()).volume; }
// The range is enforced in MixerState::SetSettings, so reading back gives the clamped value: after
// SetVolume(3), Volume() is 1.
void AudioVoice::SetVolume(float volume) { EditSettings(state_, Id(), [&](auto& s) { s.volume = volume; }); }
float AudioVoice::Pitch() const { return SettingsOf(state_, Id()).pitch; }
void AudioVoice::SetPitch(float pitch) { EditSettings(state_, Id(), [&](auto& s) { s.pitch = pitch; }); }
bool AudioVoice::Loop() const { return SettingsOf(state_, Id()).loop; }
void AudioVoice::SetLoop(bool loop) { EditSettings(state_, Id(), [&](auto& s) { s.loop = loop; }); }
bool AudioVoice::Mute() const { return SettingsOf(state_, Id()).mute; }
void AudioVoice::SetMute(bool mute) { EditSettings(state_, Id(), [&](auto& s) { s.mute = mute; }); }
int AudioVoice::Priority() const { return SettingsOf(state_, Id()).priority; }
void AudioVoice::SetPriority(int priority) { EditSettings(state_, Id(), [&](auto& s) { s.priority = priority; }); }

} // namespace eng
