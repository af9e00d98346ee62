/*
 * Starts the word tweens by passing the target and delay to the matching tween class. Callers give
 * durations and delays in one form, whichever value is animated.
 */
#include "game/text_effects/WordTweens.h"

#include "game/tween/TweenColor.h"
#include "game/tween/TweenPosition.h"
#include "game/tween/TweenRotation.h"
#include "game/tween/TweenScale.h"

namespace WordTweens {

void MoveTo(eng::SceneObject* word, float duration, eng::Vector3 pos, float delay) {
    TweenPosition::Begin(word, duration, pos, delay);
}

void ColorTo(eng::SceneObject* word, float duration, eng::Color color, float delay) {
    TweenColor::Begin(word, duration, color, delay);
}

void ScaleTo(eng::SceneObject* word, float duration, eng::Vector3 scale, float delay) {
    TweenScale::Begin(word, duration, scale, delay);
}

void RotateTo(eng::SceneObject* word, float duration, eng::Vector3 euler, float delay) {
    // This Begin is given no delay, so it is written on the returned tween, if there is one; 0 is
    // written too, clearing an earlier delay.
    if (TweenRotation* t = TweenRotation::Begin(word, duration, eng::VecMath::Euler(euler))) t->delay = delay;
}

} // namespace WordTweens
