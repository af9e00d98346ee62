#pragma once
// BackColorEffect: tints the camera's background colour. OpenColorEffec sets
// the colour tween's end colour and duration and plays the tween group
// forward; CloseColorEffect plays it back; CloseColorImmediately makes the
// background black at once without touching the tween.

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class TweenColor;
class VeskPlayTween;

namespace eng {
class Camera;
}

class BackColorEffect : public BaseObject {
public:
    eng::Ref<eng::Camera> cam;
    eng::Ref<VeskPlayTween> colorPlayTween;
    eng::Ref<TweenColor> tweenColor;

    void OpenColorEffec(eng::Color targetColor, float duration);
    void CloseColorEffect();
    void CloseColorImmediately();
};
