#pragma once
// One animation playing (or queued, or being mixed out) on a track of an
// AnimationState. Made and owned by the state. A TrackEntry* stays valid until
// the state's next Update, SetAnimation, AddAnimation or ClearTrack(s) call
// that begins after the entry's End notice; across frames keep Id() and look
// the entry up with AnimationState::FindEntry.

#include "engine/skeleton/Animation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    // Notices, delivered by the state in the order they happen (see AnimationState):
    Callback onStart;      // it begins to play (at the Update where its delay runs out)
    Callback onInterrupt;  // another entry took its place; it may still be mixed out
    Callback onComplete;   // it reached its end: every loop for a looping one, once otherwise
    Callback onEnd;        // it will never be applied again; always its last notice
    EventCallback onEvent; // one of its keyed events was passed

    // Tunables, read on every Update and Apply.
    bool loop = false;
    float timeScale = 1;    // this entry's speed on top of the state's; negative counts as 0
    float alpha = 1;        // how much this track covers the tracks below it, 0..1
    float mixDuration = 0;  // seconds of cross-fade from the entry it replaced (state-scaled, times timeScale)
    // Seconds played since it started, scaled by timeScale; negative while its
    // delay runs. Setting it jumps without firing the events in between.
    float trackTime = 0;

    uint64_t Id() const { return id; }
    int TrackIndex() const { return track; }
    int AnimationIndex() const { return animationIndex; }
    const Animation& GetAnimation() const { return *animation; }
    const std::string& AnimationName() const { return animation->name; }
    float Duration() const { return animation->duration; }

    // The time inside the animation shown now: trackTime wrapped into the
    // duration when looping, held at the end otherwise; 0 before it starts.
    float AnimationTime() const;
    // When a queued entry starts, in the previous entry's trackTime (fixed when queued).
    float StartTime() const { return startAt; }
    bool Started() const { return trackTime >= 0; }
    // How many times it completed (loops finished, or 1 for an ended one-shot).
    int Completions() const { return completions; }
    bool IsComplete() const { return completions > 0; }
    float MixTime() const { return mixTime; }
    // The entry it is still cross-fading from, nullptr when none.
    TrackEntry* MixingFrom() const { return mixingFrom.get(); }
    // Weight of this entry against the one it mixes from: 0 at the start of the mix, 1 when done.
    float MixAlpha() const;

private:
    friend class AnimationState;
    friend class PoseMixer;

    uint64_t id = 0;
    int track = 0;
    int animationIndex = -1;
    const Animation* animation = nullptr;  // owned by the state's SkeletonData
    float startAt = 0;
    float mixTime = 0;
    int completions = 0;
    bool startNotified = false;
    std::unique_ptr<TrackEntry> mixingFrom;
};

} // namespace eng
