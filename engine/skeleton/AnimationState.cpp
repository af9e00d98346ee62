/*
 * Plays animations of one skeleton data set on numbered tracks, where a track has a current entry,
 * a queue behind it and a chain of older entries being mixed out. SetAnimation, AddAnimation and
 * the clear calls change a track, Update moves the times and starts queued entries, and Apply
 * hands the current entries to the mixer to pose a skeleton. Changes don't call back directly:
 * they append notices to pending, and Deliver sends them once the tracks are consistent. Entries
 * that leave a track wait in ended, because notices and callers may still point at them, until a
 * later call outside a callback frees them.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

// Sections: lookups and mixes, setting/queueing/clearing, time, pose, notices.

namespace eng {
namespace {

// A step longer than this many loops fires the notices of the last ones only,
// so a huge dt on a tiny loop cannot stall the frame.
constexpr int kMaxLoopsPerStep = 100;

// A zero, negative or NaN timeScale gives 0, so an entry can stand still but not run backwards.
float Speed(const TrackEntry& e) { return e.timeScale > 0 ? e.timeScale : 0; }

const SkeletonDataPtr& EmptyData() {
    static const SkeletonDataPtr empty = std::make_shared<SkeletonData>();
    return empty;
}

} // namespace

AnimationState::AnimationState(SkeletonDataPtr skeletonData) : data(std::move(skeletonData)) {
    assert(data && "AnimationState needs data");
    // Where asserts are compiled out, empty data stands in for null, so the other methods can use
    // data without a check.
    if (!data) data = EmptyData();
}

// Entries still on a track are freed without End notices.
AnimationState::~AnimationState() = default;

// ---- lookups and mixes ----------------------------------------------------

bool AnimationState::CheckTrack(int track, std::string_view name) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Warning("AnimationState '" + data->name + "': track " + std::to_string(track) + " for '" + std::string(name) +
                 "' is outside 0.." + std::to_string(kMaxTracks - 1));
    return false;
}

const Animation* AnimationState::Lookup(std::string_view name) const {
    const Animation* anim = data->FindAnimation(name);
    if (!anim) Log::Warning("AnimationState '" + data->name + "': no animation '" + std::string(name) + "'");
    return anim;
}

bool AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    int a = data->FindAnimationIndex(from), b = data->FindAnimationIndex(to);
    if (a < 0 || b < 0) {
        Log::Warning("AnimationState '" + data->name + "': cannot mix '" + std::string(from) + "' to '" + std::string(to) +
                     "': no such animation");
        return false;
    }
    // The key has from in the high 32 bits and to in the low ones: 2 to 5 is 0x0000000200000005,
    // and 5 to 2 is a separate mix. A stored 0 is a hard cut that overrides defaultMix.
    mixes[(uint64_t)a << 32 | (uint32_t)b] = seconds > 0 ? seconds : 0;
    return true;
}

float AnimationState::GetMix(int fromAnimation, int toAnimation) const {
    auto it = mixes.find((uint64_t)fromAnimation << 32 | (uint32_t)toAnimation);
    return it == mixes.end() ? defaultMix : it->second;
}

// ---- setting, queueing, clearing ----------------------------------------

AnimationState::Track& AnimationState::TrackAt(int track) {
    // Growing may move the Track objects, so a Track reference must not be held across this call;
    // the entries are on the heap and stay put.
    if ((int)tracks.size() <= track) tracks.resize(track + 1);
    return tracks[track];
}

std::unique_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    auto e = std::make_unique<TrackEntry>();
    e->id = nextEntryId++;
    e->track = track;
    e->animation = &animation;
    // The index comes from pointer distance, so animation must be an element of data->animations
    // and not a copy.
    e->animationIndex = (int)(&animation - data->animations.data());
    e->loop = loop;
    return e;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    FreeEnded();
    if (!CheckTrack(track, name)) return nullptr;
    if (name.empty()) {
        ClearTrack(track);
        return nullptr;
    }
    const Animation* anim = Lookup(name);
    if (!anim) return nullptr;
    Track& t = TrackAt(track);
    while (!t.queue.empty()) {
        End(std::move(t.queue.front()));
        t.queue.pop_front();
    }
    std::unique_ptr<TrackEntry> entry = NewEntry(track, *anim, loop);
    TrackEntry* result = entry.get();
    if (t.current) {
        // An entry still counting down its delay gets no Interrupt and is not mixed from; it just
        // ends.
        if (t.current->Started()) {
            Notify(TrackEventType::Interrupt, t.current.get());
            entry->mixDuration = GetMix(t.current->animationIndex, entry->animationIndex);
        }
        // The old entry brings its own mixingFrom along, so quick changes build a chain of entries
        // fading out.
        if (entry->mixDuration > 0) entry->mixingFrom = std::move(t.current);
        else End(std::move(t.current));
    }
    t.current = std::move(entry);
    // Sent after the new entry is in place, so a callback that asks for the current one gets it.
    // The new entry's Start notice waits for the next Update.
    Deliver();
    return result;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    FreeEnded();
    if (!CheckTrack(track, name)) return nullptr;
    const Animation* anim = Lookup(name);
    if (!anim) return nullptr;
    Track& t = TrackAt(track);
    std::unique_ptr<TrackEntry> entry = NewEntry(track, *anim, loop);
    TrackEntry* result = entry.get();
    TrackEntry* prev = t.queue.empty() ? t.current.get() : t.queue.back().get();
    if (!prev) {
        // With nothing to follow, the entry becomes current at once and a negative trackTime
        // counts the delay down: 0.5 begins at -0.5.
        entry->trackTime = delay > 0 ? -delay : 0;
        t.current = std::move(entry);
        return result;
    }
    entry->mixDuration = GetMix(prev->animationIndex, entry->animationIndex);
    // startAt is a position on the previous entry's trackTime. A positive delay is taken from that
    // entry's start, not from its end.
    if (delay > 0) {
        entry->startAt = delay;
    } else {
        // The end of the loop in progress (a queued entry has not started its first).
        double d = prev->Duration(), played = std::max(prev->trackTime, 0.0f);
        // For a 2 s loop played to 3 s the end is 2 * (1 + 1) = 4; with a mix of 0.5 and delay 0
        // the next entry starts at 3.5, so the mix is over as the loop ends. A negative delay
        // moves that earlier.
        double end = d <= 0 ? 0 : prev->loop ? d * (std::floor(played / d) + 1) : d;
        entry->startAt = (float)std::max(0.0, end - entry->mixDuration + delay);
    }
    t.queue.push_back(std::move(entry));
    return result;
}

// Leaves the notices queued for the caller to deliver, so ClearTracks empties all tracks before
// the first callback runs.
void AnimationState::EndTrack(int track) {
    if (track < 0 || track >= (int)tracks.size()) return;
    Track& t = tracks[track];
    if (t.current) End(std::move(t.current));
    while (!t.queue.empty()) {
        End(std::move(t.queue.front()));
        t.queue.pop_front();
    }
}

void AnimationState::ClearTrack(int track) {
    FreeEnded();
    EndTrack(track);
    Deliver();
}

void AnimationState::ClearTracks() {
    FreeEnded();
    for (int i = 0; i < (int)tracks.size(); ++i) EndTrack(i);
    Deliver();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < (int)tracks.size() ? tracks[track].current.get() : nullptr;
}

// Also finds queued entries and those being mixed out, but not ended ones, even while their memory
// is still held.
TrackEntry* AnimationState::FindEntry(uint64_t id) const {
    for (const Track& t : tracks) {
        for (TrackEntry* e = t.current.get(); e; e = e->MixingFrom())
            if (e->id == id) return e;
        for (const auto& q : t.queue)
            if (q->id == id) return q.get();
    }
    return nullptr;
}

// ---- time -----------------------------------------------------------------

void AnimationState::Update(float dt) {
    FreeEnded();
    float step = (dt > 0 ? dt : 0) * (timeScale > 0 ? timeScale : 0);
    for (Track& t : tracks)
        if (t.current) UpdateTrack(t, step);
    // Delivered after the loop because a callback may set an animation on a new track, and growing
    // tracks would invalidate t.
    Deliver();
}

void AnimationState::UpdateTrack(Track& t, float dt) {
    TrackEntry& e = *t.current;
    float from = e.trackTime;
    e.trackTime += dt * Speed(e);
    if (!e.Started()) return;
    bool first = !e.startNotified;
    if (first) {
        e.startNotified = true;
        Notify(TrackEventType::Start, &e);
    }
    // A delay that runs out within the step is cut off at 0: from -0.1 to 0.15 plays 0 to 0.15.
    // This comes before StartNext so that Complete precedes the Interrupt of the entry that
    // follows.
    FireTimed(e, std::max(from, 0.0f), e.trackTime, first);
    AdvanceMixes(e, dt);
    StartNext(t);
}

// Moves the entries being mixed out along and drops the ones whose mix is over.
void AnimationState::AdvanceMixes(TrackEntry& entry, float dt) {
    for (TrackEntry* e = &entry; e->mixingFrom; e = e->mixingFrom.get()) {
        TrackEntry& from = *e->mixingFrom;
        from.trackTime += dt * Speed(from);
        // The mix runs at the incoming entry's own speed, so pausing that entry pauses its mix
        // too.
        e->mixTime += dt * Speed(*e);
    }
    for (TrackEntry* e = &entry; e->mixingFrom; e = e->mixingFrom.get()) {
        if (e->mixTime >= e->mixDuration) {
            // End also ends everything further down the chain, so there is nothing left to walk.
            End(std::move(e->mixingFrom));
            break;
        }
    }
}

// Starts queued entries whose time has come, carrying the overshoot so that a
// long step lands each one where it would have been with small steps.
void AnimationState::StartNext(Track& t) {
    while (!t.queue.empty()) {
        TrackEntry& cur = *t.current;
        TrackEntry& next = *t.queue.front();
        if (cur.trackTime < next.startAt) return;
        // Overshoot is turned back into unscaled time: at speed 2, trackTime 3 and startAt 2 give
        // 0.5 s, which the next entry then plays at its own speed.
        float late = Speed(cur) > 0 ? (cur.trackTime - next.startAt) / Speed(cur) : 0;
        // Only the owning pointer moves; cur and next refer to the entries themselves and stay
        // good below.
        std::unique_ptr<TrackEntry> nextOwned = std::move(t.queue.front());
        t.queue.pop_front();
        Notify(TrackEventType::Interrupt, &cur);
        if (next.mixDuration > 0) nextOwned->mixingFrom = std::move(t.current);
        else End(std::move(t.current));
        t.current = std::move(nextOwned);
        next.trackTime = late * Speed(next);
        next.mixTime = next.trackTime;
        // Marked here so that UpdateTrack doesn't announce the start, or fire the events at time
        // 0, a second time.
        next.startNotified = true;
        Notify(TrackEventType::Start, &next);
        FireTimed(next, 0, next.trackTime, true);
        // The overshoot alone may outlast the mix.
        if (next.mixingFrom && next.mixTime >= next.mixDuration) End(std::move(next.mixingFrom));
    }
}

// Events with times in (from, to] of the animation, or [from, to] when inclusive.
void AnimationState::FireEvents(TrackEntry& entry, float from, float to, bool inclusive) {
    for (const SkeletonEvent& ev : entry.GetAnimation().events) {
        if (ev.time > to) break;
        // Leaving out from keeps an event on a step boundary from firing twice: one at 0.5 belongs
        // to the step that ends there.
        if (ev.time > from || (inclusive && ev.time == from)) Notify(TrackEventType::Event, &entry, &ev);
    }
}

// Notices for the stretch of trackTime from `from` to `to`; `first` when the
// stretch begins at the entry's start, so that events at time 0 fire.
void AnimationState::FireTimed(TrackEntry& e, float from, float to, bool first) {
    const double d = e.Duration();
    if (d <= 0) {
        // Nothing to play through: it completes on its first step and holds.
        if (first) {
            FireEvents(e, 0, 0, true);
            ++e.completions;
            Notify(TrackEventType::Complete, &e);
        }
        return;
    }
    if (!e.loop) {
        // The end was reached in an earlier step, so Complete is not sent again.
        if (from >= d) return;
        FireEvents(e, from, (float)std::min<double>(to, d), first);
        if (to >= d) {
            ++e.completions;
            Notify(TrackEventType::Complete, &e);
        }
        return;
    }
    // With d = 2, going from 1.5 to 4.5 gives loops 0 and 2: events in (1.5, 2], Complete, [0, 2],
    // Complete, then [0, 0.5]. Each wrap is inclusive so that events at time 0 fire again.
    double loopFrom = std::floor(from / d), loopTo = std::floor(to / d);
    float at = (float)(from - loopFrom * d);
    bool inclusive = first;
    if (loopTo - loopFrom > kMaxLoopsPerStep) {
        // Skipped loops still count as completions: 250 loops in one step add 150 here, and the
        // last 100 are played out below.
        e.completions += (int)(loopTo - loopFrom - kMaxLoopsPerStep);
        loopFrom = loopTo - kMaxLoopsPerStep;
        at = 0;
        inclusive = true;
    }
    for (double loop = loopFrom; loop < loopTo; ++loop) {
        FireEvents(e, at, (float)d, inclusive);
        ++e.completions;
        Notify(TrackEventType::Complete, &e);
        at = 0;
        inclusive = true;
    }
    FireEvents(e, at, (float)(to - loopTo * d), inclusive);
}

// ---- pose -----------------------------------------------------------------

bool AnimationState::Apply(Skeleton& skeleton) {
    // Compares the data pointer, so a skeleton made from an equal copy of the data is refused as
    // well.
    if (skeleton.DataPtr() != data) {
        Log::Error("AnimationState '" + data->name + "': cannot pose skeleton '" + skeleton.Data().name +
                   "' made from other data");
        return false;
    }
    currents.clear();
    // Empty tracks are passed as null so that a position in the list remains the track number.
    for (const Track& t : tracks) currents.push_back(t.current.get());
    mixer.Apply(skeleton, currents);
    return true;
}

// ---- notices --------------------------------------------------------------

void AnimationState::End(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    Notify(TrackEventType::End, entry.get());
    if (entry->mixingFrom) End(std::move(entry->mixingFrom));
    // Kept rather than freed, because the notice just queued points at the entry.
    ended.push_back(std::move(entry));
}

void AnimationState::Notify(TrackEventType type, TrackEntry* entry, const SkeletonEvent* event) {
    // Stores bare pointers, so the entry must stay on a track or in ended until Deliver has run.
    pending.push_back({type, entry, event});
}

// Entries ended by earlier calls; kept until now so that pointers handed out
// (or passed to callbacks) by those calls stay good while their caller looks.
void AnimationState::FreeEnded() {
    if (!delivering) ended.clear();
}

int AnimationState::AddListener(Listener listener) {
    int id = nextListenerId++;
    // Each slot has its own allocation, so Deliver's reference to it survives a callback that adds
    // listeners.
    listeners.push_back(std::make_unique<ListenerSlot>(ListenerSlot{id, std::move(listener)}));
    return id;
}

void AnimationState::RemoveListener(int id) {
    for (auto& l : listeners)
        if (l->id == id) l->removed = true;
    if (!delivering)
        std::erase_if(listeners, [](const auto& l) { return l->removed; });
}

void AnimationState::Deliver() {
    // A call from inside a callback returns here, and the outer loop reaches its notices after
    // those already queued.
    if (delivering) return;
    delivering = true;
    // By index: callbacks may queue more notices and listeners while we walk.
    for (size_t i = 0; i < pending.size(); ++i) {
        // A copy, because a callback that queues notices may make pending reallocate.
        const Pending p = pending[i];
        TrackEntry& e = *p.entry;
        // Copies, so that a callback may replace itself.
        switch (p.type) {
        case TrackEventType::Start: if (auto cb = e.onStart) cb(e); break;
        case TrackEventType::Interrupt: if (auto cb = e.onInterrupt) cb(e); break;
        case TrackEventType::Complete: if (auto cb = e.onComplete) cb(e); break;
        case TrackEventType::End: if (auto cb = e.onEnd) cb(e); break;
        case TrackEventType::Event: if (auto cb = e.onEvent) cb(e, *p.event); break;
        }
        // Listeners added by these callbacks hear from the next notice on.
        for (size_t k = 0, n = listeners.size(); k < n; ++k) {
            ListenerSlot& l = *listeners[k];
            if (!l.removed) l.fn(p.type, e, p.event);
        }
    }
    pending.clear();
    delivering = false;
    std::erase_if(listeners, [](const auto& l) { return l->removed; });
}

} // namespace eng
