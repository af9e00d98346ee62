/*
 * Computes a centred, undistorted fit and converts points with its scale and corner, flipping y
 * between the two spaces.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::Fit(int pw, int ph, int ww, int wh) {
    Letterbox l;
    l.pictureWidth = std::max(pw, 0);
    l.pictureHeight = std::max(ph, 0);
    l.windowWidth = std::max(ww, 0);
    l.windowHeight = std::max(wh, 0);
    // Scale stays 0 here, which ToPicture and Contains check before using it.
    if (pw <= 0 || ph <= 0 || ww <= 0 || wh <= 0) return l;  // minimised window or no picture
    // The smaller ratio makes both sides fit. A 1080x1920 picture in a 1000x960 window gets
    // min(0.93, 0.5) = 0.5, so it is 540x960 with x = 230 and y = 0.
    l.scale = std::min((float)ww / (float)pw, (float)wh / (float)ph);
    l.width = (float)pw * l.scale;
    l.height = (float)ph * l.scale;
    l.x = ((float)ww - l.width) / 2;
    l.y = ((float)wh - l.height) / 2;
    return l;
}

Vector2 Letterbox::ToPicture(Vector2 p) const {
    if (scale <= 0) return {0, 0};
    // In that fit, window point (230, 0) becomes picture point (0, 1920), the top left corner.
    return {(p.x - x) / scale, (float)pictureHeight - (p.y - y) / scale};
}

Vector2 Letterbox::ToWindow(Vector2 p) const {
    return {x + p.x * scale, y + ((float)pictureHeight - p.y) * scale};
}

bool Letterbox::Contains(Vector2 p) const {
    return scale > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
}

Vector2 Letterbox::Clamp(Vector2 p) const {
    return {std::clamp(p.x, 0.0f, (float)pictureWidth), std::clamp(p.y, 0.0f, (float)pictureHeight)};
}

} // namespace eng
