#pragma once
// TweenSize: runs its object's interface rectangle's size delta from `from` to
// `to`. Plain interpolation: an easing curve that leaves 0..1 overshoots the
// ends. On an object without a RectTransform the value reads (0, 0) and writes
// go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/VeskTweener.h"

#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

class TweenSize : public VeskTweener {
public:
    eng::Vector2 from{0.0f};
    eng::Vector2 to{0.0f};

    // The size delta, canvas units.
    eng::Vector2 value() const;
    void SetValue(eng::Vector2 size);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Start from code on the widget's object (VeskTweener::Begin): from the
    // current size delta to `size`; duration <= 0 sets it at once, without
    // finish callbacks. nullptr for a null widget.
    static TweenSize* Begin(eng::RectTransform* widget, float duration, eng::Vector2 size);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    mutable TweenComponentCache<eng::RectTransform> mRect;
};
