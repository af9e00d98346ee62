/*
 * Derives a target direction from the held arrows and moves the reading toward it in a straight
 * line, limited by the elapsed time.
 */
#include "engine/platform/KeyTilt.h"

#include <algorithm>
#include <cmath>

namespace eng {

void KeyTilt::SetHeld(Arrow a, bool on) { held[(int)a] = on; }

void KeyTilt::ReleaseAll() {
    for (bool& h : held) h = false;
}

Vector3 KeyTilt::Target() const {
    // Opposite arrows cancel, so Left and Right together give the rest position.
    float dx = (held[(int)Arrow::Right] ? 1.0f : 0.0f) - (held[(int)Arrow::Left] ? 1.0f : 0.0f);
    float dy = (held[(int)Arrow::Up] ? 1.0f : 0.0f) - (held[(int)Arrow::Down] ? 1.0f : 0.0f);
    if (dx == 0 && dy == 0) return {0, -1, 0};
    float len = std::sqrt(dx * dx + dy * dy);
    return {dx / len, dy / len, 0};
}

bool KeyTilt::Update(double dt) {
    Vector3 target = Target();
    Vector3 d = target - reading;
    float dist = glm::length(d);
    if (dist == 0) return false;
    float step = (float)std::max(dt, 0.0) * kSpeed;
    if (!std::isfinite(step) || step <= 0) return false;
    // From rest toward Right the distance is about 1.41. A dt of 0.1 gives a step of 0.4, about
    // 28% of the way. The last step lands exactly on the target, so later calls return false.
    reading = step >= dist ? target : reading + d * (step / dist);
    return true;
}

} // namespace eng
