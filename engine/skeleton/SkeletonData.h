#pragma once
// The immutable description of a skeleton, shared by every instance of it as
// std::shared_ptr<const SkeletonData>: bones, slots, region attachments, skins,
// events, animations and the texture atlas. Made by SkeletonJson.
//
// Skeleton space: the file's units, y up, origin at the skeleton's position.
// Angles in degrees, counter-clockwise.
//
// Attachment keys: every (slot, attachment name) pair that the file mentions
// gets one number, so that skins, slots and timelines switch attachments by
// index instead of by string.

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/TextureAtlas.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Set-up pose of a bone, relative to its parent. Parents come before children.
struct BoneData {
    std::string name;
    int parent = -1;
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;
};

struct SlotData {
    std::string name;
    int bone = -1;
    Color color = Color::White();
    int setupAttachment = -1;  // attachment key, -1 for none
    BlendMode blend = BlendMode::Alpha;
    std::vector<int> attachmentKeys;  // every key of this slot
};

// A textured quad placed on its slot's bone.
struct RegionAttachment {
    std::string name;    // the name skins and timelines use
    std::string region;  // the atlas region drawn
    int slot = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color = Color::White();
    int page = 0;
    // Corners in the bone's space and their texture coordinates, in the order
    // bottom-left, top-left, top-right, bottom-right.
    Vector2 corners[4];
    Vector2 uvs[4];
};

// Attachments by key; -1 where this skin has none for the key.
struct Skin {
    std::string name;
    std::vector<int> attachments;  // indices into SkeletonData::attachments
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in set-up draw order, back to front
    std::vector<RegionAttachment> attachments;
    std::vector<Skin> skins;  // skins[0] is "default"; it backs every other skin
    std::vector<EventData> events;
    std::vector<Animation> animations;  // in file order
    TextureAtlas atlas;
    // Per attachment key: its name and its slot.
    std::vector<std::string> attachmentKeyNames;
    std::vector<int> attachmentKeySlots;

    // Indices by name (exact, case-sensitive), -1 when missing.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    int FindSkin(std::string_view skinName) const;
    int FindEvent(std::string_view eventName) const;
    int FindAnimationIndex(std::string_view animationName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    // The key of an attachment name on a slot, -1 when the slot never mentions it.
    int FindAttachmentKey(int slot, std::string_view attachmentName) const;
    // The name behind a key, "" for -1.
    const std::string& AttachmentKeyName(int key) const;
    int AttachmentKeyCount() const { return (int)attachmentKeyNames.size(); }

    // Pose properties that timelines key, numbered for masks:
    // 4 per bone (BoneProperty order), 2 per slot (colour, attachment), 1 draw order.
    int PropertyCount() const { return (int)bones.size() * 4 + (int)slots.size() * 2 + 1; }
    int PropertyOfBone(int bone, BoneProperty p) const { return bone * 4 + (int)p; }
    int PropertyOfSlotColor(int slot) const { return (int)bones.size() * 4 + slot * 2; }
    int PropertyOfSlotAttachment(int slot) const { return (int)bones.size() * 4 + slot * 2 + 1; }
    int PropertyOfDrawOrder() const { return PropertyCount() - 1; }
};

} // namespace eng
