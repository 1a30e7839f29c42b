#!/usr/bin/env python3
"""Writes the game's voxel models (assets/Resources/Models/*.json) from small shape recipes.

Run from the repository root after changing a recipe: python3 tools/art/make_models.py
Each model is a dict of voxels {(x, y, z): char} per part; chars '1'..'4' are the material's
palette slots (body, limbs, face, pattern), other chars are fixed colours listed per model.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "Models")


def box(vox, x0, y0, z0, x1, y1, z1, c):
    """Fills the voxels x0 <= x < x1 (and so on) with c."""
    for x in range(x0, x1):
        for y in range(y0, y1):
            for z in range(z0, z1):
                vox[(x, y, z)] = c


def part(name, vox, pivot):
    xs = [p[0] for p in vox]; ys = [p[1] for p in vox]; zs = [p[2] for p in vox]
    ox, oy, oz = min(xs), min(ys), min(zs)
    sx, sy, sz = max(xs) - ox + 1, max(ys) - oy + 1, max(zs) - oz + 1
    layers = []
    for y in range(sy):
        rows = []
        for z in range(sz):
            row = "".join(vox.get((ox + x, oy + y, oz + z), ".") for x in range(sx)).rstrip(".")
            rows.append(row)
        while rows and rows[-1] == "":
            rows.pop()
        layers.append("/".join(rows))
    return {"name": name, "offset": [ox, oy, oz], "pivot": list(pivot), "layers": layers}


def write(name, voxel_size, origin, colors, parts):
    model = {"type": "VoxelModel", "voxelSize": voxel_size, "origin": list(origin),
             "colors": [f"{k}={v}" for k, v in colors.items()], "parts": parts}
    path = os.path.join(OUT, name + ".json")
    with open(path, "w") as f:
        f.write("{\n")
        f.write(f'  "type": "VoxelModel", "voxelSize": {voxel_size}, "origin": {json.dumps(list(origin))},\n')
        f.write(f'  "colors": {json.dumps(model["colors"])},\n')
        f.write('  "parts": [\n')
        for i, p in enumerate(parts):
            f.write(f'    {{"name": {json.dumps(p["name"])}, "offset": {json.dumps(p["offset"])}, '
                    f'"pivot": {json.dumps(p["pivot"])},\n')
            f.write('     "layers": [\n')
            for j, layer in enumerate(p["layers"]):
                f.write(f'       {json.dumps(layer)}{"," if j + 1 < len(p["layers"]) else ""}\n')
            f.write(f'     ]}}{"," if i + 1 < len(parts) else ""}\n')
        f.write("  ]\n}\n")


# --- The runner: 1.8 m tall at 0.1 m voxels, facing +Z, feet at the origin. -----------------------
def voxelkin():
    colors = {"k": "#1E1E28", "w": "#FFFFFF", "s": "#2B2B33", "c": "#F2A0A0"}
    legs = []
    for name, x0 in (("legL", 3), ("legR", 7)):
        v = {}
        box(v, x0, 2, 2, x0 + 3, 7, 6, "2")
        box(v, x0, 0, 2, x0 + 3, 2, 7, "s")      # shoes, toes forward
        box(v, x0, 1, 6, x0 + 3, 2, 7, "4")      # a stripe on the toe cap
        legs.append(part(name, v, (x0 + 1.5, 7, 4)))
    body = {}
    box(body, 3, 7, 2, 10, 13, 6, "1")
    box(body, 3, 7, 2, 10, 8, 6, "4")            # belt
    box(body, 5, 9, 6, 8, 12, 7, "4")            # chest badge
    box(body, 6, 10, 6, 7, 11, 7, "w")
    box(body, 4, 8, 1, 9, 12, 2, "4")            # backpack, so the runner reads from behind too
    box(body, 5, 9, 0, 8, 11, 1, "2")
    box(body, 4, 12, 1, 9, 13, 2, "2")
    arms = []
    for name, x0 in (("armL", 1), ("armR", 10)):
        v = {}
        box(v, x0, 9, 3, x0 + 2, 13, 5, "2")
        box(v, x0, 7, 3, x0 + 2, 9, 5, "3")      # hands
        arms.append(part(name, v, (x0 + 1, 12.5, 4)))
    head = {}
    box(head, 2, 13, 1, 11, 19, 7, "1")          # helmet
    box(head, 3, 14, 6, 10, 18, 8, "3")          # face plate, a little proud of the helmet
    box(head, 3, 14, 7, 10, 15, 8, ".")          # chin line
    for ex in (4, 8):
        box(head, ex, 15, 8, ex + 1, 17, 9, "k")  # eyes
        box(head, ex, 16, 8, ex + 1, 17, 9, "w")  # a glint in each
    box(head, 3, 15, 8, 4, 16, 9, "c")            # cheeks
    box(head, 9, 15, 8, 10, 16, 9, "c")
    box(head, 2, 15, 1, 11, 16, 2, "4")           # a band round the back of the helmet
    box(head, 5, 19, 2, 8, 20, 7, "4")            # crest
    box(head, 6, 20, 3, 7, 21, 6, "4")
    head = {k: v for k, v in head.items() if v != "."}
    parts = legs + [part("body", body, (6.5, 7, 4))] + arms + [part("head", head, (6.5, 13, 4))]
    write("Voxelkin", 0.1, (6.5, 0, 4), colors, parts)


# --- Course pieces --------------------------------------------------------------------------------
def gem():
    v = {}
    r = 4
    for y in range(-r, r + 1):
        w = r - abs(y)
        for x in range(-w, w + 1):
            for z in range(-w, w + 1):
                if abs(x) + abs(z) <= w + 1:
                    v[(x + r, y + r, z + r)] = "4" if (x + y) % 3 == 0 and abs(x) + abs(z) >= w else "1"
    v[(r - 1, r + 2, r - 2)] = "w"
    v[(r - 2, r + 1, r - 2)] = "w"
    write("Gem", 0.07, (r + 0.5, r + 0.5, r + 0.5), {"w": "#FFFFFF"}, [part("gem", v, (r + 0.5, r + 0.5, r + 0.5))])


def hazard():
    # A 1 m block of warning stripes with steel spikes on top (the hazard volume is scaled over it).
    v = {}
    for x in range(10):
        for z in range(10):
            for y in range(5):
                edge = x in (0, 9) or z in (0, 9)
                stripe = ((x + y + z) // 2) % 2 == 0
                v[(x, y, z)] = ("y" if stripe else "k") if edge else "r"
    for cx in (2, 7):
        for cz in (2, 7):
            for y in range(5):
                w = 2 - y // 2
                for x in range(cx - w, cx + w):
                    for z in range(cz - w, cz + w):
                        v[(x, 5 + y, z)] = "m" if y < 4 else "h"
    write("Hazard", 0.1, (5, 0, 5), {"y": "#F2C12E", "k": "#1C1C1C", "r": "#B3261E", "m": "#9AA3AD", "h": "#E6EDF2"},
          [part("block", v, (5, 0, 5))])


def gate(name, width_m, height_m, banner, colors, posts="1"):
    # Two posts and a banner across their tops, 0.2 m voxels, centred on x, thin along z.
    vs = 0.2
    w = int(round(width_m / vs)); h = int(round(height_m / vs))
    v = {}
    for x0 in (0, w - 2):
        box(v, x0, 0, 0, x0 + 2, h, 2, posts)
        box(v, x0 - 1 if x0 == 0 else x0, 0, -1, (x0 + 3) if x0 == 0 else x0 + 3, 1, 3, "2")  # feet
        box(v, x0, h, 0, x0 + 2, h + 1, 2, "4")  # caps
    for x in range(1, w - 1):
        for y in range(h - 3, h):
            v[(x, y, 0)] = banner(x, y - (h - 3))
            v[(x, y, 1)] = banner(x, y - (h - 3))
    write(name, vs, (w / 2, 0, 1), colors, [part("gate", v, (w / 2, 0, 1))])


def pad(name, size_m, colors, arrow):
    vs = 0.1
    n = int(round(size_m / vs))
    v = {}
    box(v, 0, 0, 0, n, 1, n, "1")
    for x in range(n):
        for z in range(n):
            if x in (0, n - 1) or z in (0, n - 1):
                v[(x, 1, z)] = "2"
            elif arrow(x, z, n):
                v[(x, 1, z)] = "4"
    write(name, vs, (n / 2, 0, n / 2), colors, [part("pad", v, (n / 2, 0, n / 2))])


def chevron(x, z, n):
    # Two arrows pointing +Z.
    c = n / 2
    for tip in (n * 0.45, n * 0.85):
        d = tip - z - abs(x + 0.5 - c) * 0.8
        if 0 <= d < 2.2 and abs(x + 0.5 - c) < n * 0.36:
            return True
    return False


def chevrons():
    # Flat arrows laid on a speed strip, 4 m wide and 2 m long, pointing +Z.
    vs = 0.1
    v = {}
    for x in range(40):
        for z in range(20):
            d = 14 - z - abs(x + 0.5 - 20) * 0.6
            if 0 <= d < 5 and abs(x + 0.5 - 20) < 17:
                v[(x, 0, z)] = "4"
    write("Chevron", vs, (20, 0, 10), {}, [part("arrow", v, (20, 0, 10))])


# --- Decorations ----------------------------------------------------------------------------------
def pine(name, leaves, trunk, snow=None):
    v = {}
    box(v, 3, 0, 3, 5, 4, 5, "t")
    for tier, (y0, r) in enumerate(((3, 4), (6, 3), (9, 2), (11, 1))):
        for y in range(3):
            rr = r - y * 0.5
            for x in range(8):
                for z in range(8):
                    if (x + 0.5 - 4) ** 2 + (z + 0.5 - 4) ** 2 <= rr * rr + 0.5:
                        top = y == 2 or (x + 0.5 - 4) ** 2 + (z + 0.5 - 4) ** 2 > (rr - 1) ** 2
                        v[(x, y0 + y, z)] = "s" if (snow and y == 2) else ("g" if (x + z + tier) % 4 else "h")
    box(v, 3, 14, 3, 5, 15, 5, "s" if snow else "h")
    colors = {"t": trunk, "g": leaves[0], "h": leaves[1]}
    if snow:
        colors["s"] = snow
    write(name, 0.35, (4, 0, 4), colors, [part("tree", v, (4, 0, 4))])


def round_tree(name, leaves, trunk, fruit=None):
    v = {}
    box(v, 4, 0, 4, 6, 5, 6, "t")
    for x in range(10):
        for y in range(4, 11):
            for z in range(10):
                d = (x + 0.5 - 5) ** 2 + ((y + 0.5 - 7.5) * 1.2) ** 2 + (z + 0.5 - 5) ** 2
                if d <= 20:
                    c = "g" if (x * 7 + y * 3 + z * 5) % 5 else "h"
                    if fruit and (x * 13 + y * 7 + z * 3) % 17 == 0 and d > 12:
                        c = "f"
                    v[(x, y, z)] = c
    colors = {"t": trunk, "g": leaves[0], "h": leaves[1]}
    if fruit:
        colors["f"] = fruit
    write(name, 0.3, (5, 0, 5), colors, [part("tree", v, (5, 0, 5))])


def rock(name, colors, seed):
    v = {}
    for x in range(8):
        for y in range(6):
            for z in range(7):
                d = ((x + 0.5 - 4) / 4) ** 2 + ((y + 0.5) / 5.5) ** 2 + ((z + 0.5 - 3.5) / 3.5) ** 2
                wobble = ((x * 31 + y * 17 + z * 7 + seed) % 7) / 20
                if d <= 1.0 - wobble:
                    v[(x, y, z)] = "b" if y < 5 and (x + z + y + seed) % 5 else "a"
    write(name, 0.3, (4, 0, 3.5), colors, [part("rock", v, (4, 0, 3.5))])


def flowers():
    v = {}
    spots = [(1, 1, "r"), (4, 2, "y"), (2, 5, "w"), (6, 4, "r"), (5, 7, "y"), (0, 7, "w"), (7, 1, "w")]
    for x in range(9):
        for z in range(9):
            if (x * 5 + z * 3) % 4 == 0:
                v[(x, 0, z)] = "g"
    for x, z, c in spots:
        v[(x, 0, z)] = "g"
        v[(x, 1, z)] = "g"
        v[(x, 2, z)] = c
    write("Flowers", 0.09, (4.5, 0, 4.5), {"g": "#4E9A3A", "r": "#E8465A", "y": "#F7D046", "w": "#F4F4F4"},
          [part("flowers", v, (4.5, 0, 4.5))])


def cloud():
    v = {}
    for x in range(16):
        for y in range(5):
            for z in range(8):
                blobs = [(4, 1.5, 4, 3.2), (9, 2.2, 4, 3.8), (13, 1.2, 4, 2.5)]
                if any((x - bx) ** 2 + ((y - by) * 1.4) ** 2 + (z - bz) ** 2 <= r * r for bx, by, bz, r in blobs):
                    v[(x, y, z)] = "w" if y > 0 else "g"
    write("Cloud", 0.8, (8, 2, 4), {"w": "#FFFFFF", "g": "#DCE4EE"}, [part("cloud", v, (8, 2, 4))])


def lamp():
    v = {}
    box(v, 1, 0, 1, 3, 1, 3, "k")
    box(v, 1.5 and 1, 1, 1, 2, 12, 2, "k")
    box(v, 0, 12, 0, 3, 15, 3, "l")
    box(v, 0, 15, 0, 3, 16, 3, "k")
    write("Lamp", 0.15, (1.5, 0, 1.5), {"k": "#2E3138", "l": "#FFE89A"}, [part("lamp", v, (1.5, 0, 1.5))])


def flag():
    v = {}
    box(v, 0, 0, 0, 1, 16, 1, "p")
    for x in range(1, 9):
        for y in range(10, 16):
            v[(x, y - (1 if x > 5 else 0), 0)] = "4" if (x + y) % 4 < 2 else "1"
    write("Flag", 0.2, (0.5, 0, 0.5), {"p": "#E0E0E0"}, [part("flag", v, (0.5, 0, 0.5))])


def fountain():
    v = {}
    for x in range(16):
        for z in range(16):
            d = math.hypot(x + 0.5 - 8, z + 0.5 - 8)
            if d <= 8:
                v[(x, 0, z)] = "s"
                if d > 6.8:
                    v[(x, 1, z)] = "s"
                    v[(x, 2, z)] = "t"
                else:
                    v[(x, 1, z)] = "w"
    box(v, 7, 2, 7, 9, 6, 9, "s")
    for x in range(5, 11):
        for z in range(5, 11):
            if math.hypot(x + 0.5 - 8, z + 0.5 - 8) <= 3:
                v[(x, 6, z)] = "s"
                v[(x, 7, z)] = "w" if math.hypot(x + 0.5 - 8, z + 0.5 - 8) < 2.2 else "t"
    box(v, 7, 8, 7, 9, 10, 9, "f")
    write("Fountain", 0.25, (8, 0, 8), {"s": "#C9C2B4", "t": "#E6E0D2", "w": "#4FA8E0", "f": "#A8DCF7"},
          [part("fountain", v, (8, 0, 8))])


def bench():
    v = {}
    box(v, 0, 2, 0, 12, 3, 4, "w")
    box(v, 0, 3, 3, 12, 6, 4, "w")
    for x0 in (1, 10):
        box(v, x0, 0, 0, x0 + 1, 2, 1, "k")
        box(v, x0, 0, 3, x0 + 1, 3, 4, "k")
    write("Bench", 0.15, (6, 0, 2), {"w": "#B07A45", "k": "#3A3A40"}, [part("bench", v, (6, 0, 2))])


def crystal():
    v = {}
    for cx, cz, h in ((3, 3, 9), (1, 4, 5), (5, 2, 6), (4, 5, 4)):
        for y in range(h):
            w = 1 if y < h - 2 else 0
            for x in range(cx - w, cx + w + 1):
                for z in range(cz - w, cz + w + 1):
                    v[(x, y, z)] = "a" if (x + y) % 3 else "b"
    write("Crystal", 0.2, (3, 0, 3), {"a": "#7E57C2", "b": "#C7A6FF"}, [part("crystal", v, (3, 0, 3))])


def lantern():
    v = {}
    box(v, 0, 0, 0, 1, 10, 1, "k")
    box(v, 1, 9, 0, 3, 10, 1, "k")
    box(v, 2, 5, -1, 5, 9, 2, "l")
    box(v, 2, 9, -1, 5, 10, 2, "r")
    write("Lantern", 0.18, (0.5, 0, 0.5), {"k": "#3B2F2A", "l": "#FFC36B", "r": "#C0392B"},
          [part("lantern", v, (0.5, 0, 0.5))])


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    voxelkin()
    gem()
    hazard()
    gate("SaveGate", 6, 3.4, lambda x, y: "4" if (x // 2 + y) % 3 == 0 else "1", {})
    gate("FinishGate", 6.4, 4, lambda x, y: "k" if (x + y) % 2 else "w", {"k": "#1C1C1C", "w": "#F6F6F6"})
    gate("ExitGate", 4.4, 3.4, lambda x, y: "4" if y == 1 else "1", {})
    pad("BoostPad", 2, {}, chevron)
    pad("StartPad", 4, {}, lambda x, z, n: (abs(math.hypot(x + 0.5 - n / 2, z + 0.5 - n / 2) - n / 3) < 1.2))
    chevrons()
    pine("Pine", ("#2F7D4A", "#3F9A5C"), "#6B4A2B")
    pine("SnowPine", ("#2C6E55", "#3B8566"), "#5E4330", snow="#F2F6FA")
    round_tree("RoundTree", ("#5DAE3C", "#7CC24E"), "#7A5230", fruit="#E8465A")
    round_tree("AutumnTree", ("#D9822B", "#E9A23B"), "#5E3E25", fruit="#B83A2E")
    rock("Rock", {"a": "#9099A2", "b": "#7A838C"}, 3)
    rock("RedRock", {"a": "#C7835A", "b": "#A8663F"}, 5)
    rock("EarthRock", {"a": "#8A6A4C", "b": "#6E5038"}, 7)
    flowers()
    cloud()
    lamp()
    flag()
    fountain()
    bench()
    crystal()
    lantern()
