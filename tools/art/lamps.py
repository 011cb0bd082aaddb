"""Back-wall light fittings: the brass wall sconce (lit and dark) and the tall
old window (a rainy night, and the same night in a lightning flash; and the
frame with open glass over the view outside, which the game tints itself).

Both are drawn face on, in px (100 per world unit), on canvases shared by each
pair so a sprite swap never shifts the picture. Prints sizes and pivots.
"""
import math, random, sys, json
from lib import *

OUT = "#120d0a"
BRASS = "#7e6538"
AMBER, AMBER_L, AMBER_D = "#f0a848", "#ffe2a8", "#b86a24"

def seg_clip(a, b, box):
    """Clip segment a-b to box (x0, y0, x1, y1): there are no clip paths to lean on."""
    x0, y0, x1, y1 = box
    dx, dy = b[0] - a[0], b[1] - a[1]
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q < 0: return None
            continue
        t = q / p
        if p < 0: t0 = max(t0, t)
        else: t1 = min(t1, t)
        if t0 > t1: return None
    return ((a[0] + dx * t0, a[1] + dy * t0), (a[0] + dx * t1, a[1] + dy * t1))

# ------------------------------------------------------------------ wall sconce
SC_W, SC_H = 140, 140
SC_PIVOT = (70, 96)            # centre of the wall plate, px (y down)
BULB = (0, -26)                # relative to the plate centre

def sconce(lit):
    svg = SVG(SC_W, SC_H)
    px, py = SC_PIVOT
    P_ = lambda x, y: (px + x, py + y)
    bx, by = P_(*BULB)
    # light thrown on the wall: a wide warm halo, and a brighter fan above the open shade
    if lit:
        svg.circle(bx, by, 68, fill=svg.rad(bx, by, 68, [(0, AMBER, 0.42), (0.3, AMBER, 0.2), (0.65, AMBER_D, 0.07), (1, AMBER_D, 0)]))
        svg.ellipse(bx, by - 32, 44, 30, fill=svg.rad(bx, by - 28, 44, [(0, AMBER_L, 0.28), (0.6, AMBER, 0.08), (1, AMBER, 0)]))
    # shadow of the fitting on the wall, down and to the right
    sh = 0.45 if not lit else 0.3
    svg.ellipse(px + 3, py + 4, 11, 22, fill="#000000", op=sh)
    svg.poly([P_(-23, -47), P_(27, -47), P_(10, -13), P_(-4, -13)], fill="#000000", op=sh * 0.5)
    # wall plate: a tall brass oval with a bead round it
    plate = svg.lin(px - 10, py - 20, px + 10, py + 20, [(0, shade(BRASS, 1.35)), (0.5, BRASS), (1, shade(BRASS, 0.5))])
    svg.ellipse(px, py, 10, 21, fill=plate, stroke=OUT, sw=1.5)
    svg.ellipse(px, py, 6.5, 16, stroke=shade(BRASS, 1.7), sw=0.8, op=0.5)
    svg.circle(px, py + 13, 1.6, fill=shade(BRASS, 0.8), stroke=OUT, sw=0.6)
    # the drop finial under the plate
    svg.path(f"M{fmt(px - 4)},{fmt(py + 19)} Q{fmt(px)},{fmt(py + 24)} {fmt(px + 4)},{fmt(py + 19)} "
             f"L{fmt(px + 2.5)},{fmt(py + 27)} Q{fmt(px)},{fmt(py + 33)} {fmt(px - 2.5)},{fmt(py + 27)} Z",
             fill=svg.lin(px - 4, 0, px + 4, 0, [(0, shade(BRASS, 1.3)), (1, shade(BRASS, 0.5))]), stroke=OUT, sw=1.2)
    # scrolled arm: two curls out of the plate holding the cup
    for s in (-1, 1):
        d = (f"M{fmt(px + s * 3)},{fmt(py + 4)} C{fmt(px + s * 20)},{fmt(py + 6)} {fmt(px + s * 22)},{fmt(py - 10)} "
             f"{fmt(px + s * 6)},{fmt(py - 13)}")
        svg.path(d, stroke=OUT, sw=5)
        svg.path(d, stroke=shade(BRASS, 1.15 if s < 0 else 0.8), sw=2.6)
        svg.circle(px + s * 17, py - 1, 2.6, fill=shade(BRASS, 1.1), stroke=OUT, sw=0.8)
    svg.rect(px - 2.5, py - 14, 5, 16, fill=svg.lin(px - 2.5, 0, px + 2.5, 0, [(0, shade(BRASS, 1.3)), (1, shade(BRASS, 0.55))]), stroke=OUT, sw=1)
    # bulb, seen through the glass
    if lit:
        svg.ellipse(bx, by, 9, 11, fill=svg.rad(bx, by, 12, [(0, "#ffffff"), (0.35, AMBER_L), (1, AMBER, 0.6)]))
    else:
        svg.ellipse(bx, by, 7, 9, fill=svg.rad(bx - 2, by - 3, 10, [(0, "#6d6a60"), (0.6, "#3a3832"), (1, "#23221e")]), stroke="#0d0c0a", sw=0.8)
        svg.path(f"M{fmt(bx - 2.5)},{fmt(by + 4)} L{fmt(bx - 1)},{fmt(by - 3)} L{fmt(bx + 1)},{fmt(by - 3)} L{fmt(bx + 2.5)},{fmt(by + 4)}", stroke="#15130f", sw=0.8)
    # tulip shade, open to the ceiling, with a scalloped rim
    top, bot = py - 48, py - 14
    n = 5
    rim = []
    for i in range(n + 1):
        x = -24 + 48 * i / n
        rim.append((px + x, top + (0 if i in (0, n) else -1)))
    d = f"M{fmt(px - 7)},{fmt(bot)} C{fmt(px - 14)},{fmt(bot - 10)} {fmt(px - 25)},{fmt(top + 14)} {fmt(px - 24)},{fmt(top)} "
    for i in range(n):
        mx = px - 24 + 48 * (i + 0.5) / n
        d += f"Q{fmt(mx)},{fmt(top - 6)} {fmt(px - 24 + 48 * (i + 1) / n)},{fmt(top)} "
    d += f"C{fmt(px + 25)},{fmt(top + 14)} {fmt(px + 14)},{fmt(bot - 10)} {fmt(px + 7)},{fmt(bot)} Z"
    if lit:
        glass = svg.rad(bx, by + 2, 30, [(0, "#fff1cc", 0.95), (0.45, "#f6bf6a", 0.82), (1, "#c27a30", 0.78)])
        svg.path(d, fill=glass, stroke="#5a3714", sw=1.3)
        svg.path(f"M{fmt(px - 16)},{fmt(top + 3)} Q{fmt(px - 17)},{fmt(top + 18)} {fmt(px - 8)},{fmt(bot - 4)}", stroke="#ffffff", sw=1.6, sop=0.55)
        svg.ellipse(px, top - 2, 22, 3.5, fill="#fff4d8", op=0.6)     # the lit inside of the rim
    else:
        glass = svg.lin(px - 24, 0, px + 24, 0, [(0, "#8f9a94", 0.55), (0.4, "#5d6763", 0.5), (1, "#2f3634", 0.62)])
        svg.path(d, fill=glass, stroke="#1a1e1d", sw=1.3)
        svg.path(f"M{fmt(px - 16)},{fmt(top + 3)} Q{fmt(px - 17)},{fmt(top + 18)} {fmt(px - 8)},{fmt(bot - 4)}", stroke="#d8e4e0", sw=1.4, sop=0.3)
        svg.ellipse(px, top - 2, 22, 3.5, fill="#0e1211", op=0.55)    # dark mouth of the shade
    # ribbed etching on the glass
    for x in (-12, 0, 12):
        svg.path(f"M{fmt(px + x * 0.35)},{fmt(bot - 2)} Q{fmt(px + x * 1.05)},{fmt(top + 16)} {fmt(px + x * 1.6)},{fmt(top + 2)}",
                 stroke="#ffffff" if lit else "#c8d4d0", sw=0.8, sop=0.25 if lit else 0.15)
    # the brass gallery (cup) the shade sits in
    svg.path(f"M{fmt(px - 9)},{fmt(bot - 2)} L{fmt(px + 9)},{fmt(bot - 2)} L{fmt(px + 6)},{fmt(bot + 5)} L{fmt(px - 6)},{fmt(bot + 5)} Z",
             fill=svg.lin(px - 9, 0, px + 9, 0, [(0, shade(BRASS, 1.5 if lit else 1.3)), (1, shade(BRASS, 0.55))]), stroke=OUT, sw=1.2)
    if lit:
        svg.line((px - 8, bot - 2), (px + 8, bot - 2), AMBER_L, 1.2, op=0.8)       # glass lighting the brass lip
    return svg

# ------------------------------------------------------------------ window
WN_W, WN_H = 176, 248
SILL_Y = 240                   # bottom of the sill, px; the pivot is (WN_W/2, SILL_Y)
FX0, FX1, FY0 = 8, 168, 4      # outer frame
GX0, GX1, GY0, GY1 = 24, 152, 20, 222   # the glass opening
MEET = 121                     # meeting rail of the two sashes
WOOD = "#4a3322"

def tree_segments(rng):
    """A bare tree standing off to the right beyond the glass: (a, b, width) in px."""
    segs = []
    def grow(p, ang, ln, w, depth):
        if depth == 0 or w < 0.5: return
        q = (p[0] + math.cos(ang) * ln, p[1] - math.sin(ang) * ln)
        # a slight kink mid way so branches read as wood, not wire
        m = ((p[0] + q[0]) / 2 + rng.uniform(-3, 3), (p[1] + q[1]) / 2 + rng.uniform(-3, 3))
        segs.append((p, m, w)); segs.append((m, q, w * 0.85))
        k = rng.randint(2, 3) if depth > 2 else 2
        for i in range(k):
            a = ang + rng.uniform(-0.75, 0.75) + (i - (k - 1) / 2) * 0.35
            grow(q, a, ln * rng.uniform(0.62, 0.78), w * 0.62, depth - 1)
    base = (124, GY1 + 4)
    grow(base, math.radians(98), 62, 9, 6)
    # a second, nearer bough coming in from the left edge
    grow((GX0 - 6, 140), math.radians(28), 40, 4, 4)
    return segs

def window_outside():
    """The view beyond the glass, drawn as the lightning shows it: the game tints
    it down to the night at rest and lets it burn white in a flash."""
    svg = SVG(WN_W, WN_H)
    glass_box = (GX0, GY0, GX1, GY1)
    svg.rect(GX0, GY0, GX1 - GX0, GY1 - GY0, fill=svg.lin(0, GY0, 0, GY1, [(0, "#f4f8ff"), (0.45, "#d6e2f2"), (1, "#a4b6cf")]))
    # heavy cloud banks, lit from below by the town far off
    rng = random.Random(5)
    for _ in range(7):
        x, y = rng.uniform(GX0, GX1), rng.uniform(GY0 + 10, GY0 + 110)
        svg.ellipse(x, y, rng.uniform(26, 48), rng.uniform(8, 14), fill="#8e9fb8", op=0.35)
    # the bolt is out of sight, up and to the left: the sky burns white there
    svg.rect(GX0, GY0, GX1 - GX0, GY1 - GY0, fill=svg.rad(50, 40, 110, [(0, "#ffffff", 0.95), (1, "#ffffff", 0)]))
    for a, b, w in tree_segments(random.Random(11)):
        cl = seg_clip(a, b, glass_box)
        if cl: svg.line(cl[0], cl[1], "#000000", w, op=0.95)
    svg.path(f"M{GX0},{GY1} L{GX0},{GY1 - 12} Q60,{GY1 - 20} 100,{GY1 - 14} T{GX1},{GY1 - 16} L{GX1},{GY1} Z",
             fill="#0a0c10", op=0.95)
    # a far roof line and chimney against the sky
    svg.poly([(GX0, GY1 - 26), (GX0 + 26, GY1 - 44), (GX0 + 50, GY1 - 30), (GX0 + 50, GY1 - 14), (GX0, GY1 - 12)], fill="#0a0c10", op=0.9)
    svg.rect(GX0 + 32, GY1 - 52, 6, 14, fill="#0a0c10", op=0.9)
    return svg

def window_frame():
    """The casing, sashes and muntins of the window with the glass left open, so
    the outside view shows through; rain drops and a sheen sit on the glass."""
    svg = SVG(WN_W, WN_H)
    rng = random.Random(7)
    cx = WN_W / 2
    glass_box = (GX0, GY0, GX1, GY1)
    svg.rect(FX0 + 3, FY0 + 4, FX1 - FX0, SILL_Y - FY0 - 2, fill="#000000", op=0.35)
    # old glass is never quite clear: a faint cold film over the view
    svg.rect(GX0, GY0, GX1 - GX0, GY1 - GY0, fill="#0b1222", op=0.18)
    rcol, rop = "#c8d8ec", 0.2
    for _ in range(46):
        x = rng.uniform(GX0 + 2, GX1 - 2); y = rng.uniform(GY0, GY1 - 10)
        ln = rng.uniform(8, 26)
        cl = seg_clip((x, y), (x - ln * 0.12, y + ln), glass_box)
        if cl: svg.line(cl[0], cl[1], rcol, rng.uniform(0.6, 1.1), op=rop * rng.uniform(0.6, 1.3))
    for _ in range(22):
        x = rng.uniform(GX0 + 3, GX1 - 3); y = rng.uniform(GY0 + 3, GY1 - 3)
        svg.circle(x, y, rng.uniform(0.8, 1.6), fill=rcol, op=rop * 1.4)
    svg.poly([(GX0, GY0 + 40), (GX0 + 30, GY0), (GX0 + 52, GY0), (GX0, GY0 + 74)], fill="#ffffff", op=0.06)
    wood = svg.lin(FX0, 0, FX1, 0, [(0, shade(WOOD, 1.15)), (0.5, WOOD), (1, shade(WOOD, 0.7))])
    frame_d = (f"M{FX0},{FY0} L{FX1},{FY0} L{FX1},{SILL_Y - 10} L{FX0},{SILL_Y - 10} Z "
               f"M{GX0},{GY0} L{GX0},{GY1} L{GX1},{GY1} L{GX1},{GY0} Z")
    svg.path(frame_d, fill=wood, stroke=OUT, sw=2, extra='fill-rule="evenodd"')
    svg.rect(GX0 - 4, GY0 - 4, GX1 - GX0 + 8, GY1 - GY0 + 8, stroke=shade(WOOD, 0.55), sw=2.5, op=0.9)
    svg.rect(FX0 - 4, FY0 - 2, FX1 - FX0 + 8, 7, fill=shade(WOOD, 1.1), stroke=OUT, sw=1.5)
    sw_ = shade(WOOD, 0.95)
    for x0, y0, w, h in ((GX0, GY0, 5, GY1 - GY0), (GX1 - 5, GY0, 5, GY1 - GY0), (GX0, GY0, GX1 - GX0, 5), (GX0, GY1 - 7, GX1 - GX0, 7)):
        svg.rect(x0, y0, w, h, fill=sw_, stroke=OUT, sw=1)
    svg.rect(GX0, MEET - 4, GX1 - GX0, 9, fill=svg.lin(0, MEET - 4, 0, MEET + 5, [(0, shade(WOOD, 1.25)), (1, shade(WOOD, 0.7))]), stroke=OUT, sw=1.2)
    for k in (1, 2):
        x = GX0 + (GX1 - GX0) * k / 3
        svg.rect(x - 2, GY0 + 4, 4, GY1 - GY0 - 10, fill=shade(WOOD, 0.9), stroke=OUT, sw=0.8)
    svg.rect(cx - 6, MEET - 2.5, 12, 5, fill=shade(BRASS, 0.9), stroke=OUT, sw=0.8, rx=1.5)
    for _ in range(7):
        x = rng.choice((rng.uniform(FX0 + 2, GX0 - 4), rng.uniform(GX1 + 4, FX1 - 2)))
        y = rng.uniform(FY0 + 10, SILL_Y - 20)
        svg.path(blob_path(x, y, rng.uniform(1.5, 3), rng.uniform(2, 5), rng), fill=shade(WOOD, 0.55), op=0.8)
    svg.rect(FX0 - 2, SILL_Y - 12, FX1 - FX0 + 4, 6, fill=shade(WOOD, 1.3), stroke=OUT, sw=1.5)
    svg.rect(FX0 - 6, SILL_Y - 7, FX1 - FX0 + 12, 7, fill=svg.lin(0, SILL_Y - 7, 0, SILL_Y, [(0, shade(WOOD, 1.05)), (1, shade(WOOD, 0.6))]), stroke=OUT, sw=1.5)
    svg.rect(FX0 + 6, SILL_Y, FX1 - FX0 - 12, WN_H - SILL_Y, fill=svg.lin(0, SILL_Y, 0, WN_H, [(0, "#000000", 0.4), (1, "#000000", 0)]))
    return svg

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites/furniture"
    sconce(True).save(f"{out}/sconce_on.svg")
    sconce(False).save(f"{out}/sconce_off.svg")
    window_frame().save(f"{out}/window_frame.svg")
    window_outside().save(f"{out}/window_outside.svg")
    info = {
        "furniture/sconce_on|off": dict(size=[SC_W, SC_H], pivot=[0.5, round((SC_H - SC_PIVOT[1]) / SC_H, 4)], pivot_is="wall plate centre",
                                        light_offset=[BULB[0] / PPU, -BULB[1] / PPU]),
        "furniture/window_frame|outside": dict(size=[WN_W, WN_H], pivot=[0.5, round((WN_H - SILL_Y) / WN_H, 4)], pivot_is="bottom centre of the sill",
                                             glass_centre=[0.0, round((SILL_Y - (GY0 + GY1) / 2) / PPU, 3)]),
    }
    print(json.dumps(info, indent=1))
