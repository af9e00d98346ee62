/*
 * Supplies the shared default easing curve and converts curves to and from JSON. Loading builds a
 * new immutable curve and swaps the pointer, so tweens already holding the old one keep it.
 */
#include "game/tween/TweenCurve.h"

#include <vector>

using namespace eng;

const TweenCurve& IdentityTweenCurve() {
    // The tangent is 1 on both inner sides of the segment, which makes the cubic between the keys
    // a straight line; the outer tangents of 0 do not affect it.
    static const TweenCurve identity = std::make_shared<const AnimationCurve>(
        std::vector<Keyframe>{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)});
    return identity;
}

void eng::Codec<TweenCurve>::Load(const Json& j, TweenCurve& out, LoadContext& ctx) {
    if (j.IsNull()) {
        out = nullptr;
        return;
    }
    if (!j.IsArray()) {
        ctx.Error("expected a curve: a list of keys [time, value, inTangent, outTangent]");
        return;
    }
    // Keys are gathered aside and `out` is assigned only after the last one passes. An empty list
    // passes too and gives a curve with no keys, which is not the same as null.
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < j.Size(); ++i) {
        const Json& k = j[i];
        bool ok = k.IsArray() && k.Size() >= 2 && k.Size() <= 4;
        for (size_t n = 0; ok && n < k.Size(); ++n) ok = k[n].IsNumber();
        if (!ok) {
            // a half-read curve would ease wrongly without anyone noticing: keep the old one
            ctx.Error("curve key " + std::to_string(i) + " must be 2 to 4 numbers [time, value, inTangent, outTangent]");
            return;
        }
        keys.emplace_back(k[0].AsFloat(), k[1].AsFloat(), k[2].AsFloat(), k[3].AsFloat());
    }
    out = std::make_shared<const AnimationCurve>(std::move(keys));
}

// Writes null for no curve, matching Load, and all four numbers for each key even if its tangents
// were left out when it was read.
Json eng::Codec<TweenCurve>::Save(const TweenCurve& v, SaveContext&) {
    if (!v) return Json();
    Json a = Json::MakeArray();
    for (const Keyframe& k : v->Keys()) {
        Json key = Json::MakeArray();
        key.Push(Json(k.time));
        key.Push(Json(k.value));
        key.Push(Json(k.inTangent));
        key.Push(Json(k.outTangent));
        a.Push(std::move(key));
    }
    return a;
}
