"""The narration effects on panels 7-10 of "LevelWorld" (docs/world-panels.md).
make_world.py calls decorate() for every panel; it adds the effects' objects
and receivers to the panels this module owns. Standard library only."""

WORD = "resources/levels/world/words/Word.template.json"
BACKING = "resources/levels/world/words/backing.png"

CAPTION, STAGGER, CURVE, LINKS = 7, 8, 9, 10
PANELS = (CAPTION, STAGGER, CURVE, LINKS)


def ref(i):
    return {"ref": i}


def call(target, method):
    return {"target": ref(target), "method": method}


def label(ids, dialog):
    return {"type": "LocalizationLabel", "id": ids(), "dialogId": dialog}


def text_mesh(size=8):
    return [{"type": "WorldTextMesh", "color": "#FFFFFFFF", "fontSize": size, "anchor": "UpperLeft"},
            {"type": "MeshRenderer", "sortingOrder": 6}]


def caption(ids, sp_id, components, children):
    """A typed caption, turned on at the first enter; it passes its panel."""
    writer = ids()
    children.append({
        "name": "Caption", "transform": {"position": [-5.8, 6.5, 0]},
        "components": text_mesh(5.5) + [
            label(ids, "A0Aside_Itme1_1"),
            {"type": "MeshTypeWritter", "id": writer, "canPassItem": True, "streamerParent": ref(sp_id)}]})
    components.append({"type": "EmptyReceiver", "id": ids(), "onFirstEnterHandles": [call(writer, "TurnOn")]})


def stagger(ids, sp_id, components, children):
    """A row that slides in on every enter, styled per language."""
    effect = ids()
    children.append({
        "name": "Stagger", "transform": {"position": [-5.4, 5.0, 0]},
        "components": text_mesh() + [
            label(ids, "A0_Item2_letter"),
            {"type": "MultilingualFontSettings",
             "defaultStyle": {"fontSize": 8, "_xDiffer": 1.3, "_yDiffer": -1.4},
             "fontStyles": [{"id": "English", "fontSize": 9, "_xDiffer": 1.3, "_yDiffer": -1.5},
                            {"id": "Chinese", "fontSize": 10, "_xDiffer": 1.2, "_yDiffer": -1.6}]},
            {"type": "StaggerWordEffect", "id": effect, "wordPrefab": WORD, "direction": "Right",
             "moveDuration": 1.5}]})
    components.append({"type": "EmptyReceiver", "id": ids(), "onEnterHandles": [call(effect, "TurnOn")]})


def curve(ids, sp_id, components, children):
    """A row laid on an arch whose progress follows the scroll."""
    row, bezier, anim = ids(), ids(), ids()
    points = {"Start": [-5.5, -6, 0], "Middle1": [2.5, 13, 0], "Middle2": [-2.5, 13, 0], "End": [5.5, -6, 0]}
    point_ids = {name: ids() for name in points}
    children.append({
        "id": row, "name": "CurveRow", "transform": {"position": [0, 0, 0]},
        "components": text_mesh() + [
            label(ids, "A0Aside_Item3_1"),
            {"type": "WordSingleSortEffect", "id": ids(), "wordPrefab": WORD, "fontBaseSize": 9},
            {"type": "WordBezier", "id": bezier, "wordEffect": ref(row),
             "start": ref(point_ids["Start"]), "middle1": ref(point_ids["Middle1"]),
             "middle2": ref(point_ids["Middle2"]), "end": ref(point_ids["End"])}],
        "children": [{"id": point_ids[n], "name": n, "transform": {"position": p}} for n, p in points.items()]})
    children.append({
        "name": "Scroll",
        "components": [{"type": "InterBezierWordsAnim", "id": anim, "beziersContrl": [ref(bezier)]},
                       {"type": "InterAnimReciver", "id": ids(), "animControl": ref(anim),
                        "StartFromItemHight": 0, "EndAtItemHight": 1}]})


def links(ids, sp_id, components, children):
    """Rich text on a fitted backing; its link drops a row of falling words."""
    rich, lbl, fall, sprite = ids(), ids(), ids(), ids()
    children.append({
        "name": "Fall", "transform": {"position": [-5.0, -2.0, 0]},
        "components": text_mesh() + [
            label(ids, "A0Aside_Item3_3"),
            {"type": "FinishMission", "id": ids(), "streamerParent": ref(sp_id)},
            {"type": "GravityWordEffect", "id": fall, "wordPrefab": WORD, "fontBaseSize": 9, "xDiffer": 1.3,
             "yDiffer": -1.5, "dropDis": 5, "dropDuration": 2}]})
    children.append({
        "name": "Backing", "transform": {"position": [0, 5.5, 0]},
        "components": [{"type": "SpriteRenderer", "id": sprite, "sprite": BACKING, "drawMode": "Tiled",
                        "size": [10, 3], "sortingOrder": 4},
                       {"type": "WordSpAdaption", "id": ids(), "text": ref(rich), "spRenderer": ref(sprite),
                        "localLabel": ref(lbl), "sizeOffset": [1.2, 0.9], "pivot": "Center"}],
        "children": [{"id": rich, "name": "Links",
                      "components": [{"type": "WorldRichText", "color": "#FFFFFFFF", "fontSize": 6,
                                      "size": [11, 4], "alignment": "MiddleCenter"},
                                     {"type": "MeshRenderer", "sortingOrder": 6},
                                     {"type": "LocalizationLabel", "id": lbl, "dialogId": "A0Aside_Item3_2"},
                                     {"type": "BoxCollider2D", "size": [11, 4]},
                                     {"type": "GLX_Selector", "link01_ClickHandles": [call(fall, "TurnOn")]},
                                     {"type": "HappyEffect", "isEnable": True, "waveDistance": 0.01}]}]})


BUILDERS = {CAPTION: caption, STAGGER: stagger, CURVE: curve, LINKS: links}


class Ids:
    """Ids of their own, far above the world script's, so adding narration
    shifts none of the other objects' ids in the scene file."""

    def __init__(self, start):
        self.n = start

    def __call__(self):
        self.n += 1
        return self.n


def decorate(i, ids, sp_id, components, children):
    """Adds panel i's narration, when it has some (ids is the script's own
    counter, left alone)."""
    if i in BUILDERS:
        BUILDERS[i](Ids(90000 + 1000 * i), sp_id, components, children)
