// Sections: voices, listener, mixing.

#include "engine/audio/MixerState.h"

#include "engine/audio/VorbisStream.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Largest gain change per output frame: a full swing takes 256 frames (about 5 ms),
// enough to keep volume steps and mutes from clicking.
constexpr float kGainSlew = 1.0f / 256.0f;

// NaN passes through std::clamp unchanged, so callers test for finite values first.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

MixerState::MixerState(int outputRate, int maxVoices) : outputRate_(outputRate), maxVoices_(maxVoices) {
    // EnforceLimit keeps at most maxVoices playbacks sounding, so the buffers retired in one chunk
    // fit this space and the mixing thread need not grow the vector.
    retired_.reserve(size_t(maxVoices) + 1);
}

// ---------------------------------------------------------------- voices

MixerState::Voice* MixerState::Find(VoiceId id) {
    // The caller holds mutex_, and the pointer is good only until voices_ grows. The generation
    // rejects old handles: once slot 3 is reused with generation 2, the id {3, 1} finds nothing.
    if (id.generation == 0 || id.index >= voices_.size()) return nullptr;
    Voice& v = voices_[id.index];
    return v.used && v.generation == id.generation ? &v : nullptr;
}

const MixerState::Voice* MixerState::Find(VoiceId id) const {
    return const_cast<MixerState*>(this)->Find(id);
}

VoiceId MixerState::CreateVoice() {
    std::lock_guard lock(mutex_);
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(voices_.size());
        voices_.emplace_back();
    }
    Voice& v = voices_[index];
    // Counts on from the slot's last use and skips 0 on overflow, since 0 marks an empty handle:
    // 0xFFFFFFFF is followed by 1. A fresh slot holds 0, so its first voice gets 1.
    const uint32_t generation = v.generation + 1 == 0 ? 1 : v.generation + 1;
    v = Voice{};
    v.used = true;
    v.generation = generation;
    v.oneShots.reserve(4);
    return {index, generation};
}

void MixerState::DestroyVoice(VoiceId id) {
    Voice dead;  // its clip and buffers are released after the lock
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    const uint32_t generation = v->generation;
    dead = std::move(*v);
    *v = Voice{};
    // The count survives the reset so that the next CreateVoice on this slot gives a different id
    // and handles to the dead voice stay stale.
    v->generation = generation;
    freeSlots_.push_back(id.index);
}

// The caller holds mutex_, because nextOrder_ is advanced here. Position is in clip frames, not
// seconds.
Playback MixerState::MakePlayback(const AudioClip& clip, AudioClip::SampleDataPtr data, double position,
                                  float scale) {
    Playback p;
    p.data = std::move(data);
    if (clip.Encoded()) p.stream = VorbisStream::Open(clip.Encoded());
    p.channels = clip.Channels();
    p.frames = clip.FrameCount();
    // Clip frames per output frame at pitch 1: a 22050 Hz clip on a 44100 Hz output gives 0.5.
    p.rateRatio = double(clip.Frequency()) / outputRate_;
    p.position = position;
    p.scale = scale;
    // A later start gets a higher number, which EnforceLimit uses to find the oldest among equals.
    p.order = nextOrder_++;
    return p;
}

// Hands the sample buffer to the caller's list instead of dropping it under the lock. Callers
// outside the limit loop must declare that list before their lock_guard, since locals are
// destroyed in reverse order. The start position is cleared too, so the next Play begins at 0.
void MixerState::StopMain(Voice& v, Retired& retired) {
    if (v.main.data) retired.push_back(std::move(v.main.data));
    v.main = Playback{};
    v.mainActive = false;
    v.startPosition = 0;
}

void MixerState::SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip) {
    Retired retired;
    std::shared_ptr<const AudioClip> old;
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || v->clip == clip) return;
    StopMain(*v, retired);
    // One-shots are left alone, as they hold their own sample data; the old clip reference is let
    // go after the unlock.
    old = std::move(v->clip);
    v->clip = std::move(clip);
}

std::shared_ptr<const AudioClip> MixerState::Clip(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->clip : nullptr;
}

void MixerState::Play(VoiceId id) {
    // Clip() takes and releases the mutex itself, so it has to run before the lock below;
    // std::mutex cannot be locked twice by one thread.
    auto clip = Clip(id);
    if (!clip) return;
    // Decode (when the clip was unloaded) before taking the mixer lock.
    auto data = clip->AcquireSampleData();
    Retired retired;
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || v->clip != clip) return;  // destroyed or given another clip meanwhile
    // Read before StopMain, which clears mainActive and would make a playing voice look silent.
    const bool wasSilent = !Sounding(*v);
    // Play restarts a playing or paused voice; a stopped one starts where SetTime put it.
    const double start = (v->mainActive || v->paused) ? 0.0 : v->startPosition;
    // Comes after the start position is read, because it sets that position to 0.
    StopMain(*v, retired);
    // The flag covers the whole voice, so playing the clip also lets paused one-shots go on.
    v->paused = false;
    if (!data || clip->FrameCount() == 0) return;  // a failed load was logged by the clip
    v->main = MakePlayback(*clip, std::move(data), start, 1.0f);
    v->mainActive = true;
    // A silent voice begins right at its target volume. One that was already sounding keeps its
    // gain and ramps, as its one-shots may still be audible.
    if (wasSilent) v->snapGain = true;
    // May stop the playback just added, if it is the least important.
    EnforceLimit(retired);
}

void MixerState::PlayOneShot(VoiceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || clip->FrameCount() == 0) return;
    if (!std::isfinite(volumeScale)) {
        Log::Warning("AudioVoice.PlayOneShot: volume scale is not a number; using 1");
        volumeScale = 1;
    }
    auto data = clip->AcquireSampleData();
    if (!data) return;
    Retired retired;
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    // Tested before the push, after which the voice would count as sounding. On a paused voice the
    // one-shot is stored but stays silent until the pause ends.
    if (!Sounding(*v)) v->snapGain = true;
    v->oneShots.push_back(MakePlayback(*clip, std::move(data), 0.0, Clamp01(volumeScale)));
    EnforceLimit(retired);
}

void MixerState::Stop(VoiceId id) {
    Retired retired;
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    StopMain(*v, retired);
    for (Playback& p : v->oneShots) retired.push_back(std::move(p.data));
    v->oneShots.clear();
    v->paused = false;
}

void MixerState::SetPaused(VoiceId id, bool paused) {
    Retired retired;
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    // An unchanged state returns early, so a repeated UnPause neither renews the start order nor
    // makes the gain jump.
    if (!v || v->paused == paused) return;
    v->paused = paused;
    if (!paused) {
        v->snapGain = true;
        // Resumed sounds count as just started when the limit picks what to drop.
        if (v->mainActive) v->main.order = nextOrder_++;
        for (Playback& p : v->oneShots) p.order = nextOrder_++;
        // Paused sounds are not counted, so resuming can exceed the limit: with a limit of 32,
        // pause one of 32, start another, resume, and 33 would sound.
        EnforceLimit(retired);
    }
}

bool MixerState::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && Sounding(*v);
}

bool MixerState::IsPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && v->paused;
}

double MixerState::Time(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    if (!v || !v->clip) return 0;
    // For a stopped voice this is where the next Play will start.
    const double frames = v->mainActive ? v->main.position : v->startPosition;
    return frames / v->clip->Frequency();
}

void MixerState::SetTime(VoiceId id, double seconds) {
    if (!std::isfinite(seconds)) {
        Log::Warning("AudioVoice.SetTime: time is not a number; ignored");
        return;
    }
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || !v->clip) return;
    // Seconds become clip frames: 10 s on a 2 s clip at 44100 Hz is cut from 441000 to 88200. A
    // paused voice still has an active clip, so its position moves and UnPause goes on from there,
    // while Play restarts at 0.
    const double frames = std::clamp(seconds * v->clip->Frequency(), 0.0, double(v->clip->FrameCount()));
    if (v->mainActive)
        v->main.position = frames;
    else
        v->startPosition = frames;
}

MixerState::Settings MixerState::GetSettings(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->settings : Settings{};
}

void MixerState::SetSettings(VoiceId id, const Settings& wanted) {
    Settings s = wanted;
    if (!std::isfinite(s.volume) || !std::isfinite(s.pitch)) {
        Log::Warning("AudioVoice: volume or pitch is not a number; ignored");
        // GetSettings locks the mutex, so this must stay above the lock_guard. Only the bad field
        // falls back to its old value; the others still apply.
        const Settings old = GetSettings(id);
        if (!std::isfinite(s.volume)) s.volume = old.volume;
        if (!std::isfinite(s.pitch)) s.pitch = old.pitch;
    }
    s.volume = Clamp01(s.volume);
    s.pitch = std::clamp(s.pitch, 0.0f, kMaxPitch);
    s.priority = std::clamp(s.priority, 0, kLeastPriority);
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->settings = s;
}

// Keeps the number of sounding playbacks within maxVoices_ by stopping the least
// important: the highest priority number, and among equals the one started first.
void MixerState::EnforceLimit(Retired& retired) {
    // Runs with mutex_ held. Each pass stops one playback and scans again, since an erase shifts
    // the one-shot indices. With a limit of 2 and sounds of priority 128 (order 5), 200 (order 7)
    // and 200 (order 9), order 7 goes: 200 beats 128, and 7 started before 9.
    for (;;) {
        int count = 0;
        Voice* victimVoice = nullptr;
        int victimShot = -1;  // -1: the voice's own clip
        // Lower than any clamped priority, so the first playback looked at always becomes the
        // candidate.
        int victimPriority = -1;
        uint64_t victimOrder = 0;
        auto consider = [&](Voice& v, int shot, const Playback& p) {
            ++count;
            const int pr = v.settings.priority;
            if (pr > victimPriority || (pr == victimPriority && p.order < victimOrder)) {
                victimVoice = &v;
                victimShot = shot;
                victimPriority = pr;
                victimOrder = p.order;
            }
        };
        for (Voice& v : voices_) {
            if (!v.used || v.paused) continue;
            if (v.mainActive) consider(v, -1, v.main);
            for (size_t i = 0; i < v.oneShots.size(); ++i) consider(v, int(i), v.oneShots[i]);
        }
        if (count <= maxVoices_ || !victimVoice) return;
        if (victimShot < 0) {
            StopMain(*victimVoice, retired);
        } else {
            auto it = victimVoice->oneShots.begin() + victimShot;
            retired.push_back(std::move(it->data));
            victimVoice->oneShots.erase(it);
        }
    }
}

// ---------------------------------------------------------------- listener

void MixerState::SetListenerVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::Warning("AudioMixer.SetListenerVolume: volume is not a number; ignored");
        return;
    }
    std::lock_guard lock(mutex_);
    listenerVolume_ = Clamp01(volume);
}

float MixerState::ListenerVolume() const {
    std::lock_guard lock(mutex_);
    return listenerVolume_;
}

void MixerState::SetListenerPaused(bool paused) {
    std::lock_guard lock(mutex_);
    // Voices keep their state and still report as playing; Mix just skips them, so their positions
    // stand still and later continue from there.
    listenerPaused_ = paused;
}

bool MixerState::ListenerPaused() const {
    std::lock_guard lock(mutex_);
    return listenerPaused_;
}

// Counts playbacks, not voices, the same way as EnforceLimit: a voice with its clip and two
// one-shots adds 3.
int MixerState::PlayingCount() const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const Voice& v : voices_) {
        if (v.used && !v.paused) count += (v.mainActive ? 1 : 0) + int(v.oneShots.size());
    }
    return count;
}

// ---------------------------------------------------------------- mixing

void MixerState::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    // Taken before mutex_ and held for the whole call; code that needs both must keep this order.
    std::lock_guard mixLock(mixMutex_);
    for (int done = 0; done < frames; done += kChunkFrames) {
        // 600 frames are mixed as 256, 256 and 88, with mutex_ free between the chunks so other
        // calls can get in.
        const int n = std::min(kChunkFrames, frames - done);
        float* chunk = out + 2 * size_t(done);
        // Cleared even when nothing sounds, so a paused listener or an idle mixer yields silence
        // and not old buffer contents.
        std::fill(chunk, chunk + 2 * n, 0.0f);
        {
            std::lock_guard lock(mutex_);
            if (!listenerPaused_) {
                for (Voice& v : voices_) {
                    if (v.used && Sounding(v)) MixVoice(v, chunk, n);
                }
            }
        }
        // Several sounds together can go past full scale; 1.4 is cut to 1.0.
        for (int i = 0; i < 2 * n; ++i) chunk[i] = std::clamp(chunk[i], -1.0f, 1.0f);
        retired_.clear();  // frees ended sounds' buffers outside the lock
    }
}

// Called with mixMutex_ and mutex_ held. One gain curve is worked out per chunk and shared by the
// clip and the one-shots. At most kChunkFrames frames fit, the size of the gains array.
void MixerState::MixVoice(Voice& v, float* out, int frames) {
    const float target = v.settings.mute ? 0.0f : v.settings.volume * listenerVolume_;
    if (v.snapGain) {
        v.gain = target;
        v.snapGain = false;
    }
    float gains[kChunkFrames];
    const float from = v.gain;
    const float delta = target - from;
    // Frames the ramp still needs at kGainSlew per frame; after them the gain holds.
    const int ramp = std::min(frames, int(std::ceil(std::fabs(delta) / kGainSlew)));
    // Going from 1.0 to 0.75, the ramp takes 64 frames of -1/256 each, and the rest of the chunk
    // holds 0.75.
    const float slope = delta < 0 ? -kGainSlew : kGainSlew;
    for (int i = 0; i < ramp; ++i) gains[i] = from + slope * float(i + 1);
    // Lands exactly on the target when the ramp finishes in this chunk, without rounding error. In
    // a shorter chunk it may not: 100 frames of a full swing cover 100/256, and the next chunk
    // goes on from the saved gain.
    if (ramp > 0 && std::fabs(delta) <= kGainSlew * float(ramp)) gains[ramp - 1] = target;
    std::fill(gains + ramp, gains + frames, target);
    v.gain = ramp > 0 ? gains[ramp - 1] : target;

    // A true result from Render is treated as the end of the clip: the voice becomes stopped, and
    // its next Play starts at 0.
    if (v.mainActive && v.main.Render(v.settings.loop, v.settings.pitch, gains, out, frames)) {
        retired_.push_back(std::move(v.main.data));
        v.main = Playback{};
        v.mainActive = false;
        v.startPosition = 0;
    }
    // One-shots pass false for looping whatever the voice's setting, and those that report their
    // end are removed while the others keep their order.
    auto ended = std::remove_if(v.oneShots.begin(), v.oneShots.end(), [&](Playback& p) {
        if (!p.Render(false, v.settings.pitch, gains, out, frames)) return false;
        retired_.push_back(std::move(p.data));
        return true;
    });
    v.oneShots.erase(ended, v.oneShots.end());
}

} // namespace eng
