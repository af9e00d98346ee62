#pragma once
// TweenWidth: runs the width of its object's interface rectangle (x of its size
// delta; the height stays) from `from` to `to`. Plain interpolation: an
// easing curve that leaves 0..1 overshoots the ends. On an object without a
// RectTransform the value reads 100 and writes go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/ValueTweener.h"

namespace eng {
class RectTransform;
}

class TweenWidth : public ValueTweener<float> {
public:
    TweenWidth() : ValueTweener(100) {}

    // Canvas units.
    float value() const override;
    void SetValue(float width) override;

    // Start from code on the widget's object (VeskTweener::Begin): from the
    // current width to `width`; duration <= 0 sets it at once, without finish
    // callbacks. nullptr for a null widget.
    static TweenWidth* Begin(eng::RectTransform* widget, float duration, int width);

private:
    mutable TweenComponentCache<eng::RectTransform> mRect;
};
