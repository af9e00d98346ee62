#pragma once
// The pose arithmetic behind AnimationState::Apply: samples the timelines of
// each track's entries, cross-fades mixes, layers tracks and puts released
// properties back to the set-up pose. Keeps scratch buffers so that a frame
// allocates nothing once warm.

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

#include <vector>

namespace eng {

class PoseMixer {
public:
    // currents[i] is track i's current entry or nullptr. Entries still waiting
    // for their delay are skipped. The skeleton must share the entries' data.
    void Apply(Skeleton& skeleton, const std::vector<TrackEntry*>& currents);

private:
    struct BonePose {
        float x, y, rotation, scaleX, scaleY, shearX, shearY;
    };

    std::vector<uint8_t> keyedNow, keyedBefore, keyedBelow;
    std::vector<BonePose> lowerBones;
    std::vector<Color> lowerColors;
    std::vector<int> lowerKeys;
    std::vector<int> lowerOrder;
    std::vector<TrackEntry*> chain;

    void ResetProperty(Skeleton& skeleton, int property);
    void SaveLower(const Skeleton& skeleton);
    void ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float alpha);
    void BlendToLower(Skeleton& skeleton, int property, float alpha);
};

} // namespace eng
