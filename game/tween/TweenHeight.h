#pragma once
// TweenHeight: runs the height of its object's interface rectangle (y of its size
// delta; the width stays) from `from` to `to`. Plain interpolation: an
// easing curve that leaves 0..1 overshoots the ends. On an object without a
// RectTransform the value reads 100 and writes go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/ValueTweener.h"

namespace eng {
class RectTransform;
}

class TweenHeight : public ValueTweener<float> {
public:
    TweenHeight() : ValueTweener(100) {}

    // Canvas units.
    float value() const override;
    void SetValue(float height) override;

    // Start from code on the widget's object (VeskTweener::Begin): from the
    // current height to `height`; duration <= 0 sets it at once, without finish
    // callbacks. nullptr for a null widget.
    static TweenHeight* Begin(eng::RectTransform* widget, float duration, int height);

private:
    mutable TweenComponentCache<eng::RectTransform> mRect;
};
