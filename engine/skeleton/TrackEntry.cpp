/*
 * Computes an entry's sampling time and cross-fade weight.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace eng {

float TrackEntry::AnimationTime() const {
    float duration = animation->duration;
    if (trackTime <= 0 || duration <= 0) return 0;
    if (!loop) return std::min(trackTime, duration);
    // With duration 2, trackTime 5 shows time 1; without loop it would hold at 2.
    return (float)std::fmod((double)trackTime, (double)duration);
}

float TrackEntry::MixAlpha() const {
    if (!mixingFrom || mixDuration <= 0) return 1;
    return std::clamp(mixTime / mixDuration, 0.0f, 1.0f);
}

} // namespace eng
