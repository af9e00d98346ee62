#!/usr/bin/env python3
"""Makes the streamed level "World": its panel pictures (numbered, tinted by
chapter, drawn at the size they are shown at: 1080 x 1920 pixels for one screen
of 23.4 world units at the 1080 x 1920 reference screen), the kite, the two
small tile scenes of its world streamer, and content/scenes/LevelWorld.scene.json,
then runs the bake (gk_bake) that writes the stored layout into the scene.
docs/world-panels.md lists what each panel holds.

    content/tools/make_world.py [path/to/gk_bake]

Standard library only; run it again after changing it and commit what it wrote."""

import json
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, ".."))
PANELS = os.path.join(CONTENT, "resources", "levels", "world", "panels")

PANEL_COUNT = 118
SCREEN_W, SCREEN_H = 1080, 1920      # pixels of one screen at the reference screen
SCREEN_UNITS_H = 23.4                # world units of one screen (camera half height 11.7)
PPU = SCREEN_H / SCREEN_UNITS_H      # pixels per world unit, so World draws 1:1
SCREEN_UNITS_W = SCREEN_W / PPU      # 13.1625
BOX_HALF_H = 11.689                  # the narrow box 1 x 23.378: its half-extent vector is 11.7 long
TALL = {20, 60, 100}                 # panels 1.5 screens tall
KITES = {2, 5, 12, 45}               # panels whose ActiveReciver shows the kite

# chapter code, first panel, tint (top, bottom), music of its first panel
CHAPTERS = [
    ("A0", 0, ((128, 178, 222), (236, 214, 170)), "LevelA_Music"),
    ("B0", 7, ((92, 150, 120), (210, 226, 176)), "LevelB_Music"),
    ("C0", 39, ((176, 120, 150), (240, 200, 190)), "LevelC_Music"),
    ("D0", 44, ((90, 104, 160), (190, 196, 232)), "LevelD_Music"),
    ("E0", 49, ((200, 140, 80), (244, 214, 150)), "LevelE_Music"),
    ("F0", 51, ((70, 130, 140), (170, 220, 214)), "LevelF_Music"),
    ("G0", 56, ((150, 90, 70), (226, 176, 140)), "LevelG_Music"),
    ("H0", 66, ((110, 110, 110), (210, 210, 200)), "LevelH_Music"),
    ("I0", 75, ((120, 90, 170), (214, 190, 236)), "LevelI_Music"),
    ("J0", 81, ((60, 90, 70), (170, 200, 150)), "LevelJ_Music"),
    ("K0", 93, ((40, 50, 80), (140, 150, 190)), "LevelK_Music"),
]
# the later music starts inside chapters (the game's Config), with their chapter's theme
MUSIC_STARTS = {25: "LevelB_Music", 34: "LevelB_Music", 36: "LevelB_Music", 98: "LevelK_Music",
                105: "LevelK_Music", 115: "LevelJ_Music", 117: "LevelK_Music"}


def chapter_of(i):
    current = CHAPTERS[0]
    for c in CHAPTERS:
        if c[1] <= i:
            current = c
    return current


def last_panels():
    firsts = [c[1] for c in CHAPTERS] + [PANEL_COUNT]
    return {firsts[k + 1] - 1 for k in range(len(CHAPTERS))}


# ---- pictures ----------------------------------------------------------------

def png_bytes(width, height, row):
    """row(y) -> bytes of width RGBA pixels, y from the top."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += row(y)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


SEGMENTS = {  # seven segments a..g per digit
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
    "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def digit_spans(text, cx, cy, w, h, t):
    """Horizontal spans lit on each row: {y: [(x0, x1), ...]} for a number centred at (cx, cy)."""
    gap = t * 2
    total = len(text) * w + (len(text) - 1) * gap
    x = cx - total // 2
    rows = {}

    def rect(x0, y0, x1, y1):
        for yy in range(y0, y1):
            rows.setdefault(yy, []).append((x0, x1))

    top = cy - h // 2
    mid = cy - t // 2
    bottom = cy + h // 2 - t
    for ch in text:
        seg = SEGMENTS[ch]
        if "a" in seg: rect(x, top, x + w, top + t)
        if "g" in seg: rect(x, mid, x + w, mid + t)
        if "d" in seg: rect(x, bottom, x + w, bottom + t)
        if "f" in seg: rect(x, top, x + t, mid + t)
        if "b" in seg: rect(x + w - t, top, x + w, mid + t)
        if "e" in seg: rect(x, mid, x + t, bottom + t)
        if "c" in seg: rect(x + w - t, mid, x + w, bottom + t)
        x += w + gap
    return rows


def mix(a, b, t):
    return tuple(int(round(a[k] + (b[k] - a[k]) * t)) for k in range(3))


def panel_picture(i, height):
    code, _, (top, bottom), _ = chapter_of(i)
    border = 14
    paper = bytes((250, 246, 236, 255))
    ink = (44, 40, 60)
    spans = digit_spans(str(i), SCREEN_W // 2, height // 2, 230, 420, 46)
    horizon = int(height * 0.72)
    hill = mix(bottom, (40, 50, 40), 0.45)

    def row(y):
        if y < border or y >= height - border:
            return paper * SCREEN_W
        t = y / (height - 1)
        c = hill if y > horizon else mix(top, bottom, t)
        px = bytes(c + (255,))
        lit = []
        for x0, x1 in sorted(spans.get(y, [])):  # overlapping segments merge
            if lit and x0 <= lit[-1][1]:
                lit[-1] = (lit[-1][0], max(lit[-1][1], x1))
            else:
                lit.append((x0, x1))
        out = bytearray(paper * border)
        x = border
        for x0, x1 in lit:
            out += px * (x0 - x) + bytes(ink + (255,)) * (x1 - x0)
            x = x1
        out += px * (SCREEN_W - border - x) + paper * border
        assert len(out) == SCREEN_W * 4
        return bytes(out)

    return png_bytes(SCREEN_W, height, row)


def kite_picture():
    w, h = 200, 280

    def row(y):
        out = bytearray()
        for x in range(w):
            d = abs(x - 100) / 96.0 + abs(y - 120) / 116.0
            if d <= 1:
                out += bytes((250, 214, 120, 255) if (x - 100) * (y - 120) >= 0 else (226, 116, 88, 255))
            elif y > 236 and abs(x - 100 - (y - 236) * 0.2) < 3:
                out += bytes((240, 230, 210, 255))
            else:
                out += bytes((0, 0, 0, 0))
        return bytes(out)

    return png_bytes(w, h, row)


def sidecar(path):
    with open(path + ".sprite.json", "w") as f:
        json.dump({"pixelsPerUnit": round(PPU, 5)}, f)
        f.write("\n")


# ---- the scene ---------------------------------------------------------------

class Ids:
    def __init__(self):
        self.n = 100

    def __call__(self):
        self.n += 1
        return self.n


def ref(i):
    return {"ref": i}


def call(target, method):
    return {"target": ref(target), "method": method}


def panel_node(i, ids, lasts):
    tall = i in TALL
    screens = 1.5 if tall else 1.0
    root_id, sp_id, item_id = ids(), ids(), ids()
    code, first, _, music = chapter_of(i)
    audio = music if i == first else MUSIC_STARTS.get(i, "None")
    components = [{"type": "StreamerParent", "id": sp_id, "$id": i, "audioId": audio}]
    children = []
    item = {
        "id": item_id, "name": "Item", "layer": "ItemBox",
        "components": [
            {"type": "SpriteProperty"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, round(BOX_HALF_H * 2 * screens, 4)]},
            {"type": "SpriteRenderer", "enabled": False, "sortingOrder": 0},
            {"type": "AddressableAsset", "assetPath": "resources/levels/world/panels/panel_%03d.png" % i,
             "assetType": "SpriteRender", "isEnable": True,
             "assetBounds": {"center": [0, 0, 0], "size": [round(SCREEN_UNITS_W, 4), round(SCREEN_UNITS_H * screens, 4), 0]}},
        ],
    }
    children.append(item)
    if i in lasts:
        busy, by_busy, finish = ids(), ids(), ids()
        children.append({
            "name": "Finish",
            "components": [
                {"type": "BusyTrigger", "id": busy},
                {"type": "FinishMission", "id": finish, "streamerParent": ref(sp_id)},
                {"type": "TriggerByBusy", "id": by_busy, "turnOnDelay": 1.5, "busyTrigger": ref(busy),
                 "beforeHandles": [call(finish, "OnceFinish")]},
            ]})
        components.append({"type": "EmptyReceiver", "id": ids(), "onFirstBottomHandles": [call(by_busy, "TurnOn")]})
    else:
        components.append({"type": "AutoUnlockReceiver", "id": ids(), "streamerParent": ref(sp_id)})
    if i in KITES:
        kite = ids()
        children.append({"id": kite, "name": "Kite", "active": False,
                         "transform": {"position": [3.2, 5.5, 0]},
                         "components": [{"type": "SpriteRenderer", "sprite": "resources/levels/world/kite.png",
                                         "sortingOrder": 1}]})
        components.append({"type": "ActiveReciver", "id": ids(), "activedObj": ref(kite)})
    return {"id": root_id, "name": "Panel-%d" % i, "components": components, "children": children}


def scene():
    ids = Ids()
    lasts = last_panels()
    hero, holder_obj, holder, controller, drag = 2, 3, 4, 5, 6
    panels = [panel_node(i, ids, lasts) for i in range(PANEL_COUNT)]
    level = {
        "name": "LevelObject", "components": [{"type": "LevelObject", "fakieObj": ref(9)}],
        "children": [
            {"id": 9, "name": "EditorPlaceholder"},
            {"id": hero, "name": "Hero", "tag": "Hero", "components": [{"type": "Hero"}],
             "children": [{"name": "UI", "layer": "UI", "tag": "SceneDrag",
                           "components": [{"type": "BoxCollider2D", "isTrigger": True,
                                           "size": [round(SCREEN_UNITS_W, 4), SCREEN_UNITS_H]}]}]},
            {"name": "DragManager", "tag": "DragManager",
             "components": [
                 {"type": "DragManagerInfi", "id": controller, "wrapSceneProperty": ref(holder),
                  "hero": ref(hero), "wrapView": ref(hero)},
                 {"type": "MainManagerInfi", "dragManager": ref(controller)}]},
            {"name": "WrapDrag", "tag": "WrapDrag",
             "components": [{"type": "SceneDrag", "id": drag, "dragManager": ref(controller), "dragContent": ref(hero)}]},
            {"id": holder_obj, "name": "WrapContent", "tag": "WrapContent",
             "components": [{"type": "WrapContentPropertyInfi", "id": holder, "content": ref(holder_obj)}],
             "children": panels},
        ]}
    tiles = {"id": 7, "name": "WorldTiles", "components": [{"type": "WorldStreamer", "id": 8,
                                                              "tiles": ["WorldTileA", "WorldTileB"]}]}
    loading = {
        "name": "WorldLoading", "layer": "UI",
        "transform": {"type": "RectTransform"},
        "components": [
            {"type": "Canvas", "sortingOrder": 50},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 1},
            {"type": "LoadingStreamer", "streamers": [ref(8)], "progressImg": ref(11)}],
        "children": [
            {"name": "Track", "layer": "UI",
             "transform": {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                           "anchoredPosition": [0, 260], "sizeDelta": [640, 18]},
             "components": [{"type": "Image", "color": "#00000066", "raycastTarget": False}],
             "children": [
                 {"name": "Bar", "layer": "UI",
                  "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  "components": [{"type": "Image", "id": 11, "color": "#F2C46D", "$type": "Filled",
                                  "fillMethod": "Horizontal", "fillAmount": 0, "raycastTarget": False}]}]}]}
    return {"objects": [level, tiles, loading]}


def main():
    for i in range(PANEL_COUNT):
        height = int(SCREEN_H * (1.5 if i in TALL else 1.0))
        path = os.path.join(PANELS, "panel_%03d.png" % i)
        write(path, panel_picture(i, height))
        sidecar(path)
    kite = os.path.join(CONTENT, "resources", "levels", "world", "kite.png")
    write(kite, kite_picture())
    sidecar(kite)
    for name in ("WorldTileA", "WorldTileB"):
        with open(os.path.join(CONTENT, "scenes", name + ".scene.json"), "w") as f:
            json.dump({"objects": [{"name": name}]}, f)
            f.write("\n")
    out = os.path.join(CONTENT, "scenes", "LevelWorld.scene.json")
    with open(out, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
    bake = sys.argv[1] if len(sys.argv) > 1 else os.path.join(CONTENT, "..", "build", "bin", "gk_bake")
    subprocess.run([bake, out], check=True)


if __name__ == "__main__":
    main()
