#pragma once
// TweenColor: tints its object's first colour-bearing component, clamped to the
// ends. The candidates, by rank (lowest wins): world rich-text label, interface
// rich-text label, interface text, sprite renderer, interface image, raw image,
// skeletal animation (the skeleton's colour), skeletal graphic, camera
// (background colour), renderer material ("_Color"), light (whose setter also
// switches it on only while r + g + b > 0.01). They are registered through
// Targets() by the code that owns each component (see TweenTargets.h); with none
// present the value reads opaque black and writes go nowhere.

#include "game/tween/TweenTargets.h"
#include "game/tween/VeskTweener.h"

#include "engine/core/Math.h"

class TweenColor : public VeskTweener {
public:
    enum Rank : int {
        WorldRichTextRank = 0,
        RichTextRank = 10,
        TextRank = 20,
        SpriteRendererRank = 30,
        ImageRank = 40,
        RawImageRank = 50,
        SkeletonAnimationRank = 60,
        SkeletonGraphicRank = 70,
        CameraRank = 80,
        MaterialRank = 90,
        LightRank = 100,
    };
    static TweenTargets<eng::Color>& Targets();

    eng::Color from = eng::Color::White();
    eng::Color to = eng::Color::White();

    // The target's colour; opaque black without a target.
    eng::Color value() const;
    void SetValue(eng::Color c);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Start from code (VeskTweener::Begin); duration <= 0 sets the end at once,
    // without finish callbacks.
    static TweenColor* Begin(eng::SceneObject* go, float duration, eng::Color color);
    static TweenColor* Begin(eng::SceneObject* go, float duration, eng::Color color, float delayTime);
    // From beginColor (the current colour is not read) to endColor.
    static TweenColor* Begin(eng::SceneObject* go, float duration, eng::Color beginColor, eng::Color endColor);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    mutable TweenTargetCache<eng::Color> mTarget;
};
