#pragma once
// Plays animations of one SkeletonData on numbered tracks and poses a Skeleton
// with them: Update(dt) advances time and delivers notices, Apply(skeleton)
// writes the pose, then the caller runs skeleton.UpdateWorldTransform().
//
// Tracks are applied in index order; a higher track covers what it keys (by its
// entry's alpha) and lets the lower tracks show through elsewhere. Each track
// has a current entry, the entries it is still mixing out, and a queue.
//
// Rules (docs/skeleton-format.md has the long form):
// - Pose: every property an applied entry keys starts from the set-up pose;
//   properties no entry keys are left to the caller, except that one keyed on
//   the previous Apply and no longer keyed returns to its set-up value.
// - Mixing: a new current entry cross-fades from the one it replaced over
//   mixDuration (the pair's mix, else the default mix). Values blend linearly,
//   rotations the short way round; attachments and draw order switch half-way.
//   A property keyed by only one side blends with the tracks below.
// - Only the current entry fires Complete and Event notices; entries being
//   mixed out keep moving but stay silent.
// - A non-looping entry that has ended stays current, holding its last pose,
//   until something replaces it or the track is cleared.
// - Queue (AddAnimation, delay measured in the previous entry's trackTime):
//   delay > 0 starts the entry `delay` seconds after the previous entry starts;
//   delay <= 0 starts it at the end of the previous entry's loop in progress (or
//   of its animation when not looping) minus the mix duration, plus delay.
//   On an empty track the entry becomes current and waits max(delay, 0).
// - Notices: Start (at the Update where the entry begins to play), Interrupt,
//   Complete (after the events of that loop), Event, End (always last, once).
//   They are queued and delivered before the public call that caused them
//   returns, never nested: a call made from a callback has its notices
//   delivered after the current one. The entry's own callback runs first, then
//   the state's listeners in the order they were added. Callbacks may set,
//   queue and clear animations but must not destroy the state.

#include "engine/skeleton/PoseMixer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

enum class TrackEventType { Start, Interrupt, Complete, End, Event };

class AnimationState {
public:
    // event is set for TrackEventType::Event only.
    using Listener = std::function<void(TrackEventType, TrackEntry&, const SkeletonEvent*)>;

    static constexpr int kMaxTracks = 32;

    // A null data gives a state that plays nothing (and asserts in debug builds).
    explicit AnimationState(SkeletonDataPtr data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data; }

    // Makes the named animation current on the track now, dropping the queue;
    // the old current is interrupted and mixed out (or ended when no mix
    // applies). An empty name clears the track and returns nullptr. An unknown
    // name or a track outside 0..kMaxTracks-1 logs a warning, changes nothing and
    // returns nullptr.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues the named animation after the track's last entry (see the queue
    // rule above). Same failures as SetAnimation; an empty name is unknown.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Ends the track's current, mixing and queued entries. The pose they keyed
    // returns to the set-up pose at the next Apply.
    void ClearTrack(int track);
    void ClearTracks();

    // The track's current entry (possibly still waiting for its delay), nullptr when empty.
    TrackEntry* GetCurrent(int track) const;
    int TrackCount() const { return (int)tracks.size(); }
    // A live entry (current, mixing out or queued) by Id(), nullptr once it ended.
    TrackEntry* FindEntry(uint64_t id) const;

    // Mix durations in seconds. A pair's own mix wins over the default (0 at first).
    void SetDefaultMix(float seconds) { defaultMix = seconds > 0 ? seconds : 0; }
    float DefaultMix() const { return defaultMix; }
    // Returns false, with a warning, when either animation is unknown.
    bool SetMix(std::string_view from, std::string_view to, float seconds);
    float GetMix(int fromAnimation, int toAnimation) const;

    // Speed of every track; negative counts as 0 (frozen).
    void SetTimeScale(float scale) { timeScale = scale; }
    float TimeScale() const { return timeScale; }

    // Advances every track by dt seconds (times the time scales), starts queued
    // entries, ends finished mixes and delivers the notices.
    void Update(float dt);
    // Poses the skeleton's local bones, slots and draw order from the tracks;
    // does not touch world transforms. The skeleton must share this state's
    // data (otherwise an error is logged and false returned). A state poses one
    // skeleton: it remembers what it keyed last time to release it.
    bool Apply(Skeleton& skeleton);

    // State-wide notices; ids are never reused. Removing from a callback is allowed.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    // True while notices are being delivered (inside a callback): the state must not be freed then.
    bool IsDelivering() const { return delivering; }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    struct Pending {
        TrackEventType type;
        TrackEntry* entry;
        const SkeletonEvent* event;
    };

    SkeletonDataPtr data;
    std::vector<Track> tracks;
    float defaultMix = 0;
    float timeScale = 1;
    std::unordered_map<uint64_t, float> mixes;  // (from << 32 | to) -> seconds
    uint64_t nextEntryId = 1;
    struct ListenerSlot {
        int id;
        Listener fn;
        bool removed = false;
    };
    // Boxed, so that adding one from a callback never moves the one running.
    std::vector<std::unique_ptr<ListenerSlot>> listeners;
    int nextListenerId = 1;
    std::vector<Pending> pending;
    bool delivering = false;
    std::vector<std::unique_ptr<TrackEntry>> ended;  // freed when the next call begins
    PoseMixer mixer;
    std::vector<TrackEntry*> currents;  // Apply's scratch

    bool CheckTrack(int track, std::string_view name) const;
    const Animation* Lookup(std::string_view name) const;
    std::unique_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop);
    Track& TrackAt(int track);
    void EndTrack(int track);
    void UpdateTrack(Track& track, float dt);
    void StartNext(Track& track);
    void AdvanceMixes(TrackEntry& entry, float dt);
    void FireTimed(TrackEntry& entry, float from, float to, bool first);
    void FireEvents(TrackEntry& entry, float from, float to, bool inclusive);
    void End(std::unique_ptr<TrackEntry> entry);
    void Notify(TrackEventType type, TrackEntry* entry, const SkeletonEvent* event = nullptr);
    void Deliver();
    void FreeEnded();
};

} // namespace eng
