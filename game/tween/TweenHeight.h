#pragma once
// TweenHeight: runs the height of its object's interface rectangle (y of its size
// delta; the width stays) from `from` to `to`. Plain interpolation: an
// easing curve that leaves 0..1 overshoots the ends. On an object without a
// RectTransform the value reads 100 and writes go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/VeskTweener.h"

namespace eng {
class RectTransform;
}

class TweenHeight : public VeskTweener {
public:
    float from = 100;
    float to = 100;

    // Canvas units.
    float value() const;
    void SetValue(float height);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Start from code on the widget's object (VeskTweener::Begin): from the
    // current height to `height`; duration <= 0 sets it at once, without finish
    // callbacks. nullptr for a null widget.
    static TweenHeight* Begin(eng::RectTransform* widget, float duration, int height);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    mutable TweenComponentCache<eng::RectTransform> mRect;
};
