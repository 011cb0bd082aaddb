"""Room props that react to the character: the fireplace (cold base, the glow
of its fire, the grate bars in front of the flames), the vase on its wall
shelf, the bonfire of the cellars (the pile and the stones in front of the
flames) and the eye painted on the wall (the painted eye, its moving iris,
the lid drawn over it).

Each piece is drawn face on in world units (y up) with its pivot at the
origin; the layers of one piece share a canvas so they stack in place.
Prints sizes, pivots and the offsets the prefabs use.
"""
import math, random, sys, json
from lib import *
from furniture import WorldCanvas

OUT = "#120d0a"
IRON, IRON_L = "#1f1e1d", "#4a4744"
BRASS = "#7e6538"
EMBER, EMBER_L, EMBER_D = "#ff9a3c", "#ffd27a", "#a8380e"

def quad(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]

def arc(cx, cy, rx, ry, a0, a1, n=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]

class Scaled:
    """Draws on a WorldCanvas with every length multiplied by k about the origin."""
    def __init__(self, c, k):
        self.c, self.k = c, k
    def _p(self, p): return (p[0] * self.k, p[1] * self.k)
    def poly(self, pts, **kw): self.c.poly([self._p(p) for p in pts], **kw)
    def pline(self, pts, col, sw=2, op=None): self.c.pline([self._p(p) for p in pts], col, sw * self.k, op=op)
    def line(self, a, b, col, sw=2, op=None): self.c.line(self._p(a), self._p(b), col, sw * self.k, op=op)
    def circle(self, p, r, **kw): self.c.circle(self._p(p), r * self.k, **kw)
    def ellipse(self, p, rx, ry, **kw): self.c.ellipse(self._p(p), rx * self.k, ry * self.k, **kw)
    def lin(self, a, b, stops): return self.c.lin(self._p(a), self._p(b), stops)
    def rad(self, p, r, stops): return self.c.rad(self._p(p), r * self.k, stops)
    def blob(self, p, rx, ry, rng, **kw): self.c.blob(self._p(p), rx * self.k, ry * self.k, rng, **kw)

def _blob(c, p, rx, ry, rng, n=9, rough=0.35, **kw):
    """An irregular blob of rx, ry world units round p."""
    c.svg.path(blob_path(*c.px(p), rx * PPU, ry * PPU, rng, n=n, rough=rough), **kw)
    c.seen += [(p[0] - rx, p[1] - ry), (p[0] + rx, p[1] + ry)]
WorldCanvas.blob = _blob

def pivot_of(box):
    x0, x1, y0, y1 = box
    return [round(-x0 / (x1 - x0), 4), round(-y0 / (y1 - y0), 4)]

def info(c, **more):
    d = dict(size=[c.svg.w, c.svg.h], pivot=pivot_of(c.box)); d.update(more); return d

# ------------------------------------------------------------------ fireplace
# Dark marble surround with a cast-iron arched insert and ox-blood tiles, a
# mantel shelf with a clock and two candlesticks. Origin: bottom centre of
# the hearth slab, set against the back wall.
FP_K = 1.3                                         # the drawing below is in units of 1/FP_K
FP_BOX = (-1.77, 1.77, -0.08, 2.6)
MARBLE = "#3a3532"
TILE = "#5e1f1c"
OPEN_HW, OPEN_Y0, OPEN_SPRING = 0.4, 0.14, 0.6     # firebox opening: half width, sill, where the arch springs
HEARTH_H, MANTEL_Y = 0.12, 1.38
FIRE_AT = (0.0, round(0.26 * FP_K, 3))             # where the flames sit, on the logs

def opening():
    return [(-OPEN_HW, OPEN_Y0), (OPEN_HW, OPEN_Y0)] + arc(0, OPEN_SPRING, OPEN_HW, OPEN_HW, 0, 180, 16)

def veins(c, box, rng, n):
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        p = [(x, y)]
        for _ in range(4):
            x += rng.uniform(0.03, 0.09); y += rng.uniform(-0.06, 0.06)
            p.append((min(x, x1), max(y0, min(y, y1))))
        c.pline(p, "#8d857c", 0.7, op=0.25)

def draw_fireplace(c):
    c = Scaled(c, FP_K)
    rng = random.Random(3)
    # shadow on the wall behind and the soot the chimney breathes out
    c.poly(quad(-1.0, 0.05, 1.32, MANTEL_Y + 0.04), fill="#000000", op=0.22)
    c.poly(quad(-1.04, 0.05, 1.36, MANTEL_Y - 0.02), fill="#000000", op=0.12)
    c.ellipse((0, 0.02), 140, 8, fill=c.rad((0, 0.02), 140, [(0, "#000000", 0.5), (1, "#000000", 0)]))
    # hearth slab
    c.poly(quad(-1.3, 0, 1.3, HEARTH_H), fill=c.lin((0, HEARTH_H), (0, 0), [(0, "#5a544e"), (1, "#2a2623")]), stroke=OUT, sw=2)
    c.line((-1.28, HEARTH_H - 0.015), (1.28, HEARTH_H - 0.015), "#8a827a", 1, op=0.5)
    # surround
    body = quad(-1.08, HEARTH_H, 1.08, MANTEL_Y)
    c.poly(body, fill=c.lin((-1.08, 0), (1.08, 0), [(0, shade(MARBLE, 1.2)), (0.5, MARBLE), (1, shade(MARBLE, 0.7))]), stroke=OUT, sw=2.5)
    veins(c, (-1.06, HEARTH_H, 1.06, MANTEL_Y), rng, 14)
    # pilasters with bases and capitals
    for s in (-1, 1):
        xa, xb = sorted((s * 0.8, s * 1.06))
        c.poly(quad(xa, HEARTH_H, xb, 1.16), fill=c.lin((xa, 0), (xb, 0), [(0, shade(MARBLE, 1.35)), (1, shade(MARBLE, 0.85))]), stroke=OUT, sw=1.8)
        c.line(((xa + xb) / 2, 0.3), ((xa + xb) / 2, 1.02), shade(MARBLE, 0.6), 1.4, op=0.8)
        c.poly(quad(xa - 0.02, HEARTH_H, xb + 0.02, 0.24), fill=shade(MARBLE, 1.1), stroke=OUT, sw=1.6)
        c.poly(quad(xa - 0.03, 1.12, xb + 0.03, 1.22), fill=shade(MARBLE, 1.25), stroke=OUT, sw=1.6)
    # tiles: a column of five each side, each with a four-petal flower
    for s in (-1, 1):
        xa, xb = sorted((s * 0.59, s * 0.79))
        c.poly(quad(xa, 0.16, xb, 1.1), fill=shade(TILE, 0.6), stroke=OUT, sw=1.5)
        for k in range(5):
            y0 = 0.18 + k * 0.184
            t = quad(xa + 0.012, y0, xb - 0.012, y0 + 0.17)
            c.poly(t, fill=c.lin((xa, y0 + 0.17), (xb, y0), [(0, shade(TILE, 1.3)), (1, shade(TILE, 0.8))]), stroke="#2a0c0a", sw=0.8)
            cx, cy = (xa + xb) / 2, y0 + 0.085
            for a in range(4):
                ang = math.radians(45 + 90 * a)
                c.ellipse((cx + math.cos(ang) * 0.035, cy + math.sin(ang) * 0.035), 3.2, 3.2, fill="#c99a5a", op=0.55)
            c.circle((cx, cy), 2, fill="#e8c98a", op=0.7)
    # cast-iron insert round the opening
    c.poly(quad(-0.59, OPEN_Y0 - 0.02, 0.59, 1.12), fill=c.lin((-0.59, 0), (0.59, 0), [(0, "#3a3836"), (0.5, IRON), (1, "#141312")]), stroke=OUT, sw=2)
    rim = [(-OPEN_HW - 0.07, OPEN_Y0)] + arc(0, OPEN_SPRING, OPEN_HW + 0.07, OPEN_HW + 0.07, 180, 0, 16)[:] + [(OPEN_HW + 0.07, OPEN_Y0)]
    c.poly(rim, fill="#2c2a28", stroke=OUT, sw=1.5)
    for k in range(-4, 5):                                     # fan of ribs round the arch
        a = math.radians(90 + k * 19)
        r0, r1 = OPEN_HW + 0.015, OPEN_HW + 0.065
        c.line((math.cos(a) * r0, OPEN_SPRING + math.sin(a) * r0), (math.cos(a) * r1, OPEN_SPRING + math.sin(a) * r1), IRON_L, 1.2, op=0.6)
    c.poly([(-0.05, OPEN_SPRING + OPEN_HW + 0.06), (0.05, OPEN_SPRING + OPEN_HW + 0.06), (0.035, OPEN_SPRING + OPEN_HW - 0.02),
            (-0.035, OPEN_SPRING + OPEN_HW - 0.02)], fill="#4a4744", stroke=OUT, sw=1)    # keystone
    # the firebox: sooty brick, dark at the back
    c.poly(opening(), fill=c.lin((0, OPEN_SPRING + OPEN_HW), (0, OPEN_Y0), [(0, "#050303"), (0.6, "#120a07"), (1, "#22140d")]), stroke=OUT, sw=1.5)
    for k in range(1, 7):
        y = OPEN_Y0 + k * 0.1
        half = OPEN_HW if y <= OPEN_SPRING else math.sqrt(max(0.0, OPEN_HW ** 2 - (y - OPEN_SPRING) ** 2))
        c.line((-half + 0.02, y), (half - 0.02, y), "#3a2216", 1, op=0.45)
        off = 0.05 if k % 2 else 0.0
        x = -half + 0.04 + off
        while x < half - 0.04:
            c.line((x, y - 0.1), (x, y), "#3a2216", 0.8, op=0.35); x += 0.13
    # ash bed and two charred logs on the grate
    c.ellipse((0, OPEN_Y0 + 0.03), 36, 5, fill="#4a4642", op=0.9)
    for (a, b, w) in (((-0.3, 0.2), (0.26, 0.3), 9), ((-0.24, 0.31), (0.3, 0.21), 8)):
        c.line(a, b, "#120b07", w + 2)
        c.line(a, b, "#2e1d12", w)
        c.line((a[0] + 0.03, a[1] + 0.02), (b[0] - 0.03, b[1] + 0.02), "#4c3322", 1.4, op=0.7)
        c.ellipse(b, w * 0.45, w * 0.5, fill="#5a4330", stroke=OUT, sw=0.8)
    # grate basket behind the logs
    c.line((-0.34, 0.19), (0.34, 0.19), IRON, 3)
    # frieze with a carved cartouche
    c.poly(quad(-0.8, 1.14, 0.8, MANTEL_Y - 0.04), fill=shade(MARBLE, 1.1), stroke=OUT, sw=1.5)
    c.poly(arc(0, 1.26, 0.2, 0.07, 0, 360, 20), fill=shade(MARBLE, 1.4), stroke=OUT, sw=1.2)
    c.poly(arc(0, 1.26, 0.13, 0.04, 0, 360, 16), fill=shade(MARBLE, 0.8))
    for s in (-1, 1):
        c.pline([(s * 0.24, 1.26), (s * 0.42, 1.29), (s * 0.6, 1.24)], shade(MARBLE, 1.6), 1.2, op=0.5)
    # mantel shelf
    c.poly(quad(-1.16, MANTEL_Y - 0.05, 1.16, MANTEL_Y), fill=shade(MARBLE, 0.9), stroke=OUT, sw=1.5)
    c.poly(quad(-1.26, MANTEL_Y, 1.26, MANTEL_Y + 0.1), fill=c.lin((0, MANTEL_Y + 0.1), (0, MANTEL_Y), [(0, shade(MARBLE, 1.6)), (1, shade(MARBLE, 0.8))]), stroke=OUT, sw=2)
    c.line((-1.24, MANTEL_Y + 0.09), (1.24, MANTEL_Y + 0.09), "#b8b0a6", 1, op=0.45)
    top = MANTEL_Y + 0.1
    # mantel clock
    c.poly(quad(-0.16, top, 0.16, top + 0.04), fill="#2b1c12", stroke=OUT, sw=1.2)
    c.poly([(-0.13, top + 0.04), (0.13, top + 0.04), (0.13, top + 0.2)] + arc(0, top + 0.2, 0.13, 0.12, 0, 180, 12)[1:],
           fill=c.lin((-0.13, 0), (0.13, 0), [(0, "#55381f"), (1, "#22150c")]), stroke=OUT, sw=1.5)
    c.circle((0, top + 0.19), 8.5, fill="#d8ccb0", stroke=shade(BRASS, 1.2), sw=1.4)
    c.line((0, top + 0.19), (0, top + 0.245), "#1a1410", 1)
    c.line((0, top + 0.19), (0.04, top + 0.17), "#1a1410", 1)
    # candlesticks, cold
    for s in (-1, 1):
        x = s * 0.82
        c.poly([(x - 0.07, top), (x + 0.07, top), (x + 0.03, top + 0.03), (x + 0.015, top + 0.2), (x + 0.04, top + 0.23),
                (x - 0.04, top + 0.23), (x - 0.015, top + 0.2), (x - 0.03, top + 0.03)],
               fill=c.lin((x - 0.07, 0), (x + 0.07, 0), [(0, shade(BRASS, 1.4)), (1, shade(BRASS, 0.5))]), stroke=OUT, sw=1.2)
        c.poly(quad(x - 0.022, top + 0.23, x + 0.022, top + 0.4), fill="#d9cfb6", stroke=OUT, sw=1)
        c.poly([(x - 0.022, top + 0.3), (x - 0.03, top + 0.26), (x - 0.02, top + 0.24)], fill="#e8dfc8")      # a run of wax
        c.line((x, top + 0.4), (x + 0.004, top + 0.43), "#1a1410", 1.2)
    # dust and wear
    c.poly(quad(-1.24, MANTEL_Y + 0.085, 1.24, MANTEL_Y + 0.1), fill="#8a806a", op=0.2)

def draw_fireplace_glow(c):
    c = Scaled(c, FP_K)
    # firelight on the back bricks and the inside of the arch, the logs burning through
    c.poly(opening(), fill=c.rad((0, 0.3), 60, [(0, "#ffb25a", 0.85), (0.45, "#e0601c", 0.45), (1, "#7a1e08", 0)]))
    for (a, b, w) in (((-0.3, 0.2), (0.26, 0.3), 9), ((-0.24, 0.31), (0.3, 0.21), 8)):
        c.line(a, b, EMBER_D, w * 0.55, op=0.9)
        c.line((a[0] + 0.06, a[1] + 0.005), (b[0] - 0.06, b[1] + 0.005), EMBER, w * 0.25, op=0.9)
        c.ellipse(b, w * 0.3, w * 0.32, fill=EMBER_L, op=0.85)
    c.ellipse((0, OPEN_Y0 + 0.03), 34, 4.5, fill=c.rad((0, OPEN_Y0 + 0.03), 34, [(0, EMBER_L, 0.9), (0.6, EMBER, 0.6), (1, EMBER_D, 0)]))
    # warm light spilled on the hearth and the iron lip
    c.ellipse((0, HEARTH_H - 0.01), 70, 6, fill=c.rad((0, HEARTH_H), 70, [(0, "#ffb25a", 0.55), (1, "#ff8a3a", 0)]))
    c.pline(arc(0, OPEN_SPRING, OPEN_HW + 0.01, OPEN_HW + 0.01, 180, 0, 16), "#ff9a4a", 1.4, op=0.45)

def draw_fireplace_front(c):
    c = Scaled(c, FP_K)
    # grate bars and the brass fender, in front of the flames
    for k in range(9):
        x = -0.34 + k * 0.085
        c.line((x, OPEN_Y0 + 0.01), (x, 0.36), "#0c0b0a", 3)
        c.line((x - 0.006, OPEN_Y0 + 0.03), (x - 0.006, 0.35), IRON_L, 0.8, op=0.6)
    c.line((-0.37, 0.36), (0.37, 0.36), "#0c0b0a", 3.2)
    c.line((-0.37, 0.24), (0.37, 0.24), "#0c0b0a", 2.4)
    for s in (-1, 1):
        c.circle((s * 0.37, 0.36), 3, fill="#2a2826", stroke=OUT, sw=0.8)
    c.poly(quad(-0.66, HEARTH_H - 0.02, 0.66, HEARTH_H + 0.06),
           fill=c.lin((0, HEARTH_H + 0.06), (0, HEARTH_H - 0.02), [(0, shade(BRASS, 1.5)), (1, shade(BRASS, 0.55))]), stroke=OUT, sw=1.4)
    for s in (-1, 1):
        c.circle((s * 0.66, HEARTH_H + 0.06), 4, fill=shade(BRASS, 1.2), stroke=OUT, sw=1)

# ------------------------------------------------------------------ vase on a wall shelf
# The vase's origin is the middle of its foot; the shelf's is the middle of
# its top, where the vase stands.
VASE_K = 1.35                                      # drawn larger than life so it reads on a phone
VASE_BOX = (-0.22, 0.22, -0.03, 0.64)
SHELF_BOX = (-0.44, 0.44, -0.52, 0.07)
PORCELAIN, COBALT = "#e6e0d2", "#2c3f7a"

def vase_outline():
    # half profile of a baluster vase: (half width, height) from the foot up
    prof = [(0.06, 0.0), (0.07, 0.02), (0.05, 0.04), (0.1, 0.1), (0.125, 0.17), (0.12, 0.24), (0.085, 0.31),
            (0.05, 0.36), (0.045, 0.4), (0.07, 0.44), (0.075, 0.45)]
    right = [(w, h) for w, h in prof]
    left = [(-w, h) for w, h in reversed(prof)]
    return right + left

def draw_vase(c):
    c = Scaled(c, VASE_K)
    body = vase_outline()
    c.poly(body, fill=c.lin((-0.13, 0), (0.13, 0), [(0, "#9c968a"), (0.3, "#f6f2e8"), (0.55, PORCELAIN), (1, "#7e786c")]), stroke=OUT, sw=1.6)
    # painted cobalt band with leaves round the belly
    band = [(x, y) for x, y in body if 0.12 <= y <= 0.22]
    c.poly([(-0.122, 0.13), (0.122, 0.13), (0.124, 0.2), (-0.124, 0.2)], fill=COBALT, op=0.85)
    for k in range(5):
        x = -0.09 + k * 0.045
        c.ellipse((x, 0.165), 1.8, 2.6, fill="#dfe6f6", op=0.8)
        c.pline([(x - 0.02, 0.15), (x, 0.165), (x + 0.02, 0.18)], "#dfe6f6", 0.8, op=0.7)
    c.line((-0.1, 0.1), (0.1, 0.1), COBALT, 1.2, op=0.8)
    c.line((-0.09, 0.26), (0.09, 0.26), COBALT, 1.2, op=0.8)
    # gilt lip and foot rings
    c.line((-0.074, 0.445), (0.074, 0.445), "#c9a24e", 1.6)
    c.line((-0.068, 0.02), (0.068, 0.02), "#c9a24e", 1.3)
    # a cold sheen down the left flank
    c.pline([(-0.09, 0.12), (-0.1, 0.18), (-0.08, 0.25)], "#ffffff", 1.4, op=0.55)
    c.pline([(-0.035, 0.33), (-0.032, 0.38)], "#ffffff", 1, op=0.4)
    # a few dried stems in the neck
    for dx, h, lean in ((-0.015, 0.2, -0.05), (0.01, 0.16, 0.06), (0.0, 0.24, 0.01)):
        tip = (dx + lean, 0.44 + h * 0.1)
        c.line((dx, 0.43), tip, "#3a2c1c", 1.2)

def draw_shelf(c):
    c = Scaled(c, VASE_K)
    # shadow cast on the wall
    c.poly([(-0.28, 0.02), (0.3, 0.02), (0.3, -0.05), (0.06, -0.34), (-0.02, -0.34), (-0.22, -0.05)], fill="#000000", op=0.3)
    wood = "#3f2a1b"
    # a scrolled bracket under the plank
    c.poly([(-0.05, -0.04), (0.05, -0.04), (0.05, -0.12)] + arc(-0.02, -0.2, 0.07, 0.09, 40, -90, 8) + [(-0.05, -0.3)],
           fill=c.lin((-0.05, 0), (0.08, 0), [(0, shade(wood, 1.2)), (1, shade(wood, 0.6))]), stroke=OUT, sw=1.4)
    c.circle((0.0, -0.3), 3.2, fill=shade(wood, 1.1), stroke=OUT, sw=1)
    c.circle((0.03, -0.13), 2.2, fill=shade(wood, 0.5))
    # the plank with a moulded edge
    c.poly(quad(-0.28, -0.05, 0.28, 0.0), fill=c.lin((0, 0), (0, -0.05), [(0, shade(wood, 1.45)), (1, shade(wood, 0.75))]), stroke=OUT, sw=1.5)
    c.line((-0.27, -0.012), (0.27, -0.012), shade(wood, 1.9), 0.8, op=0.45)
    c.poly(quad(-0.26, -0.065, 0.26, -0.05), fill=shade(wood, 0.6), stroke=OUT, sw=0.8)

# ------------------------------------------------------------------ bonfire
# A heap of split logs burning in a ring of stones on a cellar floor.
# Origin: the middle of the ring on the floor.
BF_K = 1.25
BF_BOX = (-0.98, 0.98, -0.38, 0.98)
RING_RX, RING_RY = 0.62, 0.2

def stones(c, front, rng):
    n = 13
    for i in range(n):
        a = 2 * math.pi * i / n + 0.12
        s = math.sin(a)
        if (s < 0) != front: continue
        x, y = math.cos(a) * RING_RX, s * RING_RY
        rx = 0.1 + rng.uniform(-0.015, 0.02); ry = 0.07 + rng.uniform(-0.01, 0.015)
        col = mix("#35312d", "#544c45", rng.uniform(0, 1))
        c.blob((x, y), rx, ry, rng, n=8, rough=0.18,
               fill=c.lin((x - rx, y + ry), (x + rx, y - ry), [(0, shade(col, 1.35)), (1, shade(col, 0.6))]), stroke=OUT, sw=1.4)
        if front:
            # firelight on the top of the near stones
            c.ellipse((x, y + ry * 0.5), rx * PPU * 0.6, ry * PPU * 0.3, fill="#ff9a4a", op=0.3)

def draw_bonfire(c):
    c = Scaled(c, BF_K)
    rng = random.Random(9)
    # scorched floor and the glow it throws round itself
    c.ellipse((0, 0), 78, 26, fill=c.rad((0, 0), 78, [(0, "#ff8a3a", 0.35), (0.5, "#7a2a0c", 0.25), (1, "#000000", 0)]))
    c.ellipse((0, 0), 58, 18, fill="#0c0806", op=0.8)
    stones(c, False, rng)
    # bed of embers
    c.ellipse((0, 0.0), 46, 12, fill=c.rad((0, 0), 46, [(0, EMBER_L, 0.95), (0.5, EMBER, 0.8), (1, EMBER_D, 0.4)]))
    # logs leaning together
    logs = [((-0.48, -0.02), (0.06, 0.6), 13), ((0.46, 0.0), (-0.05, 0.62), 12), ((-0.3, 0.1), (0.1, 0.56), 10),
            ((0.28, 0.12), (-0.08, 0.58), 10), ((-0.5, 0.06), (0.5, 0.1), 12)]
    for a, b, w in logs:
        c.line(a, b, OUT, w + 2.5)
        c.line(a, b, "#2c1a10", w)
        # bark, and the cracks where the fire has eaten in
        c.line((a[0] * 0.9 + b[0] * 0.1, a[1] * 0.9 + b[1] * 0.1), (a[0] * 0.3 + b[0] * 0.7, a[1] * 0.3 + b[1] * 0.7), "#4a3020", w * 0.25, op=0.8)
        for t in (0.25, 0.5, 0.7):
            p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
            c.circle(p, w * 0.18, fill=EMBER, op=0.85)
        c.ellipse(a, w * 0.42, w * 0.5, fill="#6a4a30", stroke=OUT, sw=1)
        c.ellipse(a, w * 0.2, w * 0.25, fill=EMBER_D, op=0.8)

def draw_bonfire_front(c):
    c = Scaled(c, BF_K)
    stones(c, True, random.Random(21))
    # a split log lying across the front of the ring
    a, b = (-0.36, -0.14), (0.3, -0.2)
    c.line(a, b, OUT, 12)
    c.line(a, b, "#3a2516", 9.5)
    c.line((a[0] + 0.04, a[1] + 0.015), (b[0] - 0.04, b[1] + 0.015), "#5a3c26", 2, op=0.8)
    c.line((a[0] + 0.1, a[1] - 0.02), (b[0] - 0.12, b[1] - 0.02), EMBER, 1.6, op=0.7)
    c.ellipse(b, 4.2, 4.8, fill="#7a5a3a", stroke=OUT, sw=1)

# ------------------------------------------------------------------ eye on the wall
# Painted straight onto the plaster in thick, running paint. Origin: the
# centre of the eye; the iris canvas is centred on its own middle.
EYE_BOX = (-0.52, 0.52, -0.42, 0.34)
EYE_HW, EYE_UP, EYE_LO = 0.36, 0.17, 0.13
IRIS_R, PUPIL_R = 0.11, 0.05
BALL_BOX = (-0.14, 0.14, -0.14, 0.14)

def almond(n=16, grow=0.0):
    """The opening of the eye, upper lid then lower, as a convex outline."""
    hw, up, lo = EYE_HW + grow, EYE_UP + grow, EYE_LO + grow
    pts = []
    half = n // 2
    for i in range(half + 1):
        u = -1 + 2 * i / half
        pts.append((u * hw, up * (1 - u * u) ** 0.8))
    for i in range(1, half):
        u = 1 - 2 * i / half
        pts.append((u * hw, -lo * (1 - u * u) ** 0.8))
    return pts

def draw_eye(c):
    rng = random.Random(13)
    # the paint: a rough dark smear laid on first, and runs dripping from it
    c.blob((0, 0), 0.5, 0.27, rng, n=11, rough=0.12, fill="#1a0e0c", op=0.55)
    for x, ln in ((-0.2, 0.1), (0.04, 0.2), (0.17, 0.08), (0.28, 0.13)):
        y0 = -EYE_LO * 0.9 - 0.06
        c.poly([(x - 0.012, y0 + 0.04), (x + 0.012, y0 + 0.04), (x + 0.008, y0 - ln), (x - 0.008, y0 - ln)], fill="#4a0f0c", op=0.85)
        c.circle((x, y0 - ln), 1.6, fill="#4a0f0c", op=0.85)
    # lids: a fleshy band round the opening
    c.poly(almond(20, 0.05), fill=c.lin((0, 0.24), (0, -0.2), [(0, "#7a4a3a"), (0.5, "#5a2e24"), (1, "#3a1a14")]), stroke=OUT, sw=2.2)
    c.pline([(x * 1.08, y * 1.35 + 0.03) for x, y in almond(20)[:11]], "#2a1410", 1.6, op=0.8)   # the crease above
    # the white of the eye, yellowed, with red veins from the corners
    c.poly(almond(20), fill=c.rad((0, 0.01), 38, [(0, "#f2ead6"), (0.7, "#d8c8a8"), (1, "#a88a6a")]), stroke=OUT, sw=1.5)
    for s in (-1, 1):
        for _ in range(3):
            p = [(s * (EYE_HW - 0.03), rng.uniform(-0.02, 0.02))]
            for _ in range(3):
                p.append((p[-1][0] - s * rng.uniform(0.04, 0.07), p[-1][1] + rng.uniform(-0.03, 0.03)))
            c.pline(p, "#a02a20", 0.8, op=0.6)
    c.ellipse((-(EYE_HW - 0.04), -0.005), 3.5, 3, fill="#c0675a", op=0.9)      # the inner corner

def draw_ball(c):
    c.circle((0, 0), IRIS_R * PPU, fill=c.rad((0, 0), IRIS_R * PPU, [(0, "#6a7a3a"), (0.55, "#4a5228"), (0.85, "#2c2a14"), (1, "#120e08")]), stroke=OUT, sw=1.2)
    for k in range(14):
        a = 2 * math.pi * k / 14
        c.line((math.cos(a) * PUPIL_R * 1.1, math.sin(a) * PUPIL_R * 1.1), (math.cos(a) * IRIS_R * 0.85, math.sin(a) * IRIS_R * 0.85), "#a8a460", 0.7, op=0.35)
    c.circle((0, 0), PUPIL_R * PPU, fill="#040302")
    c.circle((-0.035, 0.035), 2.4, fill="#ffffff", op=0.85)
    c.seen += [(BALL_BOX[0], BALL_BOX[2]), (BALL_BOX[1], BALL_BOX[3])]

def draw_lid(c):
    # the upper lid's shadow falling on the ball, and the lashes over it
    up = almond(20)[:11]
    c.poly(up + [(x, y - 0.05) for x, y in reversed(up)], fill=c.lin((0, EYE_UP), (0, EYE_UP - 0.06), [(0, "#000000", 0.55), (1, "#000000", 0)]))
    c.pline(up, OUT, 2.6)
    for i in range(2, 10):
        x, y = up[i]
        ang = math.atan2(y, x * 0.4) if x else math.pi / 2
        c.line((x, y), (x + math.cos(ang) * 0.085, y + math.sin(ang) * 0.085 + 0.015), OUT, 1.8)
    lo = [up[-1]] + almond(20)[11:] + [up[0]]
    c.pline(lo, "#2a1410", 1.4, op=0.9)

# ------------------------------------------------------------------
if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites/furniture"
    report = {}
    def save(name, box, draw, **more):
        c = WorldCanvas(box); draw(c); c.svg.save(f"{out}/{name}.svg")
        report[name] = info(c, **more)
    save("fireplace", FP_BOX, draw_fireplace, pivot_is="bottom centre of the hearth", room_y=FLOOR_BACK, fire_at=list(FIRE_AT))
    save("fireplace_glow", FP_BOX, draw_fireplace_glow)
    save("fireplace_front", FP_BOX, draw_fireplace_front)
    save("vase", VASE_BOX, draw_vase, pivot_is="middle of the foot")
    save("vase_shelf", SHELF_BOX, draw_shelf, pivot_is="middle of the shelf top, where the vase stands")
    save("bonfire", BF_BOX, draw_bonfire, pivot_is="middle of the ring on the floor")
    save("bonfire_front", BF_BOX, draw_bonfire_front)
    save("eye_wall", EYE_BOX, draw_eye, pivot_is="centre of the eye", mask=[[round(x, 3), round(y, 3)] for x, y in almond(16)])
    save("eye_wall_ball", BALL_BOX, draw_ball, pivot_is="centre of the iris")
    save("eye_wall_lid", EYE_BOX, draw_lid)
    print(json.dumps(report, indent=1))
