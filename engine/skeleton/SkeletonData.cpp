/*
 * Looks up parts of a skeleton by name and returns their indices, for callers that then work with
 * numbers. The lookups are linear scans that stop at the first match, so their cost grows with the
 * list.
 */
#include "engine/skeleton/SkeletonData.h"

namespace eng {
namespace {

template <class T>
int FindByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return (int)i;
    return -1;
}

} // namespace

int SkeletonData::FindBone(std::string_view boneName) const { return FindByName(bones, boneName); }
int SkeletonData::FindSlot(std::string_view slotName) const { return FindByName(slots, slotName); }
int SkeletonData::FindSkin(std::string_view skinName) const { return FindByName(skins, skinName); }
int SkeletonData::FindEvent(std::string_view eventName) const { return FindByName(events, eventName); }
int SkeletonData::FindAnimationIndex(std::string_view animationName) const { return FindByName(animations, animationName); }

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    int i = FindAnimationIndex(animationName);
    return i < 0 ? nullptr : &animations[i];
}

int SkeletonData::FindAttachmentKey(int slot, std::string_view attachmentName) const {
    if (slot < 0 || slot >= (int)slots.size()) return -1;
    // Only this slot's own keys are searched, because two slots may use the same attachment name
    // under different keys.
    for (int key : slots[slot].attachmentKeys)
        if (attachmentKeyNames[key] == attachmentName) return key;
    return -1;
}

const std::string& SkeletonData::AttachmentKeyName(int key) const {
    // The function returns a reference, so the name for an invalid key needs storage that outlives
    // the call.
    static const std::string none;
    return key >= 0 && key < (int)attachmentKeyNames.size() ? attachmentKeyNames[key] : none;
}

} // namespace eng
