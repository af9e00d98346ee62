#pragma once
// One named animation of a skeleton: its timelines and events. Immutable once
// loaded; shared through SkeletonData. Times in seconds from the animation's start.

#include "engine/skeleton/Keyframes.h"

#include <string>
#include <vector>

namespace eng {

// A named event kind of a skeleton with its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One keyed firing of an event: the kind's defaults unless the key overrides them.
struct SkeletonEvent {
    int eventIndex = -1;  // into SkeletonData::events
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// What a bone timeline keys, relative to the bone's set-up pose: rotate adds
// degrees, translate adds (x, y), scale multiplies (x, y), shear adds degrees (x, y).
enum class BoneProperty : uint8_t { Rotate, Translate, Scale, Shear };

struct BoneTimeline {
    int bone = -1;
    BoneProperty property = BoneProperty::Rotate;
    Keyframes keys{1};  // 1 value for Rotate, 2 (x, y) for the others
};

// Slot colour, absolute r, g, b, a (0..1), multiplied with skeleton and attachment.
struct SlotColorTimeline {
    int slot = -1;
    Keyframes keys{4};
};

// The attachment a slot shows from each key on (stepped). keys hold attachment
// keys of SkeletonData (-1 shows nothing). Before the first key: the set-up attachment.
struct SlotAttachmentTimeline {
    int slot = -1;
    std::vector<float> times;
    std::vector<int> keys;
};

// Whole draw orders (slot indices, back to front) from each key on (stepped);
// an empty order means the set-up order. Before the first key: the set-up order.
struct DrawOrderTimeline {
    std::vector<float> times;
    std::vector<std::vector<int>> orders;
    bool Empty() const { return times.empty(); }
};

struct Animation {
    std::string name;
    float duration = 0;  // the latest key or event time of any timeline
    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotColorTimeline> colorTimelines;
    std::vector<SlotAttachmentTimeline> attachmentTimelines;
    std::vector<SkeletonEvent> events;  // in time order
    DrawOrderTimeline drawOrder;
    // Per pose property (SkeletonData::PropertyOf), 1 when a timeline keys it.
    std::vector<uint8_t> keyed;

    bool Keys(int property) const { return property >= 0 && property < (int)keyed.size() && keyed[property] != 0; }
};

} // namespace eng
