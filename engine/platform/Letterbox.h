#pragma once
// Where the game's picture lands in a window: scaled to fit without changing
// its shape, centred, with bars on the two sides that are too long. Maps window
// points (origin top left, y down) to picture pixels (origin bottom left, y up)
// and back. Pure arithmetic, no SDL.

#include "engine/core/Math.h"

namespace eng {

struct Letterbox {
    int pictureWidth = 0, pictureHeight = 0;
    int windowWidth = 0, windowHeight = 0;
    float x = 0, y = 0;           // top-left corner of the picture in the window
    float width = 0, height = 0;  // size of the picture in the window
    float scale = 0;              // window units per picture pixel; 0 when either size is empty

    // The fit of a picture into a window of the given size (any units: points or pixels).
    static Letterbox Fit(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

    // Window point -> picture pixel, origin bottom left. Points in the bars map
    // outside 0..size; an empty fit maps everything to (0, 0).
    Vector2 ToPicture(Vector2 windowPoint) const;
    // Picture pixel (origin bottom left) -> window point.
    Vector2 ToWindow(Vector2 picturePoint) const;
    // True when the point lies on the picture, not in a bar (edges included).
    bool Contains(Vector2 windowPoint) const;
    // A picture position moved onto the picture (0..width, 0..height).
    Vector2 Clamp(Vector2 picturePoint) const;
};

} // namespace eng
