/*
 * Keeps one instance's bones and slots over shared SkeletonData and derives world transforms,
 * attachments and bounds from them. The constructor sizes the arrays, loads the set-up pose and
 * computes the world transforms. Later changes to local bone values, position or flips reach the
 * world values when UpdateWorldTransform runs, so ComputeBounds needs that call first. A slot
 * holds an attachment key and the index it resolves to under the current skin; SetSkin and
 * SetAttachmentKey keep the two in step through ResolveAttachment.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"

#include <cassert>
#include <cmath>

namespace eng {
namespace {

const SkeletonDataPtr& EmptyData() {
    static const SkeletonDataPtr empty = [] {
        auto d = std::make_shared<SkeletonData>();
        d->skins.push_back({"default", {}});
        return SkeletonDataPtr(d);
    }();
    return empty;
}

} // namespace

Vector2 Bone::WorldToLocal(Vector2 p) const {
    float det = a * d - b * c;
    // A bone scaled to zero on an axis has no inverse; the local origin is returned instead of
    // dividing by almost zero. Otherwise this applies the inverse 2x2 matrix: with a = d = 2, b =
    // c = 0 and worldX = 5, a point at x = 9 gives local x = 2.
    if (std::fabs(det) < 1e-12f) return {0, 0};
    float x0 = p.x - worldX, y0 = p.y - worldY;
    return {(d * x0 - b * y0) / det, (a * y0 - c * x0) / det};
}

// Measures the direction of the world x axis, so an unturned root bone under flipX reports 180
// degrees.
float Bone::WorldRotation() const { return std::atan2(c, a) * Mathf::Rad2Deg; }
// Both scales are axis lengths, so mirroring does not show up as a negative sign.
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

Skeleton::Skeleton(SkeletonDataPtr skeletonData) : data(std::move(skeletonData)) {
    assert(data && "Skeleton needs data");
    if (!data) data = EmptyData();
    bones.resize(data->bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i].index = (int)i;
        bones[i].parent = data->bones[i].parent;
    }
    slots.resize(data->slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].index = (int)i;
        slots[i].bone = data->slots[i].bone;
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data->FindBone(name);
    return i < 0 ? nullptr : &bones[i];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    int i = data->FindBone(name);
    return i < 0 ? nullptr : &bones[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data->FindSlot(name);
    return i < 0 ? nullptr : &slots[i];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
    int i = data->FindSlot(name);
    return i < 0 ? nullptr : &slots[i];
}

void Skeleton::UpdateWorldTransform() {
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    // A single pass is enough only if parents come before their children in the array, since a
    // child reads its parent's freshly computed matrix.
    for (Bone& bone : bones) {
        // Shear tilts each axis on its own: x by shearX, y by 90 + shearY
        // (written as -sin, cos so that an unturned bone is exact).
        float rx = (bone.rotation + bone.shearX) * Mathf::Deg2Rad;
        float ry = (bone.rotation + bone.shearY) * Mathf::Deg2Rad;
        float la = std::cos(rx) * bone.scaleX, lb = -std::sin(ry) * bone.scaleY;
        float lc = std::sin(rx) * bone.scaleX, ld = std::cos(ry) * bone.scaleY;
        if (bone.parent < 0) {
            // Flips are applied at the roots, and children inherit them through the parent matrix.
            // The skeleton's position itself is not mirrored: with position.x = 100 and bone.x =
            // 10, flipX puts the root at 90.
            bone.a = la * fx;
            bone.b = lb * fx;
            bone.c = lc * fy;
            bone.d = ld * fy;
            bone.worldX = position.x + bone.x * fx;
            bone.worldY = position.y + bone.y * fy;
            continue;
        }
        const Bone& p = bones[bone.parent];
        // Parent matrix times local matrix. Under a parent turned by 90 degrees at scale 1, a
        // child at local (10, 0) lands 10 above the parent's origin in world y.
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones) {
        const BoneData& s = data->bones[bone.index];
        bone.x = s.x;
        bone.y = s.y;
        bone.rotation = s.rotation;
        bone.scaleX = s.scaleX;
        bone.scaleY = s.scaleY;
        bone.shearX = s.shearX;
        bone.shearY = s.shearY;
    }
}

// Leaves the chosen skin alone: the set-up keys are resolved under whichever skin is current.
void Skeleton::SetSlotsToSetupPose() {
    drawOrder.resize(slots.size());
    for (Slot& slot : slots) {
        slot.color = data->slots[slot.index].color;
        SetAttachmentKey(slot.index, data->slots[slot.index].setupAttachment);
        drawOrder[slot.index] = slot.index;
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    int next = -1;
    if (!skinName.empty()) {
        next = data->FindSkin(skinName);
        if (next < 0) {
            Log::Warning("Skeleton '" + data->name + "': no skin '" + std::string(skinName) + "'");
            return false;
        }
    }
    skin = next;
    // Slots keep their keys across a skin change, and just the resolved index is looked up again.
    // An unknown name has returned before this point with the old skin intact.
    for (Slot& slot : slots) slot.attachment = ResolveAttachment(slot.attachmentKey);
    return true;
}

const std::string& Skeleton::SkinName() const {
    static const std::string none;
    return skin < 0 ? none : data->skins[skin].name;
}

// The current skin wins and skin 0 fills its gaps: if the current skin has -1 for a key and skin 0
// has 7, the result is 7. A result of -1 means nothing is shown. The lists are indexed by key
// unchecked, so every skin needs an entry per attachment key.
int Skeleton::ResolveAttachment(int key) const {
    if (key < 0 || key >= data->AttachmentKeyCount()) return -1;
    if (skin >= 0) {
        int a = data->skins[skin].attachments[key];
        if (a >= 0) return a;
    }
    return data->skins.empty() ? -1 : data->skins[0].attachments[key];
}

void Skeleton::SetAttachmentKey(int slot, int key) {
    if (slot < 0 || slot >= (int)slots.size()) return;
    // The key is stored even if it resolves to -1, so a later SetSkin can still find an attachment
    // for it.
    slots[slot].attachmentKey = key;
    slots[slot].attachment = ResolveAttachment(key);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int slot = data->FindSlot(slotName);
    if (slot < 0) {
        Log::Warning("Skeleton '" + data->name + "': no slot '" + std::string(slotName) + "'");
        return false;
    }
    if (attachmentName.empty()) {
        SetAttachmentKey(slot, -1);
        return true;
    }
    int key = data->FindAttachmentKey(slot, attachmentName);
    // Negative keys resolve to -1 as well, so this one test covers them and keys that neither the
    // current skin nor skin 0 fills. The slot is unchanged on failure.
    if (ResolveAttachment(key) < 0) {
        Log::Warning("Skeleton '" + data->name + "': slot '" + std::string(slotName) + "' has no attachment '" +
                     std::string(attachmentName) + "' in skin '" + (skin < 0 ? "default" : SkinName()) + "'");
        return false;
    }
    SetAttachmentKey(slot, key);
    return true;
}

const RegionAttachment* Skeleton::GetAttachment(int slot) const {
    if (slot < 0 || slot >= (int)slots.size() || slots[slot].attachment < 0) return nullptr;
    // Points into the shared data, so it must not be kept longer than that data lives.
    return &data->attachments[slots[slot].attachment];
}

const std::string& Skeleton::AttachmentName(int slot) const {
    static const std::string none;
    if (slot < 0 || slot >= (int)slots.size()) return none;
    return data->AttachmentKeyName(slots[slot].attachmentKey);
}

std::optional<Rect> Skeleton::ComputeBounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Slot& slot : slots) {
        const RegionAttachment* att = GetAttachment(slot.index);
        if (!att) continue;
        const Bone& bone = bones[slot.bone];
        for (const Vector2& corner : att->corners) {
            Vector2 p = bone.LocalToWorld(corner);
            // The first corner seeds both limits; starting from the zeros would stretch the box to
            // the world origin, giving 0..9 instead of 5..9 for corners at x = 5 and x = 9.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    if (!any) return std::nullopt;
    return Rect::MinMax(x0, y0, x1, y1);
}

} // namespace eng

