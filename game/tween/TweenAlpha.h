#pragma once
// TweenAlpha: fades the alpha of its object's first alpha-bearing component,
// clamped to the ends. The candidates, by rank (lowest wins): canvas group,
// interface image, raw image, sprite renderer (its colour's alpha), renderer
// material ("_Color" alpha). They are registered through Targets() by the code
// that owns each component (see TweenTargets.h); with none present the value
// reads 1 and writes go nowhere.

#include "game/tween/TweenTargets.h"
#include "game/tween/ValueTweener.h"

class TweenAlpha : public ValueTweener<float> {
public:
    TweenAlpha() : ValueTweener(1, true) {}

    enum Rank : int { CanvasGroupRank = 0, ImageRank = 10, RawImageRank = 20, SpriteRendererRank = 30, MaterialRank = 40 };
    static TweenTargets<float>& Targets();

    // The target's alpha; 1 without a target.
    float value() const override;
    void SetValue(float alpha) override;

    // Start from code (VeskTweener::Begin): from the current alpha to `alpha`;
    // duration <= 0 sets it at once, without finish callbacks. `from` may be set
    // right after the call to choose the start.
    static TweenAlpha* Begin(eng::SceneObject* go, float duration, float alpha);

private:
    mutable TweenTargetCache<float> mTarget;
};
