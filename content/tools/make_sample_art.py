#!/usr/bin/env python3
"""Draws the small pictures of the engine sample (content/resources/sample/).

Standard library only: the PNG files are written by hand (zlib + struct), so
the art can be made again anywhere with `python3 content/tools/make_sample_art.py`.
"""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "sample")


def write_png(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), y from the top row."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(max(0, min(255, int(round(c)))) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def smooth_edge(d, soft):
    """Coverage 1 inside (d < 0) fading to 0 over `soft` pixels outside."""
    return max(0.0, min(1.0, 0.5 - d / soft))


def sky(x, y):
    # dusk: deep blue at the top to a warm glow at the horizon
    t = y / 191.0
    top, mid, low = (40, 52, 120), (110, 96, 170), (250, 170, 120)
    c = mix(top, mid, t / 0.6) if t < 0.6 else mix(mid, low, (t - 0.6) / 0.4)
    return c + (255,)


def sun(x, y):
    d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
    core = smooth_edge(d - 20, 2.0)
    glow = max(0.0, 1.0 - d / 32.0) ** 2 * 0.6
    a = max(core, glow)
    c = mix((255, 200, 90), (255, 240, 180), core)
    return c + (a * 255,)


def kite(x, y):
    cx, top, mid, bottom = 23.5, 2.0, 24.0, 60.0
    px, py = x + 0.5, y + 0.5
    # a diamond: upper and lower triangles
    if py < mid:
        half = (py - top) / (mid - top) * 20.0
    else:
        half = (bottom - py) / (bottom - mid) * 20.0
    d = abs(px - cx) - half
    a = smooth_edge(d, 1.5) if top <= py <= bottom else 0.0
    left = px < cx
    upper = py < mid
    c = (230, 70, 80) if left == upper else (250, 220, 90)
    # the spars
    if abs(px - cx) < 0.8 or abs(py - mid) < 0.8:
        c = (90, 50, 40)
    return c + (a * 255,)


def hill(x, y):
    # a wavy green strip that tiles: its height repeats every 128 pixels
    crest = 10 + 5 * math.sin(2 * math.pi * (x + 0.5) / 128.0) + 2 * math.sin(2 * math.pi * 3 * (x + 0.5) / 128.0)
    d = crest - (y + 0.5)
    a = smooth_edge(d, 1.0)
    shade = min(1.0, (y + 0.5 - crest) / 20.0) if y + 0.5 > crest else 0.0
    c = mix((110, 180, 90), (50, 110, 60), shade)
    return c + (a * 255,)


def panel(x, y):
    # a 24 x 24 frame with 8-pixel borders for sliced drawing
    edge = min(x, y, 23 - x, 23 - y)
    if edge < 2:
        c, a = (70, 50, 40), 255
    elif edge < 8:
        c, a = (240, 225, 190), 255
    else:
        c, a = (255, 248, 230), 235
    return c + (a,)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png("sky.png", 108, 192, sky)
    write_png("sun.png", 64, 64, sun)
    write_png("kite.png", 48, 64, kite)
    write_png("hill.png", 128, 32, hill)
    write_png("panel.png", 24, 24, panel)
    with open(os.path.join(OUT, "panel.png.sprite.json"), "w") as f:
        f.write('{ "border": [8, 8, 8, 8], "pixelsPerUnit": 40 }\n')
    with open(os.path.join(OUT, "sky.png.sprite.json"), "w") as f:
        f.write('{ "pixelsPerUnit": 10 }\n')


if __name__ == "__main__":
    main()
