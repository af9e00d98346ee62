#pragma once
// TweenSize: runs its object's interface rectangle's size delta from `from` to
// `to`. Plain interpolation: an easing curve that leaves 0..1 overshoots the
// ends. On an object without a RectTransform the value reads (0, 0) and writes
// go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/ValueTweener.h"

#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

class TweenSize : public ValueTweener<eng::Vector2> {
public:
    TweenSize() : ValueTweener(eng::Vector2(0.0f)) {}

    // The size delta, canvas units.
    eng::Vector2 value() const override;
    void SetValue(eng::Vector2 size) override;

    // Start from code on the widget's object (VeskTweener::Begin): from the
    // current size delta to `size`; duration <= 0 sets it at once, without
    // finish callbacks. nullptr for a null widget.
    static TweenSize* Begin(eng::RectTransform* widget, float duration, eng::Vector2 size);

private:
    mutable TweenComponentCache<eng::RectTransform> mRect;
};
