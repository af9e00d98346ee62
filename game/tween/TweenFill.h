#pragma once
// TweenFill: runs the fill amount of its object's interface image from `from`
// to `to`, clamped to the ends (the amount itself is kept in 0..1). Without an
// image the value reads 1 and writes go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/ValueTweener.h"

namespace eng {
class Image;
}

class TweenFill : public ValueTweener<float> {
public:
    TweenFill() : ValueTweener(1, true) {}

    float value() const override;
    // Stores the amount clamped to 0..1.
    void SetValue(float fill) override;

    // Start from code (VeskTweener::Begin): from the current amount to `fill`;
    // duration <= 0 sets it at once, without finish callbacks.
    static TweenFill* Begin(eng::SceneObject* go, float duration, float fill);

private:
    mutable TweenComponentCache<eng::Image> mImage;
};
