/*
 * Turns the tracks' current entries into a skeleton's local pose. Apply marks what the started
 * entries key, resets those properties and the ones keyed on the previous call, then works through
 * the tracks from the lowest up. For each it saves the pose so far, applies the mixing chain from
 * oldest to newest, and blends back towards the saved pose where a newer entry lacks a key or the
 * track's alpha is below 1. keyedBefore carries over between calls, so a mixer has to stay with
 * one skeleton.
 */
#include "engine/skeleton/PoseMixer.h"

#include <algorithm>

namespace eng {
namespace {

float Mix(float from, float to, float alpha) { return alpha >= 1 ? to : from + (to - from) * alpha; }

// Rotations blend the short way round so a fade never spins the bone.
float MixAngle(float from, float to, float alpha) {
    // From 350 to 10 degrees at alpha 0.5 this gives 360, not 180; the result is not wrapped back
    // into a fixed range.
    return alpha >= 1 ? to : from + Mathf::DeltaAngle(from, to) * alpha;
}

Color MixColor(const Color& from, const Color& to, float alpha) {
    return alpha >= 1 ? to : Color::LerpUnclamped(from, to, alpha);
}

// Discrete values cannot fade; they change when the fade is half done.
constexpr float kSwitchAlpha = 0.5f;

// The last key at or before time, -1 before the first.
int KeyAt(const std::vector<float>& times, float time) {
    // upper_bound steps past equal times, so the later of two keys at the same time wins.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return (int)(it - times.begin()) - 1;
}

} // namespace

// Decodes a flat property index: four per bone first, then a colour and attachment pair per slot,
// with draw order tested before the slots. With 3 bones, boneProps is 12: property 6 is bone 1,
// BoneProperty value 2, and property 15 is the attachment of slot 1. BlendToLower decodes the same
// layout, so the two must change together.
void PoseMixer::ResetProperty(Skeleton& skeleton, int property) {
    const SkeletonData& data = skeleton.Data();
    int boneProps = (int)data.bones.size() * 4;
    if (property < boneProps) {
        Bone& bone = skeleton.Bones()[property / 4];
        const BoneData& s = data.bones[property / 4];
        switch ((BoneProperty)(property % 4)) {
        case BoneProperty::Rotate: bone.rotation = s.rotation; break;
        case BoneProperty::Translate: bone.x = s.x; bone.y = s.y; break;
        case BoneProperty::Scale: bone.scaleX = s.scaleX; bone.scaleY = s.scaleY; break;
        case BoneProperty::Shear: bone.shearX = s.shearX; bone.shearY = s.shearY; break;
        }
    } else if (property == data.PropertyOfDrawOrder()) {
        std::vector<int>& order = skeleton.DrawOrder();
        for (size_t i = 0; i < order.size(); ++i) order[i] = (int)i;
    } else {
        int slot = (property - boneProps) / 2;
        if ((property - boneProps) % 2 == 0) skeleton.Slots()[slot].color = data.slots[slot].color;
        else skeleton.SetAttachmentKey(slot, data.slots[slot].setupAttachment);
    }
}

// Copies the pose left by the lower tracks. It has to run before the track's first ApplyEntry,
// because BlendToLower later reads these copies as the pose underneath.
void PoseMixer::SaveLower(const Skeleton& skeleton) {
    const std::vector<Bone>& bones = skeleton.Bones();
    lowerBones.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        lowerBones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.shearX, b.shearY};
    }
    const std::vector<Slot>& slots = skeleton.Slots();
    lowerColors.resize(slots.size());
    lowerKeys.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        lowerColors[i] = slots[i].color;
        lowerKeys[i] = slots[i].attachmentKey;
    }
    lowerOrder = skeleton.DrawOrder();
}

// Blends one entry over whatever the skeleton holds now, with alpha as the weight of the entry.
// The starting value is therefore the set-up pose, a lower track or an older entry of the same
// chain, depending on what ran before.
void PoseMixer::ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float alpha) {
    const SkeletonData& data = skeleton.Data();
    const Animation& anim = entry.GetAnimation();
    const float time = entry.AnimationTime();
    std::vector<Bone>& bones = skeleton.Bones();
    float v[4];

    for (const BoneTimeline& tl : anim.boneTimelines) {
        Bone& bone = bones[tl.bone];
        const BoneData& s = data.bones[tl.bone];
        // Keys are relative to the set-up pose: rotation, translation and shear are added to it,
        // scale multiplies it. The buffer v has room for four floats, so a timeline sampled here
        // must not have more values per key.
        tl.keys.Sample(time, v);
        switch (tl.property) {
        case BoneProperty::Rotate: bone.rotation = MixAngle(bone.rotation, s.rotation + v[0], alpha); break;
        case BoneProperty::Translate:
            bone.x = Mix(bone.x, s.x + v[0], alpha);
            bone.y = Mix(bone.y, s.y + v[1], alpha);
            break;
        case BoneProperty::Scale:
            bone.scaleX = Mix(bone.scaleX, s.scaleX * v[0], alpha);
            bone.scaleY = Mix(bone.scaleY, s.scaleY * v[1], alpha);
            break;
        case BoneProperty::Shear:
            bone.shearX = Mix(bone.shearX, s.shearX + v[0], alpha);
            bone.shearY = Mix(bone.shearY, s.shearY + v[1], alpha);
            break;
        }
    }
    for (const SlotColorTimeline& tl : anim.colorTimelines) {
        tl.keys.Sample(time, v);
        Slot& slot = skeleton.Slots()[tl.slot];
        slot.color = MixColor(slot.color, {v[0], v[1], v[2], v[3]}, alpha);
    }
    // Below half weight the attachments and draw order of the older entry stay in place. The
    // oldest entry of a chain comes in with alpha 1 and so gets past this.
    if (alpha < kSwitchAlpha) return;
    for (const SlotAttachmentTimeline& tl : anim.attachmentTimelines) {
        int k = KeyAt(tl.times, time);
        // Before the first key the slot shows its set-up attachment, not the one a lower track
        // chose.
        int key = k < 0 ? data.slots[tl.slot].setupAttachment : tl.keys[k];
        if (skeleton.Slots()[tl.slot].attachmentKey != key) skeleton.SetAttachmentKey(tl.slot, key);
    }
    if (!anim.drawOrder.Empty()) {
        int k = KeyAt(anim.drawOrder.times, time);
        std::vector<int>& order = skeleton.DrawOrder();
        // An empty order in a key stands for the set-up order, as does a time before the first
        // key.
        if (k < 0 || anim.drawOrder.orders[k].empty()) {
            for (size_t i = 0; i < order.size(); ++i) order[i] = (int)i;
        } else {
            order = anim.drawOrder.orders[k];
        }
    }
}

// Here alpha is the weight of the saved lower pose: 0 keeps the present value and 1 replaces it.
// Apply passes the mix alpha for properties that are fading out, and 1 - trackAlpha when it layers
// a whole track.
void PoseMixer::BlendToLower(Skeleton& skeleton, int property, float alpha) {
    const SkeletonData& data = skeleton.Data();
    int boneProps = (int)data.bones.size() * 4;
    if (property < boneProps) {
        Bone& bone = skeleton.Bones()[property / 4];
        const BonePose& low = lowerBones[property / 4];
        switch ((BoneProperty)(property % 4)) {
        case BoneProperty::Rotate: bone.rotation = MixAngle(bone.rotation, low.rotation, alpha); break;
        case BoneProperty::Translate: bone.x = Mix(bone.x, low.x, alpha); bone.y = Mix(bone.y, low.y, alpha); break;
        case BoneProperty::Scale:
            bone.scaleX = Mix(bone.scaleX, low.scaleX, alpha);
            bone.scaleY = Mix(bone.scaleY, low.scaleY, alpha);
            break;
        case BoneProperty::Shear:
            bone.shearX = Mix(bone.shearX, low.shearX, alpha);
            bone.shearY = Mix(bone.shearY, low.shearY, alpha);
            break;
        }
        return;
    }
    if (property == data.PropertyOfDrawOrder()) {
        if (alpha >= kSwitchAlpha) skeleton.DrawOrder() = lowerOrder;
        return;
    }
    int slot = (property - boneProps) / 2;
    if ((property - boneProps) % 2 == 0) {
        skeleton.Slots()[slot].color = MixColor(skeleton.Slots()[slot].color, lowerColors[slot], alpha);
    } else if (alpha >= kSwitchAlpha) {
        skeleton.SetAttachmentKey(slot, lowerKeys[slot]);
    }
}

void PoseMixer::Apply(Skeleton& skeleton, const std::vector<TrackEntry*>& currents) {
    const SkeletonData& data = skeleton.Data();
    const int count = data.PropertyCount();
    // keyedNow is cleared for this call, while resize keeps the flags in keyedBefore that tell
    // which properties to release.
    keyedNow.assign(count, 0);
    keyedBefore.resize(count, 0);

    for (TrackEntry* current : currents) {
        if (!current || !current->Started()) continue;
        // Entries being mixed out count too, so a property that only they key is also reset before
        // it is blended.
        for (const TrackEntry* e = current; e; e = e->MixingFrom()) {
            const std::vector<uint8_t>& keyed = e->GetAnimation().keyed;
            for (int p = 0, n = std::min(count, (int)keyed.size()); p < n; ++p) keyedNow[p] |= keyed[p];
        }
    }
    // Keyed properties start from the set-up pose every frame, so nothing
    // drifts; released ones go back to it once, so nothing sticks.
    for (int p = 0; p < count; ++p)
        if (keyedNow[p] || keyedBefore[p]) ResetProperty(skeleton, p);
    // Keeps this call's flags for the next one; the old flags left in keyedNow are overwritten by
    // the assign above.
    keyedBefore.swap(keyedNow);

    for (TrackEntry* current : currents) {
        if (!current || !current->Started()) continue;
        chain.clear();
        for (TrackEntry* e = current; e; e = e->MixingFrom()) chain.push_back(e);
        // MixingFrom leads from new to old, but each entry has to be blended over the result of
        // the older ones.
        std::reverse(chain.begin(), chain.end());
        SaveLower(skeleton);
        keyedBelow.assign(count, 0);
        for (size_t i = 0; i < chain.size(); ++i) {
            const TrackEntry& e = *chain[i];
            const Animation& anim = e.GetAnimation();
            // The oldest entry has nothing of its own track to fade from and applies in full. If
            // it gives 10 and the next entry gives 30 with a mix alpha of 0.25, the result is 15.
            float alpha = i == 0 ? 1.0f : e.MixAlpha();
            ApplyEntry(skeleton, e, alpha);
            // Properties that older entries key and this one does not fade out towards the lower
            // tracks. The opposite case needs no step here, since ApplyEntry already blended from
            // the lower value.
            if (i > 0)
                for (int p = 0; p < count; ++p)
                    if (keyedBelow[p] && !anim.Keys(p)) BlendToLower(skeleton, p, alpha);
            // Updated after the blend above, so that during the blend it covers older entries
            // alone. After the loop it holds all that the track keys.
            for (int p = 0; p < count; ++p) keyedBelow[p] |= (uint8_t)anim.Keys(p);
        }
        // A track alpha of 0.25 calls BlendToLower with 0.75, so 20 over a lower value of 0
        // becomes 5. At a track alpha of exactly 0.5, attachments and draw order go back to the
        // lower track.
        float trackAlpha = std::clamp(current->alpha, 0.0f, 1.0f);
        if (trackAlpha < 1)
            for (int p = 0; p < count; ++p)
                if (keyedBelow[p]) BlendToLower(skeleton, p, 1 - trackAlpha);
    }
}

} // namespace eng
