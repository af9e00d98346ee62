#!/usr/bin/env python3
"""Draws sprout.png, the atlas of the sample skeleton sprout.json, from plain
shapes, with nothing but the standard library. Run it from anywhere:
    python3 content/skeletons/make_sprout_png.py
The regions below must match the "atlas" section of sprout.json."""

import os
import struct
import zlib

W, H = 64, 64
pixels = [[(0, 0, 0, 0)] * W for _ in range(H)]  # rows top first, as in the file


def rect(x0, y0, w, h, rgba, test=lambda u, v: True):
    """Fills the region's pixels where test(u, v) holds; u, v run -1..1 across it."""
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            u = (x + 0.5 - x0) / w * 2 - 1
            v = (y + 0.5 - y0) / h * 2 - 1
            if test(u, v):
                pixels[y][x] = rgba


def ellipse(u, v):
    return u * u + v * v <= 1.0


# pot: 24x16 at (0, 0), a trapezoid wider at the top, with a rim
rect(0, 0, 24, 16, (150, 82, 45, 255), lambda u, v: abs(u) <= 1.0 - (v + 1) * 0.15)
rect(0, 0, 24, 3, (182, 104, 60, 255))
# stem: 4x24 at (24, 0)
rect(24, 0, 4, 24, (70, 140, 60, 255))
# leaf: 16x8 at (28, 0), an ellipse with a darker vein
rect(28, 0, 16, 8, (96, 180, 80, 255), ellipse)
rect(28, 0, 16, 8, (60, 120, 50, 255), lambda u, v: abs(v) < 0.2 and abs(u) < 0.8)
# head_day: 20x20 at (0, 24), a warm disc
rect(0, 24, 20, 20, (250, 205, 90, 255), ellipse)
# head_night: 20x20 at (20, 24), a cool disc
rect(20, 24, 20, 20, (110, 130, 220, 255), ellipse)
# face_open: 12x6 at (40, 24), two dots
rect(40, 24, 12, 6, (40, 30, 30, 255), lambda u, v: (abs(u) - 0.6) ** 2 * 4 + v * v <= 1.0)
# face_closed: 12x6 at (40, 32), two lines
rect(40, 32, 12, 6, (40, 30, 30, 255), lambda u, v: abs(v) < 0.35 and 0.25 < abs(u) < 0.95)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
png = (b"\x89PNG\r\n\x1a\n"
       + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(raw, 9))
       + chunk(b"IEND", b""))
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sprout.png")
with open(out, "wb") as f:
    f.write(png)
print("wrote", out)
