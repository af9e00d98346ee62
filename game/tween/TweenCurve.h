#pragma once
// The easing curve of tweens and motions: an immutable keyframe curve shared by
// pointer, so a motion hands one curve to every tween it makes. Null means no
// curve (the eased factor is used as it is).
//
// Scene JSON: a list of keys [[time, value, inTangent, outTangent], ...] (the
// tangents may be left out: 0), or null for no curve. Leaving the field out keeps
// the default, the identity line.

#include "engine/core/AnimationCurve.h"
#include "engine/reflect/Codec.h"

#include <memory>

using TweenCurve = std::shared_ptr<const eng::AnimationCurve>;

// The identity line of tweens: keys (0, 0, in 0, out 1) and (1, 1, in 1, out 0).
// One shared instance.
const TweenCurve& IdentityTweenCurve();

template <>
struct eng::Codec<TweenCurve> {
    static void Load(const eng::Json& j, TweenCurve& out, eng::LoadContext& ctx);
    static eng::Json Save(const TweenCurve& v, eng::SaveContext& ctx);
};
