#!/usr/bin/env python3
"""Makes the pictures of the main menu, the in-level screen and the sample
level strip (content/resources/ui/ and content/resources/levels/world/).
Standard library only; run it again after changing it and commit the PNGs."""

import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), y counted from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x, y)
            rows += bytes((clamp(r), clamp(g), clamp(b), clamp(a)))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def menu_background(x, y, w=270, h=480):
    # dusk sky over two rows of hills, a kite on its string
    t = y / (h - 1)
    sky = mix((24, 30, 72), (236, 148, 92), t ** 1.6)
    hill1 = h * 0.78 + 14 * math.sin(x / 23.0)
    hill2 = h * 0.86 + 10 * math.sin(x / 17.0 + 1.3)
    if y > hill2:
        return (34, 40, 52, 255)
    if y > hill1:
        return (58, 62, 84, 255)
    # the kite: a diamond around (190, 150)
    kx, ky = 190, 150
    if abs(x - kx) / 22.0 + abs(y - ky) / 30.0 <= 1:
        return (250, 214, 120, 255) if (x - kx) * (y - ky) >= 0 else (226, 116, 88, 255)
    # its string, a gentle curve down to the left
    sx = kx - (y - ky - 30) * 0.9 - 8 * math.sin((y - ky) / 40.0)
    if ky + 30 < y < hill1 and abs(x - sx) < 0.8:
        return (240, 230, 210, 255)
    # a few stars in the dark part
    if t < 0.35 and ((x * 73856093) ^ (y * 19349663)) % 997 < 3:
        return (255, 248, 220, 255)
    return sky + (255,)


def rounded_rect(size, radius):
    def px(x, y):
        cx = min(max(x + 0.5, radius), size - radius)
        cy = min(max(y + 0.5, radius), size - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        a = 255 * max(0.0, min(1.0, radius - d + 0.5))
        return (255, 255, 255, a)

    return px


def panel(colors, feature):
    top, bottom = colors

    def px(x, y, w=270, h=150):
        if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
            return (250, 246, 236, 255)  # the panel's paper border
        c = mix(top, bottom, y / (h - 1))
        c = feature(x, y, c)
        return tuple(c) + (255,)

    return px


def sky_feature(x, y, c):
    if math.hypot(x - 200, y - 50) < 22:
        return (252, 230, 160)
    return c


def grass_feature(x, y, c):
    if y > 100 + 6 * math.sin(x / 15.0):
        return (74, 130, 70)
    if (x // 9 + y // 9) % 7 == 0 and y > 90:
        return (96, 150, 84)
    return c


def lake_feature(x, y, c):
    if y > 80:
        ripple = 0.5 + 0.5 * math.sin(x / 6.0 + y / 3.0)
        return mix((60, 100, 150), (90, 140, 190), ripple)
    if y > 62 and abs(x - 135) < 60 - (80 - y) * 2:
        return (70, 84, 70)
    return c


# Seven-segment digits for the age badges: segments a b c d e f g.
DIGITS = {"1": "bc", "2": "abged", "6": "afgedc", "8": "abcdefg"}


def age_badge(text, color):
    """A rounded badge with the age and a plus, 96 x 96."""
    size, radius = 96, 24
    box = rounded_rect(size, radius)

    def segment_hit(x, y, ox, seg):
        w, h, t = 18, 34, 5  # digit width, height, stroke
        lx, ly = x - ox, y - 31
        horiz = {"a": 0, "g": h // 2, "d": h}
        vert = {"f": (0, 0), "b": (w, 0), "e": (0, h // 2), "c": (w, h // 2)}
        if seg in horiz:
            return 0 <= lx <= w and abs(ly - horiz[seg]) <= t // 2
        vx, vy = vert[seg]
        return abs(lx - vx) <= t // 2 and vy <= ly <= vy + h // 2

    def px(x, y):
        a = box(x, y)[3]
        if a == 0:
            return (0, 0, 0, 0)
        ox = 48 - 13 * len(text) - 8
        for i, ch in enumerate(text):
            if any(segment_hit(x, y, ox + 26 * i, seg) for seg in DIGITS[ch]):
                return (255, 255, 255, a)
        px_ = ox + 26 * len(text) + 2
        if (abs(x - (px_ + 7)) <= 2 and 41 <= y <= 55) or (abs(y - 48) <= 2 and px_ <= x <= px_ + 14):
            return (255, 255, 255, a)
        return color + (a,)

    return px


def spinner(frame, frames=8):
    """The waiting sign: eight dots on a ring, the bright one moving, 64 x 64."""
    def px(x, y):
        for k in range(frames):
            ang = 2 * math.pi * k / frames - math.pi / 2
            cx, cy = 32 + 22 * math.cos(ang), 32 + 22 * math.sin(ang)
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) < 6:
                age = (frame - k) % frames
                return (255, 255, 255, 255 - age * 28)
        return (0, 0, 0, 0)

    return px


def main():
    write_png(os.path.join(ROOT, "ui", "menu_background.png"), 270, 480, menu_background)
    write_png(os.path.join(ROOT, "ui", "button.png"), 48, 48, rounded_rect(48, 14))
    write_png(os.path.join(ROOT, "levels", "world", "panel_sky.png"), 270, 150,
              panel(((120, 170, 220), (200, 220, 236)), sky_feature))
    write_png(os.path.join(ROOT, "levels", "world", "panel_grass.png"), 270, 150,
              panel(((170, 210, 230), (210, 226, 200)), grass_feature))
    write_png(os.path.join(ROOT, "levels", "world", "panel_lake.png"), 270, 150,
              panel(((236, 190, 150), (220, 170, 160)), lake_feature))
    for text, color in (("8", (76, 160, 90)), ("12", (70, 120, 200)), ("16", (220, 140, 50))):
        write_png(os.path.join(ROOT, "protection", "age_%s.png" % text), 96, 96, age_badge(text, color))
    for f in range(8):
        write_png(os.path.join(ROOT, "protection", "loading_%d.png" % f), 64, 64, spinner(f))


if __name__ == "__main__":
    main()
