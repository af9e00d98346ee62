#pragma once
// The tween starts of the word effects. A tween reused by Begin keeps its
// delay, so every start here sets the delay it means (0 unless given): a word
// tweened once with a delay is not late the next time. A duration of 0 sets
// the value at once.

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace WordTweens {

// Local position.
void MoveTo(eng::SceneObject* word, float duration, eng::Vector3 pos, float delay = 0);
// The colour of the word's text (or other colour carrier).
void ColorTo(eng::SceneObject* word, float duration, eng::Color color, float delay = 0);
// Local scale.
void ScaleTo(eng::SceneObject* word, float duration, eng::Vector3 scale, float delay = 0);
// Local rotation, from the Euler angles as read now (0..360) to those of euler.
void RotateTo(eng::SceneObject* word, float duration, eng::Vector3 euler, float delay = 0);

} // namespace WordTweens
