#!/usr/bin/env python3
"""Makes the desktop icon (app/icon/gloamkite.png, 256x256): a kite against
a dusk sky. Standard library only (and the game art's PNG writer); run it
again after changing it and commit the PNG."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tools"))
from make_app_art import write_png  # noqa: E402  (the game art's PNG writer)

SIZE = 256
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gloamkite.png")


def inside_kite(x, y):
    # a diamond leaning right, centred a little above the middle
    cx, cy = 140.0, 100.0
    u, v = x - cx, y - cy
    a = math.radians(-20)
    ru, rv = u * math.cos(a) - v * math.sin(a), u * math.sin(a) + v * math.cos(a)
    return abs(ru) / 52.0 + (abs(rv) / (70.0 if rv < 0 else 95.0)) <= 1.0


def pixel(x, y):
    # rounded square mask
    r = 40.0
    dx = max(r - x, 0, x - (SIZE - 1 - r))
    dy = max(r - y, 0, y - (SIZE - 1 - r))
    if dx * dx + dy * dy > r * r:
        return (0, 0, 0, 0)
    t = y / (SIZE - 1)
    sky = (27 + 120 * t, 30 + 60 * t, 43 + 50 * t)
    if inside_kite(x, y):
        return (245, 196, 92, 255)
    # the string: a gentle curve from the kite's tail to the lower left
    s = (y - 190.0) / 66.0
    if 0 <= s <= 1 and abs(x - (120 - 60 * s - 15 * math.sin(s * math.pi))) < 2.0 and y > 190:
        return (230, 225, 240, 255)
    if 185 <= y <= 192 and abs(x - 125) < 2:
        return (230, 225, 240, 255)
    return (*sky, 255)


if __name__ == "__main__":
    write_png(OUT, SIZE, SIZE, pixel)
