#pragma once
// TweenSpWidth: runs the drawn width of its object's sprite renderer (x of
// its size, world units; the height stays) from `from` to `to`. The size is
// what sliced and tiled sprites fill; a width of 0 there means the sprite's
// own, and that is what the value reads then. Plain interpolation: an easing
// curve that leaves 0..1 overshoots the ends. Without a sprite renderer the
// value reads 1 and writes go nowhere. No start operation: it is placed in
// scenes and played through Play, tween groups or triggers.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/ValueTweener.h"

namespace eng {
class SpriteRenderer;
}

class TweenSpWidth : public ValueTweener<float> {
public:
    TweenSpWidth() : ValueTweener(1) {}

    float value() const override;
    void SetValue(float width) override;

private:
    mutable TweenComponentCache<eng::SpriteRenderer> mRenderer;
};
