#pragma once
// One posed instance of a SkeletonData: bones with local and world transforms,
// slots with colour and attachment, the draw order, the skin, a tint, flips and
// a position. Everything is in skeleton space (the owner's local space, y up).
// Bones, slots and the draw order are plain data the caller may change between
// animation steps; call UpdateWorldTransform() after changing local poses.

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonJson.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Bone {
    int index = -1;
    int parent = -1;
    // Local pose relative to the parent, as in BoneData (degrees for angles).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    // World transform in skeleton space, valid after UpdateWorldTransform():
    // world = [a b; c d] * local + (worldX, worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    Vector2 WorldPosition() const { return {worldX, worldY}; }
    Vector2 LocalToWorld(Vector2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
    // The inverse; (0, 0) when the bone is scaled to nothing.
    Vector2 WorldToLocal(Vector2 p) const;
    // Angle of the bone's x axis in skeleton space, degrees in (-180, 180].
    float WorldRotation() const;
    float WorldScaleX() const;
    float WorldScaleY() const;
};

struct Slot {
    int index = -1;
    int bone = -1;
    Color color = Color::White();
    int attachmentKey = -1;  // what the slot asks for (SkeletonData key), -1 for nothing
    int attachment = -1;     // what it shows: SkeletonData::attachments index, -1 when the skin lacks the key
};

class Skeleton {
public:
    // Starts in the set-up pose with the default skin and world transforms
    // computed. A null data gives an empty skeleton (and asserts in debug builds).
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& Data() const { return *data; }
    const SkeletonDataPtr& DataPtr() const { return data; }

    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }
    // Slot indices back to front. Keep it a permutation of all slots.
    std::vector<int>& DrawOrder() { return drawOrder; }
    const std::vector<int>& DrawOrder() const { return drawOrder; }

    // By name, nullptr when missing. Pointers stay valid while the skeleton lives.
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    // Computes every bone's world transform from the local poses, the
    // position and the flips (parents first; the root is placed at `position`
    // and mirrored about it).
    void UpdateWorldTransform();

    // Set-up pose: bones (local poses), slots (colours, attachments, draw order), or both.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Switches to the skin of that name ("" for none: the default skin alone).
    // Every slot looks its current attachment name up again in the new skin,
    // then in the default skin. An unknown name logs a warning, changes nothing
    // and returns false.
    bool SetSkin(std::string_view skinName);
    // The active skin's name, "" when only the default skin is used.
    const std::string& SkinName() const;

    // Shows the attachment of that name on the slot ("" shows nothing). Returns
    // false, with a warning and no change, when the slot is unknown or neither
    // the active skin nor the default skin has that attachment for it.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // Asks slot `slot` for an attachment key (-1 nothing), resolved through the skins.
    void SetAttachmentKey(int slot, int key);
    // The attachment shown on a slot, nullptr for none.
    const RegionAttachment* GetAttachment(int slot) const;
    // The attachment name a slot asks for, "" for none.
    const std::string& AttachmentName(int slot) const;
    // Index into SkeletonData::attachments for a key: the active skin's, else the default skin's, else -1.
    int ResolveAttachment(int key) const;

    // Axis-aligned box around every shown attachment's corners, in skeleton
    // space, from the current world transforms; nullopt when nothing is shown.
    // Transparent attachments count: they still occupy their place.
    std::optional<Rect> ComputeBounds() const;

    Color color = Color::White();  // multiplies every slot's colour
    bool flipX = false;            // mirrors x (the triangle winding flips with it)
    bool flipY = false;
    Vector2 position{0.0f};        // where the root bone's origin sits

private:
    SkeletonDataPtr data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;
    int skin = -1;  // index into SkeletonData::skins, -1 for none
};

} // namespace eng
