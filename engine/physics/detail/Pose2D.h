#pragma once
// A transform's pose in the 2D physics plane: world x, y and the turn about z
// (the angle of its right axis, radians). Internal to engine/physics.

#include "engine/core/Math.h"

namespace eng {

class Transform;

namespace detail::pose {

// Pose changes below these are float noise from reading a transform back.
constexpr float kPositionSlack = 1e-4f;
constexpr float kAngleSlack = 1e-5f;

// a wrapped into [-pi, pi].
float WrapPi(float a);
// The transform's world x, y, turn and (when asked) world z.
void ReadPose(const Transform* t, Vector2& p, float& angle, float* z = nullptr);
// Puts the transform at x, y and the turn, keeping its world z and any tilt about x or y.
void WritePose(Transform* t, Vector2 p, float angle);

} // namespace detail::pose
} // namespace eng
