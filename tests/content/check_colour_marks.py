#!/usr/bin/env python3
"""Colour games seen through colour-blind eyes: for every scene, every two things the game
tells apart by their colour (an item and a place, two brushes, a sample and a thing) are drawn
from their built pictures, the pictures are passed through the three colour-vision deficiency
simulations of Machado, Oliveira and Fernandes (2009: protanopia, deuteranopia, tritanopia, at
full severity), and the two are compared with CIEDE2000. Two that look alike fail unless each
carries a colour mark and the marks differ. Two that look alike even to normal eyes fail
whatever their marks. It also checks the marks themselves: one for each colour, every two
different in outline.

A thing "named by colour" is an object whose id (or the operation its button calls, or its
picture's name) carries a colour word: that is how the games' rules tell the things apart.
Scenes whose colours are decoration (another cue tells the things apart) are listed in
DECORATION with that cue.

Usage: check_colour_marks.py --built <content build> --scan <content sources>"""
import argparse
import json
import os
import re
import subprocess
import sys

SYSTEM_PYTHON = "/usr/bin/python3"
try:
    import numpy as np
    from PIL import Image
except ImportError:
    # Debian's numpy and Pillow (tools/content/deps.txt) live with the system's python.
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
        sys.exit(subprocess.call([SYSTEM_PYTHON] + sys.argv))
    sys.exit("check_colour_marks: needs numpy and Pillow (python3-numpy, python3-pil)")

# Two things closer than this (CIEDE2000) under a simulation look alike. A difference of 1 is
# the smallest seen side by side, 2 to 5 the tolerance of colour matching in print; but a child
# does not compare side by side, he asks "which one is green?" of things spread over a tablet at
# arm's length, in room light, on a screen whose colours drift by several units (an uncalibrated
# panel is off by 3 to 6). Colour names hold apart only pairs clearly beyond that drift: below 12,
# "light and dark of one colour" and "the same colour" are what a young child sees (the
# simulated red and green of a deutan both land near one olive, at 2 to 8).
LOOK_ALIKE = 12.0
# Two colours a game tells apart closer than this for normal eyes are too close for anyone.
NORMAL_ALIKE = 12.0

# Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
SIMULATIONS = {
    "protanopia": np.array([[0.152286, 1.052583, -0.204868],
                            [0.114503, 0.786281, 0.099216],
                            [-0.003882, -0.048116, 1.051998]]),
    "deuteranopia": np.array([[0.367322, 0.860646, -0.227968],
                              [0.280085, 0.672501, 0.047413],
                              [-0.011820, 0.042940, 0.968881]]),
    "tritanopia": np.array([[1.255528, -0.076749, -0.178779],
                            [-0.078411, 0.930809, 0.147602],
                            [0.004733, 0.691367, 0.303900]]),
}

COLOURS = ["red", "green", "blue", "yellow", "orange", "purple", "pink", "black", "white", "brown"]
ALIASES = {"violet": "purple"}
SHADES = {"light", "dark"}  # "lightBlue" and "darkBlue" are two colours, both with the blue mark

# Scenes whose coloured things are told apart by something else than their colour.
DECORATION = {
    "AlphabetBalloons": "the letters on the balloons",
    "AlphabetBooks": "the letters on the books",
    "NumberBooks": "the numbers on the books",
    "WidgetShowcase": "a page of widgets, no game",
    "DragDemo": "a page of widgets, no game",
    "ArcticDragTrial": "a page of widgets, no game",
    "AlphabetFlags": "the letters on the flags",
    "AlphaEgg": "the letters on the eggs",
    "BreakBlock": "every block is tapped; none is wrong",
    "TapEgg": "every egg is tapped; none is wrong",
    "CleanDino": "every muddy dinosaur is tapped; none is wrong",
    "FlyingDinoAlpha": "the letters on the dinosaurs",
    "Nest": "every egg goes into the one nest",
    "HospitalDino": "the shapes of the tools",
    "BloodPressure": "the numbers on the boxes",
    "MakeClown": "the shapes of the face parts",
    "Mugshot": "the animals' faces",
    "FeedKids": "the fruit's shapes",
    "FossilOutlines": "the bones' outlines",
    "FossilOutline_Trex": "the bones' outlines",
    "Blender": "the fruit's shapes",
    "DinoFood": "the food's shapes",
    "DinoShapes": "the shapes' outlines",
    "VolcanoAlpha": "the letters",
    "FirePole": "the numbers",
    "AlphabetBears": "the letters",
    "Tounges": "the shapes",
    "SnowmanBuild": "the shapes of the parts",
    "MostFull": "how full each glass is",
    "LeastFull": "how full each glass is",
    "PolarBear": "the numbers",
    "Fish": "the numbers",
    "settings_temp": "the settings page",
}
# Objects of colour games whose colour is decoration, or told apart otherwise (object paths, as
# regular expressions): a picture named for a colour no rule asks for.
DECORATION_OBJECTS = {
    # A sick dinosaur takes the medicine of its bubble's colour, not of its own.
    **{"sick_%d%s" % (n, easy): {r"/SickDinos_\d+(_easy)?/Dino_\w+"} for n in (1, 2, 3) for easy in ("", "_easy")},
    # A row's speaker and the number labels are told apart by their row and their numbers.
    **{"set_%d" % n: {r"/set_\d/speaker_\w+", r"/set_\d/number_\d+"} for n in (1, 2, 3)},
    "Dropper": {"/UI Root/Patients/Girl_1", "/UI Root/Patients/Girl_3"},  # the patients' clothes
    "FootPrint": {"/UI Root/Trex"},  # the dinosaur who walks
    "Garages": {"/UI Root/Yard/garage_%s/Building" % c
                for c in ("red", "blue", "green", "yellow", "orange", "purple", "pink")},  # its garage's wall
    # The dinosaurs are painted the colour they wish for; the wish bubble over each asks for it.
    "PaintDino": {"/UI Root/Dinos/Dino_%s" % c for c in ("blue", "yellow", "red", "purple", "green", "orange")},
}
ID_FIELDS = {"id", "myid", "mycolour", "thiscolor", "colour", "color"}
INK = np.array([0x2b, 0x1d, 0x3a]) / 255.0  # the outline colour of our drawings


def words(name):
    return re.findall(r"[A-Z]?[a-z]+|[A-Z]+(?![a-z])", name)


def colour_key(name):
    """The one colour a name carries, as the game names it ("cup_darkBlue" -> "darkBlue"),
    or None (none, or two)."""
    found = set()
    ws = [w.lower() for w in words(name)]
    for i, w in enumerate(ws):
        w = ALIASES.get(w, w)
        if w in COLOURS:
            shade = ws[i - 1] if i and ws[i - 1] in SHADES else ""
            found.add(shade + w.capitalize() if shade else w)
    return found.pop() if len(found) == 1 else None


def canonical(key):
    return key[5:].lower() if key[:5] in ("light", "dark") and key[5:].lower() in COLOURS else \
        (key[4:].lower() if key[:4] == "dark" else key)


class Thing:
    def __init__(self, path, key, picture, mark):
        self.path, self.key, self.picture, self.mark = path, key, picture, mark


def picture_of(obj):
    """The picture that shows the thing, with its tint: (resource path, "#rrggbb" or None)."""
    for c in obj.get("components", []):
        if c.get("type") in ("Picture", "Sprite") and c.get("texture"):
            tint = c.get("color")
            return c["texture"], tint if isinstance(tint, str) else None
    for ch in obj.get("children", []):
        p = picture_of(ch)
        if p:
            return p
    return None


def own_picture(obj):
    for c in obj.get("components", []):
        if c.get("type") == "Picture" and c.get("texture"):
            return c["texture"]
    return None


def thing_of(obj, path):
    ids, ops, tex = set(), set(), set()
    mark = None
    for c in obj.get("components", []):
        for k, v in c.items():
            if k == "type":
                continue
            if isinstance(v, str) and k.lower() in ID_FIELDS and c["type"] != "ColourMark":
                key = colour_key(v)
                if key:
                    ids.add(key)
            if k == "texture" and isinstance(v, str):
                key = colour_key(v.split("/")[-1])
                if key:
                    tex.add(key)
            if k == "bindings":
                for b in v:
                    key = colour_key(b.get("op", ""))
                    if key:
                        ops.add(key)
        if c.get("type") == "ColourMark":
            mark = c.get("colour", "")
            if c.get("followPicture"):
                pic = own_picture(obj)
                mark = colour_key(pic.split("/")[-1]) if pic else ""
                mark = canonical(mark) if mark else ""
            mark = ALIASES.get(mark.lower(), mark.lower()) or None
    keys = ids or ops or tex
    if len(keys) != 1:
        return None
    picture = picture_of(obj)
    return Thing(path, keys.pop(), picture, mark) if picture else None


def scene_things(scene):
    out = []

    def walk(o, path):
        p = path + "/" + (o.get("name") or o.get("template", "?"))
        t = thing_of(o, p)
        if t:
            out.append(t)
        for ch in o.get("children", []):
            walk(ch, p)
    for o in scene.get("objects", []):
        walk(o, "")
    return out


def srgb_to_linear(c):
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def linear_to_srgb(c):
    c = np.clip(c, 0, 1)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


def to_lab(srgb):
    lin = srgb_to_linear(np.asarray(srgb, dtype=float))
    m = np.array([[0.4124564, 0.3575761, 0.1804375],
                  [0.2126729, 0.7151522, 0.0721750],
                  [0.0193339, 0.1191920, 0.9503041]])
    xyz = m @ lin / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > (6 / 29) ** 3, np.cbrt(xyz), xyz / (3 * (6 / 29) ** 2) + 4 / 29)
    return np.array([116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])])


def ciede2000(lab1, lab2):
    """CIEDE2000 colour difference (Sharma, Wu and Dalal 2005), kL = kC = kH = 1."""
    L1, a1, b1 = lab1
    L2, a2, b2 = lab2
    C1, C2 = np.hypot(a1, b1), np.hypot(a2, b2)
    Cm = (C1 + C2) / 2
    G = 0.5 * (1 - np.sqrt(Cm ** 7 / (Cm ** 7 + 25 ** 7)))
    a1p, a2p = (1 + G) * a1, (1 + G) * a2
    C1p, C2p = np.hypot(a1p, b1), np.hypot(a2p, b2)
    h1p = np.degrees(np.arctan2(b1, a1p)) % 360 if C1p else 0.0
    h2p = np.degrees(np.arctan2(b2, a2p)) % 360 if C2p else 0.0
    dLp, dCp = L2 - L1, C2p - C1p
    if C1p * C2p == 0:
        dhp = 0.0
    elif abs(h2p - h1p) <= 180:
        dhp = h2p - h1p
    else:
        dhp = h2p - h1p - 360 if h2p > h1p else h2p - h1p + 360
    dHp = 2 * np.sqrt(C1p * C2p) * np.sin(np.radians(dhp / 2))
    Lpm, Cpm = (L1 + L2) / 2, (C1p + C2p) / 2
    if C1p * C2p == 0:
        hpm = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hpm = (h1p + h2p) / 2
    else:
        hpm = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    T = (1 - 0.17 * np.cos(np.radians(hpm - 30)) + 0.24 * np.cos(np.radians(2 * hpm))
         + 0.32 * np.cos(np.radians(3 * hpm + 6)) - 0.20 * np.cos(np.radians(4 * hpm - 63)))
    dtheta = 30 * np.exp(-(((hpm - 275) / 25) ** 2))
    Rc = 2 * np.sqrt(Cpm ** 7 / (Cpm ** 7 + 25 ** 7))
    Sl = 1 + 0.015 * (Lpm - 50) ** 2 / np.sqrt(20 + (Lpm - 50) ** 2)
    Sc, Sh = 1 + 0.045 * Cpm, 1 + 0.015 * Cpm * T
    Rt = -np.sin(np.radians(2 * dtheta)) * Rc
    return float(np.sqrt((dLp / Sl) ** 2 + (dCp / Sc) ** 2 + (dHp / Sh) ** 2
                         + Rt * (dCp / Sc) * (dHp / Sh)))


class Picture:
    """A built picture's opaque pixels (linear RGB), binned by eighths of each channel; the ink
    outline is left out unless the picture is nothing else."""
    _cache = {}

    @classmethod
    def of(cls, png, tint):
        if (png, tint) not in cls._cache:
            cls._cache[png, tint] = cls(png, tint)
        return cls._cache[png, tint]

    def __init__(self, png, tint):
        rgba = np.asarray(Image.open(png).convert("RGBA"), dtype=float) / 255.0
        px = rgba[rgba[..., 3] > 0.5][:, :3]
        if tint:  # drawn multiplied by its tint
            px = px * np.array([int(tint[i:i + 2], 16) for i in (1, 3, 5)]) / 255.0
        ink = np.linalg.norm(px - INK, axis=1) < 0.12
        body = px[~ink] if (~ink).sum() > 0.1 * len(px) else px
        self.lin = srgb_to_linear(body)
        self.bins = np.floor(body * 7.999).astype(int) @ np.array([64, 8, 1])
        counts = np.bincount(self.bins, minlength=512) if len(body) else np.zeros(512)
        self.share = counts / max(1, len(body))

    def looks(self, shared):
        """The main colour, seen normally and through each simulation: the most common of the
        picture's colours that the scene's pictures of other colours do not share too (a paint
        pot's tin, a garage's wall), the most common of all when it has no other."""
        if not len(self.bins):
            return None
        share = np.where(shared, 0, self.share)
        if share.max() < 0.03:
            share = self.share
        main = self.lin[self.bins == share.argmax()]
        out = {"normal": to_lab(linear_to_srgb(main.mean(axis=0)))}
        for name, m in SIMULATIONS.items():
            out[name] = to_lab(linear_to_srgb((main @ m.T).mean(axis=0)))
        return out


def shared_bins(pictures_by_key):
    """The colours that pictures of three colours or more (or of all, when fewer) each hold for
    3 % of their pixels or more: parts every thing of the scene has, not what tells them apart."""
    keys = list(pictures_by_key)
    held = np.zeros(512)
    for k in keys:
        held += np.any([p.share >= 0.03 for p in pictures_by_key[k]], axis=0)
    return held >= min(3, len(keys))


def check_marks(built, problems):
    """One mark picture for each colour; every two differ in outline (their dark shapes overlap
    less than LOOK_ALIKE_MARKS of their union)."""
    masks = {}
    for c in COLOURS:
        png = os.path.join(built, "Textures/ColourMarks", c + ".png")
        if not os.path.exists(png):
            problems.append(f"the colour mark of {c} is not built ({png})")
            continue
        rgba = np.asarray(Image.open(png).convert("RGBA"), dtype=float) / 255.0
        disc = np.hypot(*np.mgrid[-1:1:rgba.shape[0] * 1j, -1:1:rgba.shape[1] * 1j]) < 0.8
        masks[c] = (rgba[..., :3].mean(axis=2) < 0.5) & (rgba[..., 3] > 0.5) & disc
    names = sorted(masks)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            iou = (masks[a] & masks[b]).sum() / max(1, (masks[a] | masks[b]).sum())
            if iou > LOOK_ALIKE_MARKS:
                problems.append(f"the marks of {a} and {b} have nearly one outline (overlap {iou:.2f})")


LOOK_ALIKE_MARKS = 0.7


def check_scene(name, scene, built, problems, report):
    decoration = DECORATION_OBJECTS.get(name, set())
    things = [t for t in scene_things(scene) if not any(re.fullmatch(d, t.path) for d in decoration)]
    if len({t.key for t in things}) < 2:
        return
    pictures, by_key = {}, {}
    for t in things:
        png = os.path.join(built, t.picture[0] + ".png")
        if os.path.exists(png):
            pictures[t.path] = Picture.of(png, t.picture[1])
            by_key.setdefault(t.key, []).append(pictures[t.path])
        if t.mark and t.mark != canonical(t.key):
            problems.append(f"{name}: {t.path} is {t.key} but shows the mark of {t.mark}")
    shared = shared_bins(by_key)
    looks = {path: p.looks(shared) for path, p in pictures.items()}
    seen = set()
    for i, a in enumerate(things):
        for b in things[i + 1:]:
            if a.key == b.key or not looks.get(a.path) or not looks.get(b.path):
                continue
            if a.picture == b.picture:
                continue  # one picture for both: its colour is not what tells them apart
            pair = tuple(sorted((a.key, b.key)))
            marked = a.mark and b.mark and a.mark != b.mark
            for eyes, limit in (("normal", NORMAL_ALIKE),) + tuple((s, LOOK_ALIKE) for s in SIMULATIONS):
                d = ciede2000(looks[a.path][eyes], looks[b.path][eyes])
                report.append((name, pair, eyes, d, bool(marked)))
                if d >= limit or (marked and eyes != "normal"):
                    continue
                what = f"{name}: {a.path} ({a.key}) and {b.path} ({b.key}) look alike to {eyes} eyes (CIEDE2000 {d:.1f})"
                if (pair, eyes) not in seen:
                    seen.add((pair, eyes))
                    problems.append(what + ("" if eyes == "normal" else ", and no mark tells them apart"))


def strip_marks(node):
    if isinstance(node, dict):
        if isinstance(node.get("components"), list):
            node["components"] = [c for c in node["components"] if c.get("type") != "ColourMark"]
        for v in node.values():
            strip_marks(v)
    elif isinstance(node, list):
        for v in node:
            strip_marks(v)


def self_test():
    # Sharma, Wu and Dalal (2005), pairs 1 and 17 of their table: 2.0425 and 27.1492.
    assert abs(ciede2000((50.0, 2.6772, -79.7751), (50.0, 0.0, -82.7485)) - 2.0425) < 1e-3
    assert abs(ciede2000((50.0, 2.5, 0.0), (73.0, 25.0, -18.0)) - 27.1492) < 1e-3
    assert colour_key("cup_darkBlue") == "darkBlue" and colour_key("slot3_violet") == "purple"
    assert colour_key("red_green") is None and colour_key("RedBrush") == "red"
    # The palette's red and green crayons: alike to a deutan, told apart by their marks.
    import tempfile
    with tempfile.TemporaryDirectory() as built:
        os.makedirs(os.path.join(built, "T"))
        for name, rgb in (("crayon_red", (0xe5, 0x39, 0x35)), ("crayon_green", (0x43, 0xa0, 0x47))):
            Image.new("RGBA", (8, 8), rgb + (255,)).save(os.path.join(built, "T", name + ".png"))

        def scene(marked):
            def item(c):
                comps = [{"type": "Picture", "texture": "T/crayon_" + c}, {"type": "Custom_Drag", "id": c}]
                return {"name": c, "components": comps + ([{"type": "ColourMark", "colour": c}] if marked else [])}
            return {"objects": [item("red"), item("green")]}
        for marked in (False, True):
            problems, report = [], []
            check_scene("Test", scene(marked), built, problems, report)
            assert bool(problems) != marked and any("deuteranopia" in p for p in problems) != marked, problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--built", required=True)
    ap.add_argument("--scan", required=True)
    ap.add_argument("--report", action="store_true", help="print every measured pair")
    ap.add_argument("--without-marks", action="store_true",
                    help="what the check would find if the games had no marks")
    args = ap.parse_args()
    self_test()
    problems, report = [], []
    check_marks(args.built, problems)
    # Scenes, and the templates they put together as they run (a set of patients, a block).
    files = []
    for folder in ("scenes", "templates"):
        for root, _, names in os.walk(os.path.join(args.scan, folder)):
            files += [os.path.join(root, f) for f in sorted(names) if f.endswith(".json")]
    for path in files:
        name = os.path.basename(path)[:-5]
        if name in DECORATION:
            continue
        with open(path, encoding="utf-8") as fh:
            scene = json.load(fh)
        if "root" in scene:
            scene = {"objects": [scene["root"]]}
        if args.without_marks:
            strip_marks(scene)
        check_scene(name, scene, args.built, problems, report)
    if args.report:
        for name, pair, eyes, d, marked in sorted(report, key=lambda r: r[3]):
            print(f"{d:6.1f} {eyes:13s} {name:15s} {pair[0]}/{pair[1]}{' marked' if marked else ''}")
    games = len({r[0] for r in report})
    for p in problems:
        print("colour marks: " + p)
    print(f"colour marks: {games} scenes and templates with colours told apart, {len({(r[0], r[1]) for r in report})} pairs of colours, "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
