/*
 * Turns skeleton JSON into a SkeletonData, or into a message that tells where the document is
 * wrong. Parse hands the parsed tree to a Reader, which goes through it in a fixed order: atlas,
 * bones, slots, events, skins, animations, then Finish. Later sections look up names that earlier
 * ones stored, so that order matters. A problem found on the way is thrown by Fail and becomes a
 * failed Result in Parse, and the half-filled data is dropped with the Reader. LoadFile adds
 * reading the file and using its folder as the base for atlas images.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

// Sections: reading helpers, atlas, bones and slots, skins, animations, entry points.

namespace eng {
namespace {

// ordered_json keeps the file's order of animations and skins, which callers list.
using Json = nlohmann::ordered_json;

constexpr int kFormat = 1;

// Carries a message out of the nested reading calls up to Parse, which puts the source name in
// front of it. It derives from no standard exception, so only a handler for this very type or a
// catch-all sees it.
struct LoadError {
    std::string message;
};

// An empty `where` stands for the document's root, and the message then goes out without a prefix.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LoadError{where.empty() ? what : where + ": " + what};
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// ---- reading helpers ----------------------------------------------------

const Json* Member(const Json& obj, const char* key) {
    // A value that is no object and a member set to null both count as absent, so "x": null gives
    // the caller's fallback and not a type error.
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

float Number(const Json& obj, const char* key, float fallback, const std::string& where) {
    const Json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(where, Quote(key) + " must be a number");
    double d = v->get<double>();
    if (!std::isfinite(d)) Fail(where, Quote(key) + " must be finite");
    // The test is made in double, before the cast, because converting a double beyond float's
    // range is undefined. A value such as 1e300 is a valid double and stops here.
    if (std::abs(d) > std::numeric_limits<float>::max()) Fail(where, Quote(key) + " is out of range");
    return (float)d;
}

int Integer(const Json& obj, const char* key, int fallback, const std::string& where) {
    const Json* v = Member(obj, key);
    if (!v) return fallback;
    // The parser stores 3.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!v->is_number_integer()) Fail(where, Quote(key) + " must be a whole number");
    // Large unsigned values are replaced by INT64_MAX so that the range test below refuses them.
    // Read directly as int64_t, 18446744073709551615 would wrap to -1 and pass.
    int64_t n = v->is_number_unsigned() && v->get<uint64_t>() > (uint64_t)INT32_MAX ? INT64_MAX : v->get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) Fail(where, Quote(key) + " is out of range");
    return (int)n;
}

std::string String(const Json& obj, const char* key, const std::string& fallback, const std::string& where) {
    const Json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(where, Quote(key) + " must be a string");
    return v->get<std::string>();
}

const Json& RequireObject(const Json& v, const std::string& where) {
    if (!v.is_object()) Fail(where, "must be an object");
    return v;
}

const Json* OptionalArray(const Json& obj, const char* key, const std::string& where) {
    const Json* v = Member(obj, key);
    if (v && !v->is_array()) Fail(where, Quote(key) + " must be an array");
    return v;
}

const Json* OptionalObject(const Json& obj, const char* key, const std::string& where) {
    const Json* v = Member(obj, key);
    if (v && !v->is_object()) Fail(where, Quote(key) + " must be an object");
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "rrggbb" or "rrggbbaa", with or without a leading '#'.
Color ParseColor(const Json& obj, const char* key, Color fallback, const std::string& where) {
    const Json* v = Member(obj, key);
    if (!v) return fallback;
    std::string s = v->is_string() ? v->get<std::string>() : "";
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    // Only even lengths get into the loop, so s[i + 1] stays in range. With six digits ch[3] keeps
    // its 1 and the colour is opaque: "ff8000" gives 1, 128 / 255 = 0.502, 0 and 1.
    bool ok = s.size() == 6 || s.size() == 8;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; ok && i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) ok = false;
        else ch[i / 2] = (hi * 16 + lo) / 255.0f;
    }
    if (!ok) Fail(where, Quote(key) + " must be a colour \"rrggbb\" or \"rrggbbaa\"");
    return {ch[0], ch[1], ch[2], ch[3]};
}

// A key without a curve is linear. An unknown word, an array of another length or one holding
// something other than numbers falls through to the Fail at the end.
Curve ParseCurve(const Json& key, const std::string& where) {
    const Json* v = Member(key, "curve");
    if (!v) return Curve::Linear();
    if (v->is_string()) {
        std::string s = v->get<std::string>();
        if (s == "linear") return Curve::Linear();
        if (s == "stepped") return Curve::Stepped();
    } else if (v->is_array() && v->size() == 4 && std::all_of(v->begin(), v->end(), [](const Json& n) { return n.is_number(); })) {
        float c[4];
        for (int i = 0; i < 4; ++i) c[i] = (*v)[i].get<float>();
        // With both x controls in 0..1 the curve's x never runs backwards, so each moment has one
        // value. The y controls are left free, which lets a curve overshoot its end values.
        if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1) Fail(where, "bezier control x values must lie in 0..1");
        return Curve::Bezier(c[0], c[1], c[2], c[3]);
    }
    Fail(where, "'curve' must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

bool SafeRelativePath(const std::string& p) {
    if (p.empty() || p[0] == '/' || p[0] == '\\' || p.find(':') != std::string::npos) return false;
    std::stringstream ss(p);
    std::string part;
    while (std::getline(ss, part, '/'))
        if (part == "..") return false;
    return true;
}

std::string JoinPath(std::string_view dir, const std::string& file) {
    // Without this case the join would put a '/' in front and turn a relative name into an
    // absolute one.
    if (dir.empty()) return file;
    std::string out(dir);
    if (out.back() != '/') out += '/';
    return out + file;
}

// Builds one SkeletonData and is meant for a single Read, since the returned pointer shares the
// object it fills. The base folder and source name are kept as views, so their text must outlive
// the Reader.
class Reader {
public:
    Reader(std::string_view baseDir, std::string_view source) : baseDir(baseDir), source(source) {}

    SkeletonDataPtr Read(const Json& root) {
        RequireObject(root, "");
        // A document without 'format' is taken as the supported one, because the fallback is
        // kFormat itself.
        int format = Integer(root, "format", kFormat, "");
        if (format != kFormat) Fail("", "format " + std::to_string(format) + " is not supported (this build reads " + std::to_string(kFormat) + ")");
        data->name = String(root, "name", std::string(source), "");
        // Slots name bones; skins name slots and atlas regions; timelines name bones, slots and
        // events. Finish comes last because timelines can still add attachment keys.
        ReadAtlas(root);
        ReadBones(root);
        ReadSlots(root);
        ReadEvents(root);
        ReadSkins(root);
        ReadAnimations(root);
        Finish();
        return data;
    }

private:
    std::string_view baseDir;
    std::string_view source;
    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();
    // Keys named by set-up attachments and timelines, to warn when no skin has them.
    std::vector<std::pair<int, std::string>> keyUses;

    // Finds the key of a (slot, name) pair or makes the next one. Keys are numbered in order of
    // first mention over all slots, and the name and slot lists must grow together because a key
    // indexes both. The same name on two slots gives two keys. `slot` must be a valid index of a
    // slot already stored.
    int KeyFor(int slot, const std::string& name) {
        int key = data->FindAttachmentKey(slot, name);
        if (key >= 0) return key;
        key = data->AttachmentKeyCount();
        data->attachmentKeyNames.push_back(name);
        data->attachmentKeySlots.push_back(slot);
        data->slots[slot].attachmentKeys.push_back(key);
        return key;
    }

    // ---- atlas -----------------------------------------------------------

    void ReadAtlas(const Json& root) {
        // A document may lack an atlas or its pages and still load; an attachment in a skin would
        // then fail because its region cannot be found.
        const Json* atlas = OptionalObject(root, "atlas", "");
        if (!atlas) return;
        const Json* pages = OptionalArray(*atlas, "pages", "atlas");
        if (!pages) return;
        for (size_t i = 0; i < pages->size(); ++i) {
            std::string where = "atlas.pages[" + std::to_string(i) + "]";
            const Json& p = RequireObject((*pages)[i], where);
            std::string image = String(p, "image", "", where);
            if (image.empty()) Fail(where, "'image' is missing");
            if (!SafeRelativePath(image)) Fail(where, "image " + Quote(image) + " must be a path inside the skeleton's folder");
            where += " " + Quote(image);
            // A width or height left out reaches AddPage as 0. Whatever AddPage refuses comes back
            // as an error and is reported with the page's place in the document.
            auto page = data->atlas.AddPage(image, JoinPath(baseDir, image), Integer(p, "width", 0, where), Integer(p, "height", 0, where));
            if (!page) Fail(where, page.Error());
            const Json* regions = OptionalObject(p, "regions", where);
            if (!regions) continue;
            for (const auto& [name, r] : regions->items()) {
                std::string rw = where + " region " + Quote(name);
                RequireObject(r, rw);
                auto added = data->atlas.AddRegion(name, *page, Integer(r, "x", 0, rw), Integer(r, "y", 0, rw), Integer(r, "width", 0, rw),
                                                   Integer(r, "height", 0, rw));
                if (!added) Fail(where, added.Error());
            }
        }
    }

    // ---- bones and slots -------------------------------------------------

    void ReadBones(const Json& root) {
        const Json* bones = OptionalArray(root, "bones", "");
        if (!bones || bones->empty()) Fail("bones", "a skeleton needs at least one bone");
        for (size_t i = 0; i < bones->size(); ++i) {
            std::string where = "bones[" + std::to_string(i) + "]";
            const Json& b = RequireObject((*bones)[i], where);
            BoneData bone;
            bone.name = String(b, "name", "", where);
            if (bone.name.empty()) Fail(where, "'name' is missing");
            where += " " + Quote(bone.name);
            // Parents, slots and timelines refer to bones by name, and the lookup returns the
            // first match, so a second bone of that name could not be reached.
            if (data->FindBone(bone.name) >= 0) Fail(where, "a bone of that name is defined before");
            std::string parent = String(b, "parent", "", where);
            if (!parent.empty()) {
                // The bone itself is not stored yet, so naming itself or a later bone finds
                // nothing. A parent's index is therefore lower than its child's, and one pass in
                // index order meets parents first.
                bone.parent = data->FindBone(parent);
                if (bone.parent < 0) Fail(where, "parent " + Quote(parent) + " must be defined before its children");
            } else if (i > 0) {
                // The first bone cannot name a parent, as none is defined before it. Together with
                // this check that makes bone 0 the one root.
                Fail(where, "only the first bone may have no parent");
            }
            bone.length = Number(b, "length", 0, where);
            bone.x = Number(b, "x", 0, where);
            bone.y = Number(b, "y", 0, where);
            bone.rotation = Number(b, "rotation", 0, where);
            bone.scaleX = Number(b, "scaleX", 1, where);
            bone.scaleY = Number(b, "scaleY", 1, where);
            bone.shearX = Number(b, "shearX", 0, where);
            bone.shearY = Number(b, "shearY", 0, where);
            data->bones.push_back(std::move(bone));
        }
    }

    void ReadSlots(const Json& root) {
        const Json* slots = OptionalArray(root, "slots", "");
        if (!slots) return;
        // Set-up attachment names by slot index, held back until the slots are stored.
        std::vector<std::string> setup;
        for (size_t i = 0; i < slots->size(); ++i) {
            std::string where = "slots[" + std::to_string(i) + "]";
            const Json& s = RequireObject((*slots)[i], where);
            SlotData slot;
            slot.name = String(s, "name", "", where);
            if (slot.name.empty()) Fail(where, "'name' is missing");
            where += " " + Quote(slot.name);
            // Skins, timelines and draw orders find slots by name, so names must be unique here
            // too.
            if (data->FindSlot(slot.name) >= 0) Fail(where, "a slot of that name is defined before");
            std::string bone = String(s, "bone", "", where);
            slot.bone = data->FindBone(bone);
            if (slot.bone < 0) Fail(where, "bone " + Quote(bone) + " is not defined");
            slot.color = ParseColor(s, "color", Color::White(), where);
            std::string blend = String(s, "blend", "normal", where);
            if (blend == "normal") slot.blend = BlendMode::Alpha;
            else if (blend == "additive") slot.blend = BlendMode::Additive;
            else if (blend == "multiply") slot.blend = BlendMode::Multiply;
            else Fail(where, "'blend' must be \"normal\", \"additive\" or \"multiply\"");
            data->slots.push_back(std::move(slot));
            setup.push_back(String(s, "attachment", "", where));
        }
        // KeyFor writes into data->slots, so it can run only now. If slots 0 and 2 name an
        // attachment and slot 1 does not, they get keys 0 and 1, and slot 1 keeps -1.
        for (size_t i = 0; i < setup.size(); ++i) {
            if (setup[i].empty()) continue;
            data->slots[i].setupAttachment = KeyFor((int)i, setup[i]);
            // The skins are not read yet, so whether one of them has this attachment is left for
            // Finish to check.
            keyUses.push_back({data->slots[i].setupAttachment, "slots[" + std::to_string(i) + "] set-up attachment"});
        }
    }

    void ReadEvents(const Json& root) {
        const Json* events = OptionalObject(root, "events", "");
        if (!events) return;
        for (const auto& [name, e] : events->items()) {
            std::string where = "events " + Quote(name);
            RequireObject(e, where);
            // These values are the defaults for keys of this event; ReadEventKeys falls back to
            // them field by field.
            data->events.push_back({name, Integer(e, "int", 0, where), Number(e, "float", 0, where), String(e, "string", "", where)});
        }
    }

    // ---- skins -----------------------------------------------------------

    void ReadSkins(const Json& root) {
        // Index 0 is taken by the default skin before the section is looked at, so it exists even
        // in a document without skins.
        data->skins.push_back({"default", {}});
        const Json* skins = OptionalObject(root, "skins", "");
        if (!skins) return;
        for (const auto& [skinName, slots] : skins->items()) {
            std::string where = "skins " + Quote(skinName);
            RequireObject(slots, where);
            // The size before the push is the new skin's index. "default" goes to index 0 wherever
            // it stands: "red", "default", "blue" get 1, 0 and 2.
            int skin = skinName == "default" ? 0 : (int)data->skins.size();
            if (skin != 0) data->skins.push_back({skinName, {}});
            for (const auto& [slotName, attachments] : slots.items()) {
                std::string sw = where + " slot " + Quote(slotName);
                int slot = data->FindSlot(slotName);
                if (slot < 0) Fail(sw, "no such slot");
                RequireObject(attachments, sw);
                for (const auto& [attName, a] : attachments.items()) {
                    // The skin section may mention a name that no set-up pose used, in which case
                    // this adds a new key.
                    int key = KeyFor(slot, attName);
                    std::vector<int>& byKey = data->skins[skin].attachments;
                    // Grown only as far as needed, with -1 for keys this skin has not given. Key 5
                    // in an empty list makes six entries, the first five -1. Finish brings the
                    // lists to one length.
                    if ((int)byKey.size() <= key) byKey.resize(key + 1, -1);
                    byKey[key] = ReadAttachment(a, attName, slot, sw + " attachment " + Quote(attName));
                }
            }
        }
    }

    // Appends one attachment and returns its index, which the skin stores under the key. Position,
    // rotation and scale are worked into the corners here, so they are in the bone's space and
    // need only the bone's transform later.
    int ReadAttachment(const Json& a, const std::string& name, int slot, const std::string& where) {
        RequireObject(a, where);
        std::string type = String(a, "type", "region", where);
        if (type != "region") Fail(where, "attachment type " + Quote(type) + " is not supported (only \"region\")");
        RegionAttachment att;
        att.name = name;
        att.slot = slot;
        // The region defaults to the attachment's own name, so a skin that reuses a name with
        // another picture has to give 'region'.
        att.region = String(a, "region", name, where);
        const AtlasRegion* region = data->atlas.FindRegion(att.region);
        if (!region) Fail(where, "region " + Quote(att.region) + " is not in the atlas");
        att.page = region->page;
        att.x = Number(a, "x", 0, where);
        att.y = Number(a, "y", 0, where);
        att.rotation = Number(a, "rotation", 0, where);
        att.scaleX = Number(a, "scaleX", 1, where);
        att.scaleY = Number(a, "scaleY", 1, where);
        // Without a size the quad takes the region's width and height from the atlas, one skeleton
        // unit per unit there.
        att.width = Number(a, "width", (float)region->width, where);
        att.height = Number(a, "height", (float)region->height, where);
        att.color = ParseColor(a, "color", Color::White(), where);

        // Scale comes before rotation, and a negative scale mirrors the quad. For a 40 by 20 quad
        // turned by 90 degrees with x and y at 0, the bottom-left corner (-20, -10) becomes (10,
        // -20).
        float hw = att.width * 0.5f * att.scaleX, hh = att.height * 0.5f * att.scaleY;
        float r = att.rotation * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        const Vector2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        for (int i = 0; i < 4; ++i)
            att.corners[i] = {att.x + local[i].x * cs - local[i].y * sn, att.y + local[i].x * sn + local[i].y * cs};
        // The order must match `local` above: bottom-left, top-left, top-right, bottom-right. A
        // different order would turn or mirror the picture on its quad.
        att.uvs[0] = {region->u0, region->v0};
        att.uvs[1] = {region->u0, region->v1};
        att.uvs[2] = {region->u1, region->v1};
        att.uvs[3] = {region->u1, region->v0};
        data->attachments.push_back(std::move(att));
        return (int)data->attachments.size() - 1;
    }

    // ---- animations ------------------------------------------------------

    // Walks a timeline's keys, checking that times are present, non-negative and in order.
    template <class F>
    void ForEachKey(const Json& keys, const std::string& where, F&& f) {
        if (!keys.is_array()) Fail(where, "must be an array of keys");
        float last = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string kw = where + "[" + std::to_string(i) + "]";
            const Json& k = RequireObject(keys[i], kw);
            // A key without 'time' reads as 0, which the order test accepts only while the keys
            // before it are at 0 as well.
            float time = Number(k, "time", 0, kw);
            if (time < 0) Fail(kw, "'time' must not be negative");
            // Equal times pass; only a step back is refused.
            if (i > 0 && time < last) Fail(kw, "keys must be in time order");
            last = time;
            f(k, time, kw);
        }
    }

    void ReadBoneTimelines(Animation& anim, const Json& bones, const std::string& where) {
        struct Kind {
            const char* name;
            BoneProperty property;
            const char* fields[2];
            float fallback;
        };
        // A null second field marks a timeline with one value per key. The fallback fills a field
        // the key leaves out: {"y": 2} reads as (1, 2) for scale but as (0, 2) for translate.
        static const Kind kinds[] = {
            {"rotate", BoneProperty::Rotate, {"angle", nullptr}, 0},
            {"translate", BoneProperty::Translate, {"x", "y"}, 0},
            {"scale", BoneProperty::Scale, {"x", "y"}, 1},
            {"shear", BoneProperty::Shear, {"x", "y"}, 0},
        };
        for (const auto& [boneName, timelines] : bones.items()) {
            std::string bw = where + ".bones." + boneName;
            int bone = data->FindBone(boneName);
            if (bone < 0) Fail(bw, "no such bone");
            RequireObject(timelines, bw);
            for (const auto& [kindName, keys] : timelines.items()) {
                const Kind* kind = nullptr;
                for (const Kind& k : kinds)
                    if (kindName == k.name) kind = &k;
                if (!kind) Fail(bw, "unknown timeline " + Quote(kindName) + " (rotate, translate, scale or shear)");
                int width = kind->fields[1] ? 2 : 1;
                BoneTimeline tl{bone, kind->property, Keyframes(width)};
                ForEachKey(keys, bw + "." + kindName, [&](const Json& k, float time, const std::string& kw) {
                    float v[2];
                    // The loop stops at `width`, so the null field name of "rotate" is not looked
                    // up.
                    for (int i = 0; i < width; ++i) v[i] = Number(k, kind->fields[i], kind->fallback, kw);
                    (void)tl.keys.Add(time, v, ParseCurve(k, kw));
                });
                // An empty key list leaves no timeline behind, so Finish does not mark the
                // property as keyed and the duration is not asked of an empty list.
                if (!tl.keys.Empty()) anim.boneTimelines.push_back(std::move(tl));
            }
        }
    }

    void ReadSlotTimelines(Animation& anim, const Json& slots, const std::string& where) {
        for (const auto& [slotName, timelines] : slots.items()) {
            std::string sw = where + ".slots." + slotName;
            int slot = data->FindSlot(slotName);
            if (slot < 0) Fail(sw, "no such slot");
            RequireObject(timelines, sw);
            for (const auto& [kindName, keys] : timelines.items()) {
                std::string kw0 = sw + "." + kindName;
                if (kindName == "color") {
                    SlotColorTimeline tl{slot, Keyframes(4)};
                    ForEachKey(keys, kw0, [&](const Json& k, float time, const std::string& kw) {
                        Color c = ParseColor(k, "color", Color::White(), kw);
                        // The four channels share one key and one curve; a key without a colour
                        // counts as opaque white.
                        float v[4] = {c.r, c.g, c.b, c.a};
                        (void)tl.keys.Add(time, v, ParseCurve(k, kw));
                    });
                    if (!tl.keys.Empty()) anim.colorTimelines.push_back(std::move(tl));
                } else if (kindName == "attachment") {
                    SlotAttachmentTimeline tl{slot, {}, {}};
                    ForEachKey(keys, kw0, [&](const Json& k, float time, const std::string& kw) {
                        std::string name = String(k, "name", "", kw);
                        // A key without a name stores -1, which clears the slot from that time on.
                        // A name no skin mentioned gets a new key here, after the skins were read,
                        // and Finish makes room for it.
                        int key = name.empty() ? -1 : KeyFor(slot, name);
                        if (key >= 0) keyUses.push_back({key, kw});
                        // The two lists run in parallel: entry i of `keys` takes effect at entry i
                        // of `times`. No curve is read, as an attachment cannot be blended.
                        tl.times.push_back(time);
                        tl.keys.push_back(key);
                    });
                    // ReadAnimations calls times.back(), so a timeline without keys must not be
                    // stored.
                    if (!tl.times.empty()) anim.attachmentTimelines.push_back(std::move(tl));
                } else {
                    Fail(sw, "unknown timeline " + Quote(kindName) + " (color or attachment)");
                }
            }
        }
    }

    void ReadEventKeys(Animation& anim, const Json& events, const std::string& where) {
        ForEachKey(events, where + ".events", [&](const Json& k, float time, const std::string& kw) {
            std::string name = String(k, "name", "", kw);
            int index = data->FindEvent(name);
            if (index < 0) Fail(kw, "event " + Quote(name) + " is not defined in 'events'");
            const EventData& d = data->events[index];
            // A key overrides only the fields it gives. If the event defines int 3 and the key has
            // no 'int', the stored event carries 3.
            anim.events.push_back({index, d.name, time, Integer(k, "int", d.intValue, kw), Number(k, "float", d.floatValue, kw),
                                   String(k, "string", d.stringValue, kw)});
        });
    }

    // A key lists some slots: they keep the places the listed slots hold in the
    // set-up order and fill them in the listed order; the others stay put.
    void ReadDrawOrder(Animation& anim, const Json& keys, const std::string& where) {
        ForEachKey(keys, where + ".drawOrder", [&](const Json& k, float time, const std::string& kw) {
            std::vector<int> order;
            if (const Json* listed = OptionalArray(k, "order", kw)) {
                std::vector<int> picked;
                for (const Json& n : *listed) {
                    int slot = n.is_string() ? data->FindSlot(n.get<std::string>()) : -1;
                    if (slot < 0) Fail(kw, "'order' must list names of slots");
                    // A repeated slot would fill two places and push another slot out, and the
                    // order would no longer be a permutation.
                    if (std::find(picked.begin(), picked.end(), slot) != picked.end()) Fail(kw, "'order' lists a slot twice");
                    picked.push_back(slot);
                }
                // Without a list, or with an empty one, the key is stored with an empty order and
                // not with a full permutation.
                if (!picked.empty()) {
                    order.resize(data->slots.size());
                    for (size_t i = 0; i < order.size(); ++i) order[i] = (int)i;
                    std::vector<int> places = picked;
                    std::sort(places.begin(), places.end());
                    // With four slots and a key listing slots 3 and 1, the places are 1 and 3.
                    // Place 1 gets slot 3 and place 3 gets slot 1, so the order becomes 0, 3, 2,
                    // 1.
                    for (size_t i = 0; i < places.size(); ++i) order[places[i]] = picked[i];
                }
            }
            // Times and orders must grow together, since entry i of one belongs to entry i of the
            // other.
            anim.drawOrder.times.push_back(time);
            anim.drawOrder.orders.push_back(std::move(order));
        });
    }

    void ReadAnimations(const Json& root) {
        const Json* anims = OptionalObject(root, "animations", "");
        if (!anims) return;
        for (const auto& [name, a] : anims->items()) {
            std::string where = "animations." + name;
            RequireObject(a, where);
            Animation anim;
            anim.name = name;
            if (const Json* bones = OptionalObject(a, "bones", where)) ReadBoneTimelines(anim, *bones, where);
            if (const Json* slots = OptionalObject(a, "slots", where)) ReadSlotTimelines(anim, *slots, where);
            if (const Json* events = OptionalArray(a, "events", where)) ReadEventKeys(anim, *events, where);
            if (const Json* order = OptionalArray(a, "drawOrder", where)) ReadDrawOrder(anim, *order, where);
            // The stable sort keeps events with the same time in the order the document lists
            // them.
            std::stable_sort(anim.events.begin(), anim.events.end(), [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });

            // Finds the latest key time over all timelines and events; an animation without keys
            // ends up with 0.
            float last = 0;
            for (const BoneTimeline& t : anim.boneTimelines) last = std::max(last, t.keys.LastTime());
            for (const SlotColorTimeline& t : anim.colorTimelines) last = std::max(last, t.keys.LastTime());
            for (const SlotAttachmentTimeline& t : anim.attachmentTimelines) last = std::max(last, t.times.back());
            for (const SkeletonEvent& e : anim.events) last = std::max(last, e.time);
            if (!anim.drawOrder.Empty()) last = std::max(last, anim.drawOrder.times.back());
            // With the last key at 1.5, leaving 'duration' out gives 1.5, a value of 2 adds half a
            // second after the last key, and 1 is refused because that key would lie past the end.
            anim.duration = Number(a, "duration", last, where);
            if (anim.duration < last) Fail(where, "'duration' is shorter than its last key");
            data->animations.push_back(std::move(anim));
        }
    }

    void Finish() {
        int keys = data->AttachmentKeyCount();
        // The number of keys is final only here. With the lists at full length,
        // skin.attachments[key] needs no length check for a valid key.
        for (Skin& skin : data->skins) skin.attachments.resize(keys, -1);
        for (const auto& [key, where] : keyUses) {
            bool found = false;
            for (const Skin& skin : data->skins) found = found || skin.attachments[key] >= 0;
            // A missing attachment is reported but does not stop the load. One skin that has it is
            // enough, and a name used in several places is reported for each.
            if (!found)
                Log::Warning(std::string(source) + ": " + where + ": attachment " + Quote(data->attachmentKeyNames[key]) +
                             " is in no skin; the slot shows nothing there");
        }
        // Masks of what each animation keys, so that mixing skips the rest.
        for (Animation& anim : data->animations) {
            // One flag per property, in SkeletonData's numbering. With 3 bones and 2 slots there
            // are 3 * 4 + 2 * 2 + 1 = 17 flags; the attachment of slot 1 is number 15 and the draw
            // order is number 16.
            anim.keyed.assign(data->PropertyCount(), 0);
            for (const BoneTimeline& t : anim.boneTimelines) anim.keyed[data->PropertyOfBone(t.bone, t.property)] = 1;
            for (const SlotColorTimeline& t : anim.colorTimelines) anim.keyed[data->PropertyOfSlotColor(t.slot)] = 1;
            for (const SlotAttachmentTimeline& t : anim.attachmentTimelines) anim.keyed[data->PropertyOfSlotAttachment(t.slot)] = 1;
            if (!anim.drawOrder.Empty()) anim.keyed[data->PropertyOfDrawOrder()] = 1;
        }
    }
};

} // namespace

// ---- entry points -------------------------------------------------------

Result<SkeletonDataPtr> SkeletonJson::Parse(std::string_view text, std::string_view baseDir, std::string_view sourceName) {
    const std::string source(sourceName);
    Json root;
    try {
        // The null is the unused parser callback, and the `true` after it makes errors throw,
        // which the handler below relies on.
        root = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // every parser error, the out-of-range number (1e309) as much as a syntax error
        return Result<SkeletonDataPtr>::Fail(source + ": not valid JSON (" + e.what() + ")");
    }
    // LoadError carries the reader's own findings; the other two handlers catch what the JSON
    // library and the containers throw during the walk. Other exceptions, such as a failed
    // allocation, pass on to the caller.
    try {
        Reader reader(baseDir, sourceName);
        return Result<SkeletonDataPtr>::Ok(reader.Read(root));
    } catch (const LoadError& e) {
        return Result<SkeletonDataPtr>::Fail(source + ": " + e.message);
    } catch (const Json::exception& e) {
        return Result<SkeletonDataPtr>::Fail(source + ": " + e.what());
    } catch (const std::length_error& e) {
        return Result<SkeletonDataPtr>::Fail(source + ": too large (" + e.what() + ")");
    }
}

Result<SkeletonDataPtr> SkeletonJson::LoadFile(const std::string& path) {
    Result<std::string> text = ReadFile(path);
    if (!text) return Result<SkeletonDataPtr>::Fail(path + (OpenFailed(text.Error()) ? ": cannot be opened" : ": cannot be read"));
    // Images are looked for next to the file: "skeletons/sprout.json" gives the folder
    // "skeletons". A bare file name gives an empty folder, and JoinPath then leaves the image path
    // as written.
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash);
    return Parse(*text, dir, path);
}

} // namespace eng
