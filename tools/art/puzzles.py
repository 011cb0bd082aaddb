"""The puzzles and devices: the wall slots that each take one shape painting
(an empty carved frame with the shape inlaid, so a person sees which
painting goes there), the iron lever (up, pulled down), the old television
(its cabinet, rabbit ears, two frames of static and the bright screen of
its payout, with its skeleton) and the portable music player.

Drawn at 100 px per world unit, lit from the top left like the rest.
    python3 tools/art/puzzles.py content
"""
import json, math, os, random, sys
from lib import SVG, shade, mix, fmt, blob_path
from items import PAINTINGS, motif_points, GOLD, OUT

WOOD, WOOD_L, WOOD_D = "#4a3522", "#6e5236", "#24180e"
IRON, IRON_L, IRON_D = "#4c4f50", "#7a7e7c", "#222425"
BRASS, BRASS_L, BRASS_D = "#86693a", "#b89a5c", "#4a3819"

# ------------------------------------------------------------------ slots
SLOT = 84            # px; the painting (60 px) sits in its middle

def slot(shape):
    col, canvas = PAINTINGS[shape]
    S = SLOT
    svg = SVG(S, S + 8)
    c = S / 2
    # the shadow on the wall, a dark carved board and its bevel
    svg.rect(5, 7, S - 6, S - 4, fill="#000000", op=0.4, rx=4)
    svg.rect(2, 2, S - 6, S - 6, fill=svg.lin(2, 2, S - 4, S - 4, [(0, WOOD_L), (0.5, WOOD), (1, WOOD_D)]),
             stroke=OUT, sw=1.8, rx=3)
    svg.rect(5, 5, S - 12, S - 12, stroke=shade(WOOD_L, 1.2), sw=0.9, rx=2, op=0.45)
    # the recess the painting hangs in: paler where a frame hung for years
    cx = cy = (S - 4) / 2
    svg.rect(cx - 31, cy - 31, 62, 62, fill=shade(WOOD_D, 0.8), stroke="#000000", sw=1.2, op=0.9)
    svg.rect(cx - 29, cy - 29, 58, 58, fill=svg.rad(cx - 6, cy - 8, 44, [(0, mix(WOOD, canvas, 0.4)), (1, shade(WOOD_D, 0.7))]))
    # the inlaid shape: a brass outline round a sunken silhouette
    r = 14.5
    p = motif_points(shape, cx, cy, r)
    sunk = svg.lin(cx - r, cy - r, cx + r, cy + r, [(0, "#0c0907"), (1, shade(col, 0.35))])
    if p is None:
        svg.circle(cx, cy, r * 0.9 + 1.6, fill=BRASS_D)
        svg.circle(cx, cy, r * 0.9, fill=sunk, stroke=BRASS_L, sw=1.3)
    else:
        grown = motif_points(shape, cx, cy, r + 2.2)
        svg.poly(grown, fill=BRASS_D)
        svg.poly(p, fill=sunk, stroke=BRASS_L, sw=1.3)
    # a faint tint of the painting's colour round it, as a hint
    svg.circle(cx, cy, r * 1.7, fill=svg.rad(cx, cy, r * 1.7, [(0, col, 0.22), (1, col, 0)]))
    # brass hook at the top, pegs in the corners
    svg.path(f"M{fmt(cx - 3)},{fmt(cy - 31)} Q{fmt(cx)},{fmt(cy - 37)} {fmt(cx + 3)},{fmt(cy - 31)}", stroke=BRASS_L, sw=1.6)
    for px, py in ((9, 9), (S - 13, 9), (9, S - 13), (S - 13, S - 13)):
        svg.circle(px, py, 2, fill=svg.rad(px - 0.5, py - 0.5, 2.2, [(0, BRASS_L), (1, BRASS_D)]), stroke=OUT, sw=0.6)
    # scratches and grime on the board
    rng = random.Random(70 + list(PAINTINGS).index(shape))
    svg.path(blob_path(S * 0.75, S * 0.8, 9, 4, rng, 7, 0.4), fill="#000000", op=0.2)
    svg.pline([(8, S * 0.45), (11, S * 0.5), (10, S * 0.56)], "#000000", 0.7, op=0.35)
    return svg, (0.5, 1 - (cy) / (S + 8))

# ------------------------------------------------------------------ lever
LW, LH = 72, 128

def lever(pulled):
    svg = SVG(LW, LH)
    cx = 36
    # an iron box bolted to the wall, with a slotted face plate
    svg.rect(8, 12, 60, 112, fill="#000000", op=0.4, rx=4)
    svg.rect(5, 8, 60, 112, fill=svg.lin(5, 8, 65, 120, [(0, IRON_L), (0.45, IRON), (1, IRON_D)]), stroke=OUT, sw=1.8, rx=4)
    svg.rect(9, 12, 52, 104, stroke=shade(IRON_L, 1.15), sw=0.9, rx=3, op=0.5)
    for bx, by in ((11, 14), (59, 14), (11, 114), (59, 114)):
        svg.circle(bx, by, 2.4, fill=svg.rad(bx - 0.6, by - 0.6, 2.6, [(0, "#9a9e9a"), (1, IRON_D)]), stroke=OUT, sw=0.6)
    # rust streaks running down from the bolts and the slot
    rng = random.Random(5)
    for x0 in (14, 33, 52):
        svg.path(f"M{x0},{20 + rng.uniform(0, 10):.1f} q{rng.uniform(-2, 2):.1f},30 {rng.uniform(-1, 1):.1f},{60 + rng.uniform(0, 30):.1f}",
                 stroke="#6a3a1c", sw=rng.uniform(1.5, 3), op=0.35)
    # the slot the lever runs in
    svg.rect(cx - 5, 26, 10, 76, fill="#0b0a09", stroke=OUT, sw=1.2, rx=5)
    # a brass tag, marks for up and down (no text: a bar and a dot)
    svg.rect(cx - 14, 106, 28, 8, fill=svg.lin(0, 106, 0, 114, [(0, BRASS_L), (1, BRASS_D)]), stroke=OUT, sw=0.8, rx=1.5)
    svg.line((cx - 9, 20), (cx + 9, 20), "#b33a2a" if not pulled else "#5a2a20", 2.2)
    svg.circle(cx + 18, 100, 2.2, fill="#5fae58" if pulled else "#2a3a28", stroke=OUT, sw=0.6)
    # the pivot and the handle: up at rest, down when pulled
    pivot = (cx, 64)
    tip = (cx, pivot[1] + (38 if pulled else -38))
    svg.line(pivot, tip, OUT, 8)
    svg.line(pivot, tip, svg.lin(cx - 3, 0, cx + 3, 0, [(0, "#9a9e9a"), (1, IRON_D)]), 5.2)
    svg.circle(pivot[0], pivot[1], 8, fill=svg.rad(pivot[0] - 2, pivot[1] - 2, 9, [(0, IRON_L), (1, IRON_D)]), stroke=OUT, sw=1.2)
    svg.circle(pivot[0], pivot[1], 2.4, fill=IRON_D)
    # the knob: worn red paint over iron
    kx, ky = tip
    svg.ellipse(kx, ky, 9, 7.5, fill=svg.rad(kx - 3, ky - 3, 10, [(0, "#c2523e"), (0.6, "#8a2e22"), (1, "#3a120c")]), stroke=OUT, sw=1.2)
    svg.path(f"M{fmt(kx - 5)},{fmt(ky - 2)} Q{fmt(kx - 3)},{fmt(ky - 5.5)} {fmt(kx + 1)},{fmt(ky - 5.5)}", stroke="#ffffff", sw=1.1, sop=0.35)
    return svg, (0.5, 0.5)

# ------------------------------------------------------------------ television
TV_W, TV_H = 190, 160
SCREEN = (24, 22, 118, 92)      # x, y, w, h of the glass on the cabinet

def tv_body():
    svg = SVG(TV_W, TV_H)
    x, y, w, h = 6, 6, TV_W - 14, TV_H - 30
    # shadow on the floor and the wall
    svg.ellipse(TV_W / 2, TV_H - 8, TV_W * 0.46, 7, fill=svg.rad(TV_W / 2, TV_H - 8, TV_W * 0.46, [(0, "#000000", 0.55), (1, "#000000", 0)]))
    # four splayed legs
    for lx, d in ((26, -6), (TV_W - 34, 6)):
        svg.poly([(lx, y + h - 2), (lx + 8, y + h - 2), (lx + 8 + d, TV_H - 8), (lx + 3 + d, TV_H - 8)], fill=WOOD_D, stroke=OUT, sw=1.2)
    # the veneered cabinet
    svg.rect(x, y, w, h, fill=svg.lin(x, y, x + w, y + h, [(0, WOOD_L), (0.55, WOOD), (1, WOOD_D)]), stroke=OUT, sw=2, rx=12)
    svg.rect(x + 4, y + 4, w - 8, h - 8, stroke=shade(WOOD_L, 1.25), sw=1, rx=9, op=0.4)
    # the bezel round the tube, and the dark glass (the screen skeleton draws over it)
    sx, sy, sw_, sh = SCREEN
    svg.rect(sx - 7, sy - 7, sw_ + 14, sh + 14, fill=svg.lin(0, sy - 7, 0, sy + sh + 7, [(0, "#2a2622"), (1, "#0e0c0b")]), stroke=OUT, sw=1.4, rx=16)
    svg.rect(sx, sy, sw_, sh, fill=svg.rad(sx + sw_ * 0.4, sy + sh * 0.35, sw_ * 0.8, [(0, "#2c3432"), (1, "#0a0c0c")]), stroke="#000000", sw=1.2, rx=13)
    # the control panel: speaker grille and two knobs
    px = sx + sw_ + 12
    for i in range(6):
        svg.line((px, 30 + i * 7), (px + 26, 30 + i * 7), "#140e09", 2.2)
    for ky in (82, 106):
        svg.circle(px + 13, ky, 8, fill=svg.rad(px + 10, ky - 3, 9, [(0, "#6a6660"), (1, "#1a1816")]), stroke=OUT, sw=1.2)
        svg.line((px + 13, ky), (px + 13 + 5, ky - 5), "#d8ccb0", 1.4, op=0.8)
    # chips in the veneer and a ring left by a cup
    rng = random.Random(12)
    svg.path(blob_path(x + w * 0.2, y + h - 8, 10, 3, rng, 7, 0.4), fill="#000000", op=0.25)
    svg.ellipse(x + w * 0.72, y + 3, 12, 2.5, stroke="#1a120a", sw=1, op=0.5)
    return svg, (0.5, 8 / TV_H)

def tv_antenna():
    W, H = 120, 80
    svg = SVG(W, H)
    base = (W / 2, H - 8)
    svg.ellipse(base[0], base[1], 16, 7, fill=svg.rad(base[0] - 3, base[1] - 3, 16, [(0, "#3a3632"), (1, "#0e0c0b")]), stroke=OUT, sw=1.2)
    for tip, bent in (((14, 6), (20, 18)), ((W - 10, 10), (W - 24, 22))):
        svg.pline([base, bent, tip], OUT, 3.2)
        svg.pline([base, bent, tip], "#9a9a92", 1.6)
        svg.circle(tip[0], tip[1], 2.4, fill="#b0b0a8", stroke=OUT, sw=0.6)
    return svg, (0.5, 8 / H)

def tv_static(seed):
    sx, sy, w, h = SCREEN
    svg = SVG(w, h)
    rng = random.Random(seed)
    svg.rect(0, 0, w, h, fill="#5a605c", rx=13)
    # speckles of snow, banded by a rolling bar
    for _ in range(420):
        x, y = rng.uniform(3, w - 5), rng.uniform(3, h - 4)
        v = rng.random()
        c = "#e8ece6" if v > 0.7 else ("#9aa29c" if v > 0.35 else "#1c201e")
        svg.rect(x, y, rng.uniform(1.5, 3.5), rng.uniform(1, 2), fill=c, op=0.85)
    bar = rng.uniform(0.2, 0.7) * h
    svg.rect(0, bar, w, 12, fill="#ffffff", op=0.14)
    for i in range(0, int(h), 4):
        svg.line((2, i), (w - 2, i), "#000000", 1, op=0.18)
    # the curved glass: darker at the corners, a highlight top left
    svg.rect(0, 0, w, h, fill=svg.rad(w * 0.45, h * 0.45, w * 0.7, [(0, "#000000", 0), (0.7, "#000000", 0.15), (1, "#000000", 0.6)]), rx=13)
    svg.path(f"M10,{fmt(h * 0.35)} Q12,10 {fmt(w * 0.35)},8", stroke="#ffffff", sw=2.2, sop=0.3)
    return svg, (0.5, 0.5)

def tv_glow():
    sx, sy, w, h = SCREEN
    svg = SVG(w, h)
    svg.rect(0, 0, w, h, fill=svg.rad(w * 0.5, h * 0.5, w * 0.65, [(0, "#fff6d2"), (0.45, "#e0c060"), (1, "#5a4a1c")]), rx=13)
    # a coin's round face rising on the screen, and the scanlines
    cx, cy = w / 2, h / 2
    svg.circle(cx, cy, 22, fill=svg.rad(cx - 6, cy - 6, 24, [(0, "#fff8d8"), (0.6, "#e8c048"), (1, "#8a6a18")]), stroke="#5a4410", sw=2)
    svg.circle(cx, cy, 15, stroke="#8a6a18", sw=1.4, op=0.8)
    svg.rect(cx - 3, cy - 10, 6, 20, fill="#a8862a", op=0.8, rx=2)
    for i in range(0, int(h), 4):
        svg.line((2, i), (w - 2, i), "#3a2a08", 1, op=0.25)
    svg.rect(0, 0, w, h, fill=svg.rad(w * 0.45, h * 0.45, w * 0.7, [(0, "#000000", 0), (1, "#000000", 0.45)]), rx=13)
    return svg, (0.5, 0.5)

def tv_skeleton():
    sx, sy, w, h = SCREEN
    # the screen's centre above the root (the floor point under the cabinet's middle), in units
    scr_x = (sx + w / 2 - TV_W / 2) / 100
    scr_y = (TV_H - 8 - (sy + h / 2)) / 100
    ant_y = (TV_H - 8 - 8) / 100
    sizes = {"antenna": (120, 80), "body": (TV_W, TV_H), "static_a": (w, h), "static_b": (w, h), "glow": (w, h)}
    att = lambda s, piv: {"sprite": f"sprites/furniture/tv/{s}", "pivot": list(piv),
                          "size": [sizes[s][0] / 100, sizes[s][1] / 100]}
    idle_static = [{"time": round(t * 0.08, 2), "name": "static_a" if t % 2 == 0 else "static_b"} for t in range(6)]
    return {
        "bones": [
            {"name": "root"},
            {"name": "body", "parent": "root"},
            {"name": "antenna", "parent": "body", "x": -0.1, "y": round(ant_y, 3)},
            {"name": "screen", "parent": "body", "x": round(scr_x, 3), "y": round(scr_y, 3)},
        ],
        "attachments": {
            "antenna": att("antenna", (0.5, 8 / 80)),
            "body": att("body", (0.5, 8 / TV_H)),
            "static_a": att("static_a", (0.5, 0.5)),
            "static_b": att("static_b", (0.5, 0.5)),
            "glow": att("glow", (0.5, 0.5)),
        },
        "slots": [
            {"name": "antenna", "bone": "antenna", "attachment": "antenna"},
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "screen", "bone": "screen", "attachment": "static_a"},
            {"name": "glow", "bone": "screen", "attachment": None, "color": "#ffffff00"},
        ],
        "animations": {
            "idle": {
                "duration": 0.48,
                "slots": {"screen": {"attachment": idle_static}},
                "bones": {"antenna": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.24, "angle": 1.2}, {"time": 0.48, "angle": 0}]}},
            },
            "action": {
                "duration": 1.2,
                "slots": {
                    "screen": {"attachment": idle_static[:2] + [{"time": 0.2, "name": None}, {"time": 1.05, "name": "static_a"}]},
                    "glow": {
                        "attachment": [{"time": 0, "name": None}, {"time": 0.12, "name": "glow"}, {"time": 1.1, "name": None}],
                        "color": [
                            {"time": 0, "color": "#ffffff00"},
                            {"time": 0.2, "color": "#ffffffff", "curve": [0.4, 0, 0.6, 1]},
                            {"time": 0.5, "color": "#ffffffc0", "curve": [0.4, 0, 0.6, 1]},
                            {"time": 0.8, "color": "#ffffffff", "curve": [0.4, 0, 0.6, 1]},
                            {"time": 1.1, "color": "#ffffff00"},
                        ],
                    },
                },
                "bones": {
                    "body": {"translate": [{"time": 0, "x": 0, "y": 0}] +
                             [{"time": round(0.15 + 0.06 * i, 2), "x": (0.015 if i % 2 else -0.015), "y": 0} for i in range(14)] +
                             [{"time": 1.2, "x": 0, "y": 0}]},
                    "antenna": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": -6}, {"time": 0.6, "angle": 5}, {"time": 0.9, "angle": -3}, {"time": 1.2, "angle": 0}]},
                },
            },
        },
    }

# ------------------------------------------------------------------ music player
def music_player():
    W, H = 110, 70
    svg = SVG(W, H)
    svg.ellipse(W / 2, H - 5, W * 0.46, 5, fill=svg.rad(W / 2, H - 5, W * 0.46, [(0, "#000000", 0.55), (1, "#000000", 0)]))
    x, y, w, h = 5, 14, W - 12, H - 22
    # the carrying handle
    svg.path(f"M{x + 16},{y + 2} L{x + 20},4 L{x + w - 20},4 L{x + w - 16},{y + 2}", stroke=OUT, sw=4.2)
    svg.path(f"M{x + 16},{y + 2} L{x + 20},4 L{x + w - 20},4 L{x + w - 16},{y + 2}", stroke="#5a5a58", sw=2.2)
    # the scuffed plastic case
    svg.rect(x, y, w, h, fill=svg.lin(x, y, x + w, y + h, [(0, "#5c5a56"), (0.5, "#3c3a38"), (1, "#1a1918")]), stroke=OUT, sw=1.8, rx=6)
    # two speakers with their cones
    for cx in (x + 20, x + w - 20):
        cy = y + h / 2 + 2
        svg.circle(cx, cy, 15, fill="#141312", stroke=OUT, sw=1.2)
        svg.circle(cx, cy, 12, fill=svg.rad(cx - 3, cy - 3, 13, [(0, "#4a4844"), (1, "#0c0b0a")]))
        svg.circle(cx, cy, 4, fill="#2a2826", stroke="#000000", sw=0.8)
    # the little screen with a green glow, and the buttons
    mx = W / 2
    svg.rect(mx - 13, y + 8, 26, 13, fill=svg.lin(0, y + 8, 0, y + 21, [(0, "#9adf8a"), (1, "#3a7a32")]), stroke=OUT, sw=1, rx=2)
    for i in range(4):
        svg.rect(mx - 10 + i * 6, y + 12 + (i % 2) * 2, 3, 6 - (i % 2) * 2, fill="#1e3a1a", op=0.8)
    for i in range(3):
        svg.rect(mx - 11 + i * 8, y + 27, 6, 5, fill="#8a8680" if i != 1 else "#b0463a", stroke=OUT, sw=0.7, rx=1)
    svg.line((x + 6, y + 4), (x + w - 6, y + 4), "#ffffff", 1, op=0.2)
    return svg, (0.5, 5 / H)

# ------------------------------------------------------------------ main
def save(svg_piv, path, info, key):
    svg, piv = svg_piv
    svg.save(path)
    info[key] = {"size": [svg.w, svg.h], "pivot": [round(piv[0], 3), round(piv[1], 3)]}

if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else "content"
    furn = f"{root}/sprites/furniture"
    info = {}
    for shape in PAINTINGS:
        save(slot(shape), f"{furn}/slot_{shape}.svg", info, f"slot_{shape}")
    save(lever(False), f"{furn}/lever_up.svg", info, "lever_up")
    save(lever(True), f"{furn}/lever_down.svg", info, "lever_down")
    save(tv_body(), f"{furn}/tv/body.svg", info, "tv/body")
    save(tv_antenna(), f"{furn}/tv/antenna.svg", info, "tv/antenna")
    save(tv_static(1), f"{furn}/tv/static_a.svg", info, "tv/static_a")
    save(tv_static(2), f"{furn}/tv/static_b.svg", info, "tv/static_b")
    save(tv_glow(), f"{furn}/tv/glow.svg", info, "tv/glow")
    save(music_player(), f"{furn}/music_player.svg", info, "music_player")
    with open(f"{root}/skeletons/tv.json", "w") as f:
        json.dump(tv_skeleton(), f, indent=1)
        f.write("\n")
    print(json.dumps(info, indent=1))
