"""Interface art: joystick, play button, round prompt button and its icons, menu panel,
the menu buttons, bars and switches of the HUD and the settings.

Drawn in pixels of the 1920x1080 reference canvas. Icons share one look:
light pictograms with a dark ink outline, so they read on the dark round
button and straight over a room alike.
"""
import math, random, sys
from lib import *

OUT = "#120d0a"
BONE, BONE_D = "#dccfb0", "#a8977a"
BRASS, BRASS_L, BRASS_D = "#9a7c42", "#d6b874", "#54401f"
STEEL, STEEL_D = "#b9bcb8", "#767b7a"
WARM = "#e0a050"
ENAMEL = "#4a1a15"       # oxblood enamel of the old signs

INK = 3.2                # half width of the ink outline round an icon

# ------------------------------------------------------------------ helpers
def circle_d(cx, cy, r):
    """A circle as a sub-path, so it can cut a hole in an even-odd shape."""
    return (f"M{fmt(cx - r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx + r)},{fmt(cy)} "
            f"A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx - r)},{fmt(cy)} Z")

def poly_d(p):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in p) + " Z"

def arc_pts(cx, cy, r, a0, a1, n=10):
    return [(cx + math.cos(a0 + (a1 - a0) * i / n) * r, cy + math.sin(a0 + (a1 - a0) * i / n) * r) for i in range(n + 1)]

def notched(x0, y0, x1, y1, r, inset=0.0, n=8):
    """Plate with concave (cut-in) corners, the shape of old enamel signs.
    Insetting keeps the corner arcs centred on the outer corners, so nested
    plates run parallel."""
    R = r + inset
    a = math.asin(min(inset / R, 1.0)) if R > 0 else 0
    # each arc runs from one edge to the next through the inside of the plate
    arcs = ((x1, y0, math.pi - a, math.pi / 2 + a), (x1, y1, 3 * math.pi / 2 - a, math.pi + a),
            (x0, y1, 2 * math.pi - a, 3 * math.pi / 2 + a), (x0, y0, math.pi / 2 - a, a))
    p = []
    for cx, cy, start, end in arcs:
        p += arc_pts(cx, cy, R, start, end, n)
    return p

def rot(p, ang, c=(0, 0)):
    s, co = math.sin(math.radians(ang)), math.cos(math.radians(ang))
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * co - y * s, c[1] + x * s + y * co)

class Glyph:
    """Parts of one pictogram. All outlines go down first, then all fills, so
    touching parts merge into one inked silhouette."""
    def __init__(self, svg):
        self.svg, self.parts = svg, []

    def poly(self, p, fill):
        self.parts.append(("path", poly_d(p), fill, False))

    def path(self, d, fill, evenodd=False):
        self.parts.append(("path", d, fill, evenodd))

    def circle(self, cx, cy, r, fill):
        self.parts.append(("circle", (cx, cy, r), fill, False))

    def stroke(self, p, w, col):
        self.parts.append(("stroke", p, col, w))

    def emit(self, ink=INK):
        for kind, a, fill, x in self.parts:
            self._draw(kind, a, OUT, x, ink)
        for kind, a, fill, x in self.parts:
            self._draw(kind, a, fill, x, 0)

    def _draw(self, kind, a, fill, x, ink):
        s = self.svg
        if kind == "stroke":
            s.pline(a, fill, x + 2 * ink)
            return
        st = dict(stroke=OUT, sw=2 * ink) if ink else {}
        if kind == "circle":
            s.circle(*a, fill=fill, **st)
        else:
            s.path(a, fill=fill, extra='fill-rule="evenodd"' if x else "", **st)

# ------------------------------------------------------------------ joystick
def joystick_base():
    svg = SVG(240, 240)
    c, rng = 120, random.Random(5)
    rim = mix(BRASS, BONE, 0.45)
    # the disc: translucent so the room shows through, a touch darker at the edge
    svg.circle(c, c, 114, fill=svg.rad(c, c, 114, [(0, "#0c0a09", 0.3), (0.75, "#0c0a09", 0.36), (1, "#0c0a09", 0.46)]))
    svg.circle(c, c, 116.5, stroke=OUT, sw=2, sop=0.55)
    svg.circle(c, c, 113, stroke=rim, sw=3.5, sop=0.75)
    # wear: the rim is rubbed bright at the top, dulled in patches elsewhere
    svg.path(f"M{fmt(c - 113 * math.cos(0.5))},{fmt(c - 113 * math.sin(0.5))} A113,113 0 0 1 {fmt(c + 113 * math.cos(1.2))},{fmt(c - 113 * math.sin(1.2))}",
             stroke=BONE, sw=1.5, sop=0.4)
    for i in range(7):
        a0 = rng.uniform(0, math.tau); a1 = a0 + rng.uniform(0.08, 0.3)
        svg.pline(arc_pts(c, c, 113, a0, a1, 4), OUT, 2.5, op=rng.uniform(0.25, 0.45))
    svg.circle(c, c, 104, stroke=BONE, sw=1, sop=0.16)
    # four direction notches: a cut in the rim and a small arrow inside it
    for k in range(4):
        a = k * math.pi / 2
        ca, sa = math.cos(a), math.sin(a)
        def at(r, t=0.0):
            return (c + ca * r - sa * t, c + sa * r + ca * t)
        svg.line(at(109), at(117), OUT, 3, op=0.6)
        svg.poly([at(97), at(86, 7), at(86, -7)], fill=BONE, op=0.42)
        svg.poly([at(97), at(86, 7), at(86, -7)], stroke=OUT, sw=1, op=0.35)
    # the well the knob rests in
    svg.circle(c, c, 44, stroke=BONE, sw=1, sop=0.1)
    return svg

def joystick_knob():
    svg = SVG(110, 110)
    c = 55
    svg.circle(c, c + 3, 50, fill="#000000", op=0.3)
    svg.circle(c, c, 48, fill=svg.rad(c, c, 50, [(0, "#ece4d2"), (0.6, "#c9bda2"), (1, "#8e806a")], fx=44, fy=40), stroke="#54473a", sw=3)
    svg.circle(c, c, 49.6, stroke=OUT, sw=1.2, sop=0.7)
    # shallow dish for the thumb
    svg.circle(c, c, 33, fill=svg.lin(0, 22, 0, 88, [(0, "#a89a80", 0.5), (1, "#f0e8d8", 0.25)]), stroke="#7c6e58", sw=1.5, sop=0.55)
    svg.path("M31,52 A25,25 0 0 1 72,35", stroke="#ffffff", sw=1.2, sop=0.35)
    svg.open_g("rotate(-35 40 33)")
    svg.ellipse(40, 33, 15, 8, fill=svg.rad(40, 33, 15, [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))
    svg.close_g()
    return svg

# ------------------------------------------------------------------ play button
def play_button(pressed=False):
    W, H = 420, 150
    svg = SVG(W, H)
    k = 0.72 if pressed else 1.0          # pressed: darker all over
    dy = 4 if pressed else 0              # and sunk into its shadow
    x0, y0, x1, y1 = 6, 4 + dy, 414, 140 + dy
    brass = shade(BRASS, k)
    svg.poly([(x, y + (2 if pressed else 6)) for x, y in notched(x0, y0, x1, y1, 18)], fill="#000000", op=0.5)
    svg.poly(notched(x0, y0, x1, y1, 18), fill=svg.lin(0, y0, 0, y1, [(0, shade(brass, 1.35)), (0.45, brass), (1, shade(brass, 0.55))]), stroke=OUT, sw=3)
    svg.poly(notched(x0, y0, x1, y1, 18, 4), stroke=shade(BRASS_L, k), sw=1.5, op=0.5)
    # enamel field
    en = shade(ENAMEL, k * (0.85 if pressed else 1))
    svg.poly(notched(x0, y0, x1, y1, 18, 12), fill=svg.lin(0, y0 + 12, 0, y1 - 12, [(0, shade(en, 1.3)), (0.5, en), (1, shade(en, 0.6))]), stroke=OUT, sw=2)
    # pressed in: the top edge of the recess throws a shadow
    top = 0.55 if pressed else 0.25
    svg.rect(x0 + 14, y0 + 12, x1 - x0 - 28, 20, fill=svg.lin(0, y0 + 12, 0, y0 + 32, [(0, "#000000", top), (1, "#000000", 0)]))
    # gilt pinstripe with curls in the corners
    pin = shade(BRASS_L, k * 0.85)
    svg.poly(notched(x0, y0, x1, y1, 18, 20), stroke=pin, sw=1.6, op=0.75)
    for cx, cy, sx, sy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x1, y1, -1, -1), (x0, y1, 1, -1)):
        ox, oy = cx + sx * 31, cy + sy * 31
        svg.poly([(ox - 4, oy), (ox, oy - 4), (ox + 4, oy), (ox, oy + 4)], fill=pin, op=0.8)
    # side ornaments: a ruled line ending in a diamond, either side of the medallion
    cy = (y0 + y1) / 2
    for sx in (-1, 1):
        a, b = 210 + sx * 60, 210 + sx * 160
        svg.line((a, cy - 3), (b, cy - 3), pin, 1.4, op=0.6)
        svg.line((a, cy + 3), (b, cy + 3), pin, 1.4, op=0.6)
        m = 210 + sx * 120
        svg.poly([(m - 9, cy), (m, cy - 8), (m + 9, cy), (m, cy + 8)], fill=shade(en, 0.8), stroke=pin, sw=1.6)
        svg.circle(m, cy, 2, fill=pin)
        e = b + sx * 8
        svg.circle(e, cy, 3, fill=pin, op=0.75)
    # rivets in the cut corners
    for cx, cy_, sx, sy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x1, y1, -1, -1), (x0, y1, 1, -1)):
        rx, ry = cx + sx * 17, cy_ + sy * 17
        svg.circle(rx, ry, 3.6, fill=svg.rad(rx - 1, ry - 1, 4, [(0, shade(BRASS_L, k)), (1, shade(brass, 0.6))]), stroke=OUT, sw=1.2)
    # the medallion and its play triangle, lit as if by a candle behind the glass
    mx, my = 210, cy
    svg.circle(mx, my + 3, 48, fill="#000000", op=0.35)
    svg.circle(mx, my, 47, fill=svg.lin(mx - 40, my - 40, mx + 40, my + 40, [(0, shade(BRASS_L, k)), (0.5, brass), (1, shade(brass, 0.5))]), stroke=OUT, sw=3)
    svg.circle(mx, my, 42, stroke=shade(BRASS_L, k), sw=1.2, op=0.5)
    svg.circle(mx, my, 37, fill=svg.rad(mx, my, 37, [(0, shade("#5a2a1a", k)), (1, shade("#2a0e0b", k))]), stroke=OUT, sw=2.5)
    glow = 0.22 if pressed else 0.45
    svg.circle(mx + 3, my, 36, fill=svg.rad(mx + 3, my, 36, [(0, WARM, glow), (1, WARM, 0)]))
    tri = [(mx - 10, my - 21), (mx - 10, my + 21), (mx + 23, my)]
    svg.poly(tri, fill=OUT, stroke=OUT, sw=9)
    cream = shade("#f2e4c2", 0.8 if pressed else 1.0)
    svg.poly(tri, fill=svg.lin(0, my - 21, 0, my + 21, [(0, cream), (1, shade(cream, 0.8))]), stroke=cream, sw=3)
    svg.line((mx - 7, my - 15), (mx + 13, my - 3), "#ffffff", 1.5, op=0.5 * k)
    # wear: tarnish along the bottom, scratches, a chip in the enamel
    svg.poly(notched(x0, y0, x1, y1, 18), fill=svg.lin(0, y1 - 30, 0, y1, [(0, "#1d2a1c", 0), (1, "#1d2a1c", 0.28)]))
    rng = random.Random(8)
    for _ in range(6):
        x = rng.uniform(30, 390); y = rng.choice((y0 + rng.uniform(3, 9), y1 - rng.uniform(3, 9)))
        svg.line((x, y), (x + rng.uniform(6, 18), y + rng.uniform(-1.5, 1.5)), shade(BRASS_L, k), 1, op=0.3)
    svg.path(blob_path(338, cy + 28, 7, 3, rng, 7, 0.4), fill="#000000", op=0.16)
    svg.path(blob_path(96, cy - 30, 5, 2, rng, 7, 0.4), fill=shade(BONE, k), op=0.12)
    if not pressed:
        svg.path(f"M{x0 + 26},{y0 + 16} L{x1 - 26},{y0 + 16} L{x1 - 40},{y0 + 30} L{x0 + 40},{y0 + 30} Z", fill="#ffffff", op=0.05)
    return svg

# ------------------------------------------------------------------ round button
def button_round():
    svg = SVG(150, 150)
    c = 75
    svg.circle(c, c + 3, 71, fill="#000000", op=0.4)
    svg.circle(c, c, 69, fill=svg.lin(20, 20, 130, 130, [(0, shade(BRASS_L, 0.9)), (0.45, BRASS), (1, BRASS_D)]), stroke=OUT, sw=3)
    svg.circle(c, c, 65, stroke=BRASS_L, sw=1.2, op=0.45)
    rng = random.Random(4)
    for _ in range(6):
        a0 = rng.uniform(0, math.tau)
        svg.pline(arc_pts(c, c, 64, a0, a0 + rng.uniform(0.1, 0.35), 4), "#1d2a1c", 3, op=0.22)
    svg.circle(c, c, 59, fill=svg.rad(c, c - 12, 66, [(0, "#2e2520"), (0.7, "#17120f"), (1, "#0c0908")]), stroke=OUT, sw=2.5)
    svg.path("M27,70 A48,48 0 0 1 110,38", stroke=BONE, sw=2, sop=0.12)
    svg.path("M40,118 A52,52 0 0 0 126,96", stroke="#000000", sw=3, sop=0.3)
    return svg

# ------------------------------------------------------------------ icons
def icon_svg():
    return SVG(150, 150)

def icon_hand():
    svg = icon_svg()
    g = Glyph(svg)
    skin = svg.lin(40, 40, 110, 120, [(0, "#eadcc0"), (1, "#b9a582")])
    T = lambda p: rot((p[0] + 75, p[1] + 80), -18, (75, 80))
    # sleeve cuff, then the palm and thumb, then the spread fingers
    g.poly([T(p) for p in ((-19, 30), (19, 30), (21, 52), (-21, 52))], svg.lin(0, 100, 0, 135, [(0, "#6b5a3a"), (1, "#3f3322")]))
    g.path(poly_d([T(p) for p in ((-21, -6), (21, -8), (22, 14), (16, 30), (-14, 32), (-22, 16))]), skin)
    g.stroke([T((-17, 12)), T((-34, -6)), T((-38, -12))], 11, "#e0d1b4")
    g.emit()
    for (bx, by), (tx, ty), w in (((16, 0), (24, -28), 9.5), ((6, -2), (9, -40), 10), ((-5, -2), (-5, -44), 10.5), ((-16, 0), (-20, -37), 10)):
        f = Glyph(svg)
        f.stroke([T((bx, by)), T((tx, ty))], w, "#e8dac0")
        f.emit(2.6)
    # the palm again over the finger roots, so the fingers grow out of it
    svg.path(poly_d([T(p) for p in ((-20, -5), (20, -7), (21, 14), (15, 29), (-13, 31), (-21, 16))]), fill=skin)
    svg.pline([T((-12, 6)), T((-2, 14)), T((10, 12))], "#8a7658", 2, op=0.8)
    svg.line(T((-19, 36)), T((19, 36)), "#2a2116", 2, op=0.8)
    # a hint of motion: the hand is reaching
    for i, r in enumerate((46, 54)):
        svg.pline(arc_pts(75, 80, r, math.radians(-150), math.radians(-115), 6), BONE, 2.2, op=0.45 - i * 0.15)
    return svg

def icon_hide():
    svg = icon_svg()
    wood = svg.lin(44, 0, 106, 0, [(0, "#d8c8a6"), (1, "#ad9a78")])
    g = Glyph(svg)
    x0, x1, y0, y1 = 47, 103, 34, 118
    g.poly([(x0 - 5, y0 - 8), (x1 + 5, y0 - 8), (x1 + 5, y0), (x0 - 5, y0)], BONE)       # cornice
    g.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], wood)
    g.poly([(x0 + 2, y1), (x0 + 9, y1), (x0 + 8, y1 + 6), (x0 + 3, y1 + 6)], BONE_D)      # feet
    g.poly([(x1 - 9, y1), (x1 - 2, y1), (x1 - 3, y1 + 6), (x1 - 8, y1 + 6)], BONE_D)
    g.emit()
    # doors left ajar: a dark slit, and something looking out of it
    mx = 75
    svg.poly([(mx - 6, y0 + 5), (mx + 6, y0 + 5), (mx + 6, y1 - 5), (mx - 6, y1 - 5)], fill="#0a0706", stroke=OUT, sw=2)
    svg.rect(mx - 6, y0 + 5, 12, y1 - y0 - 10, fill=svg.lin(0, y0, 0, y1, [(0, "#000000", 0.6), (1, "#2a1c14", 0.4)]))
    for ex in (mx - 2.8, mx + 2.8):
        svg.ellipse(ex, 64, 2, 1.6, fill="#f0d890")
    svg.ellipse(mx, 64, 8, 5, fill=svg.rad(mx, 64, 8, [(0, WARM, 0.35), (1, WARM, 0)]))
    for sx in (-1, 1):
        ex = mx + sx * 6
        far = mx + sx * 25
        svg.poly([(ex, y0 + 5), (far, y0 + 5), (far, y1 - 5), (ex, y1 - 5)], stroke=OUT, sw=2)
        # louvres
        for i in range(6):
            yy = y0 + 14 + i * 7
            svg.line((mx + sx * 9, yy), (mx + sx * 22, yy + 2), "#6a5a42", 2)
        # knob
        svg.circle(ex + sx * 4, 86, 2.3, fill=BRASS, stroke=OUT, sw=1.2)
    svg.line((x0 + 2, y0 + 2), (x1 - 2, y0 + 2), "#ffffff", 1.2, op=0.25)
    return svg

def icon_ad():
    svg = icon_svg()
    g = Glyph(svg)
    cx, cy, R = 66, 66, 36
    # the reel, with the film running off it
    tail = [(cx - 4, cy + R - 1), (52, 108), (36, 110)]
    g.stroke(tail, 12, "#3e342a")
    holes = "".join(circle_d(cx + math.cos(a) * 20, cy + math.sin(a) * 20, 8) for a in [i * math.tau / 5 - math.pi / 2 for i in range(5)])
    g.path(circle_d(cx, cy, R) + holes + circle_d(cx, cy, 4), svg.lin(30, 30, 102, 102, [(0, "#e4d8bc"), (1, "#a8977a")]), evenodd=True)
    g.circle(99, 100, 21, svg.lin(80, 80, 120, 120, [(0, "#eab066"), (1, "#b06a24")]))
    g.emit()
    for x, y in ((56, 107.2), (48, 109.2), (40, 110)):
        svg.circle(x, y - 3, 1.3, fill="#d8c8a6", op=0.8)
        svg.circle(x, y + 3, 1.3, fill="#d8c8a6", op=0.8)
    svg.circle(cx, cy, R - 4, stroke="#8a785c", sw=1.5, op=0.6)
    svg.circle(cx, cy, 7.5, stroke="#8a785c", sw=2)
    # play mark on the badge
    tri = [(93, 89), (93, 111), (111, 100)]
    svg.poly(tri, fill="#fff3dc", stroke="#fff3dc", sw=3)
    svg.path("M85,86 A18,18 0 0 1 110,84", stroke="#ffffff", sw=1.5, sop=0.45)
    return svg

def icon_settings():
    svg = icon_svg()
    g = Glyph(svg)
    c, n, Ro, Ri = 75, 8, 45, 34
    p = []
    for i in range(n):
        a = i * math.tau / n
        w0, w1 = math.pi / n * 0.62, math.pi / n * 0.42
        p += [(c + math.cos(a - w0) * Ri, c + math.sin(a - w0) * Ri), (c + math.cos(a - w1) * Ro, c + math.sin(a - w1) * Ro),
              (c + math.cos(a + w1) * Ro, c + math.sin(a + w1) * Ro), (c + math.cos(a + w0) * Ri, c + math.sin(a + w0) * Ri)]
        p += arc_pts(c, c, Ri, a + w0, a + math.tau / n - w0, 3)[1:-1]
    g.path(poly_d(p) + circle_d(c, c, 13), svg.lin(35, 35, 115, 115, [(0, "#dcd8cc"), (0.5, STEEL), (1, STEEL_D)]), evenodd=True)
    g.emit()
    svg.circle(c, c, 25, stroke="#6a6e6c", sw=2, op=0.7)
    svg.circle(c, c, 16.5, stroke="#f4f0e6", sw=1.2, op=0.4)
    svg.path(f"M{c - 30},{c - 12} A32,32 0 0 1 {c + 10},{c - 31}", stroke="#ffffff", sw=1.8, sop=0.35)
    return svg

def icon_key():
    svg = icon_svg()
    g = Glyph(svg)
    T = lambda x, y: rot((x + 75, y + 75), -40, (75, 75))
    gold = svg.lin(30, 30, 120, 120, [(0, "#e8cc88"), (0.5, "#b8933e"), (1, "#7a5e26")])
    # ring bow with a hole through it, collar, long shaft, the bit at the end
    bx = -30
    g.path(circle_d(*T(bx, 0), 16) + circle_d(*T(bx - 1, 0), 8), gold, evenodd=True)
    g.circle(*T(bx - 19, 0), 4.5, gold)
    g.stroke([T(-15, 0), T(44, 0)], 8, gold)
    g.poly([T(-14, -8), T(-8, -8), T(-8, 8), T(-14, 8)], gold)
    g.poly([T(26, 2), T(45, 2), T(45, 19), T(40, 19), T(40, 12), T(34, 12), T(34, 19), T(26, 19)], gold)
    g.emit()
    svg.circle(*T(bx - 1, 0), 11.5, stroke="#6a4e1e", sw=1.5, op=0.8)
    svg.path(f"M{fmt(T(bx - 12, -5)[0])},{fmt(T(bx - 12, -5)[1])} A13,13 0 0 1 {fmt(T(bx + 4, -13)[0])},{fmt(T(bx + 4, -13)[1])}", stroke="#fff0c8", sw=1.5, sop=0.55)
    svg.line(T(-6, -2.2), T(42, -2.2), "#fff0c8", 1.5, op=0.55)
    svg.line(T(-11, -6), T(-11, 6), "#6a4e1e", 1.2)
    return svg

def icon_lockpick():
    svg = icon_svg()
    g = Glyph(svg)
    steel = svg.lin(30, 30, 120, 120, [(0, "#e0e2de"), (1, "#8a8f8c")])
    # the tension wrench, lying under the pick
    g.stroke([(104, 112), (44, 52), (44, 40)], 6.5, steel)
    # the pick: a wrapped handle, then the thin shaft and its hooked tip
    g.stroke([(44, 114), (76, 82)], 15, svg.lin(40, 110, 80, 80, [(0, "#6a3c24"), (1, "#3e2414")]))
    g.stroke([(74, 84), (110, 48), (113, 36)], 5, steel)
    g.emit()
    for i in range(4):
        t = 0.18 + i * 0.2
        x, y = 44 + 32 * t, 114 - 32 * t
        svg.line((x - 5, y - 5), (x + 5, y + 5), "#2a180c", 1.6, op=0.8)
    svg.line((76, 82), (107, 51), "#ffffff", 1.2, op=0.5)
    svg.line((98, 106), (50, 58), "#ffffff", 1.2, op=0.45)
    return svg

def icon_vitamin():
    svg = icon_svg()
    g = Glyph(svg)
    amber = svg.lin(46, 0, 94, 0, [(0, "#8a4414"), (0.35, "#d08a3a"), (1, "#6a300c")])
    x0, x1 = 48, 92
    g.path(f"M{x0},58 Q{x0},50 {x0 + 8},50 L{x1 - 8},50 Q{x1},50 {x1},58 L{x1},112 Q{x1},118 {x1 - 6},118 L{x0 + 6},118 Q{x0},118 {x0},112 Z", amber)
    g.poly([(x0 + 5, 42), (x1 - 5, 42), (x1 - 5, 51), (x0 + 5, 51)], "#b7a98c")              # neck
    g.path(f"M{x0 + 1},30 Q{x0 + 1},25 {x0 + 6},25 L{x1 - 6},25 Q{x1 - 1},25 {x1 - 1},30 L{x1 - 1},44 L{x0 + 1},44 Z",
           svg.lin(0, 25, 0, 44, [(0, "#f2ecde"), (1, "#bdb4a0")]))                        # cap
    # a capsule that has rolled out
    ca, cb = (98, 112), (114, 102)
    g.stroke([ca, cb], 11, "#b83a2a")
    g.emit()
    svg.line(((ca[0] + cb[0]) / 2, (ca[1] + cb[1]) / 2), cb, "#eee4cc", 11)
    svg.line((ca[0] + 1, ca[1] - 4), (cb[0] - 3, cb[1] - 3), "#ffffff", 1.6, op=0.5)
    svg.line(((ca[0] + cb[0]) / 2 - 1, (ca[1] + cb[1]) / 2 - 2), ((ca[0] + cb[0]) / 2 + 2, (ca[1] + cb[1]) / 2 + 3), OUT, 1.2, op=0.7)
    for x in range(x0 + 8, x1 - 4, 6):
        svg.line((x, 28), (x, 41), "#8a8070", 1.3, op=0.8)
    # paper label with a red cross
    svg.rect(x0, 68, x1 - x0, 34, fill=svg.lin(0, 68, 0, 102, [(0, "#efe6d0"), (1, "#c8bc9e")]), stroke=OUT, sw=2)
    svg.poly([(67, 75), (73, 75), (73, 82), (80, 82), (80, 88), (73, 88), (73, 95), (67, 95), (67, 88), (60, 88), (60, 82), (67, 82)], fill="#b83a2a")
    svg.line((x0 + 7, 56), (x0 + 7, 64), "#ffe0b0", 3, op=0.45)
    svg.line((x0 + 7, 106), (x0 + 7, 112), "#ffe0b0", 3, op=0.35)
    return svg

def icon_flashlight():
    svg = icon_svg()
    ang = -35
    T = lambda x, y: rot((x + 75, y + 75), ang, (75, 75))
    # the beam, faint, from the lens out of the corner
    svg.poly([T(22, -13), T(50, -26), T(50, 26), T(22, 13)], fill=svg.lin(*T(22, 0), *T(52, 0), [(0, "#f4d08a", 0.5), (1, "#f4d08a", 0)]))
    g = Glyph(svg)
    metal = svg.lin(*T(0, -10), *T(0, 10), [(0, "#dcdcd6"), (0.45, "#a4a8a4"), (1, "#5e6260")])
    g.poly([T(-44, -10), T(-2, -10), T(-2, 10), T(-44, 10)], metal)                     # barrel
    g.poly([T(-2, -10), T(12, -17), T(20, -17), T(20, 17), T(12, 17), T(-2, 10)], metal)  # head
    g.poly([T(20, -17), T(24, -17), T(24, 17), T(20, 17)], svg.lin(*T(0, -17), *T(0, 17), [(0, "#f0dc9c"), (1, "#b8953e")]))  # bezel
    g.emit()
    svg.poly([T(24.5, -14), T(27, -13), T(27, 13), T(24.5, 14)], fill="#fff4d0")
    for x in (-36, -28, -20):
        svg.line(T(x, -9), T(x, 9), "#5a5e5c", 1.6, op=0.8)                               # grip rings
    svg.poly([T(-12, -14), T(-5, -14), T(-5, -10), T(-12, -10)], fill="#3a2e24", stroke=OUT, sw=1.5)   # switch
    svg.line(T(-42, -5), T(-4, -5), "#ffffff", 1.5, op=0.45)
    svg.poly([T(-44, -10), T(-40, -10), T(-40, 10), T(-44, 10)], fill="#3a3c3a")            # end cap
    return svg

def icon_coin():
    svg = icon_svg()
    c, R = 75, 40
    g = Glyph(svg)
    # the edge shows below: the coin leans back a little
    g.path(poly_d([(c + math.cos(a) * R, c + 6 + math.sin(a) * R * 0.92) for a in [i * math.tau / 48 for i in range(48)]]), "#6a5020")
    g.path(poly_d([(c + math.cos(a) * R, c + math.sin(a) * R * 0.92) for a in [i * math.tau / 48 for i in range(48)]]),
           svg.lin(40, 35, 110, 110, [(0, "#f0d890"), (0.5, "#c09a44"), (1, "#8a6a28")]))
    g.emit()
    for i in range(1, 16):
        a = math.pi * i / 16
        x = c + math.cos(a) * R
        y = c + math.sin(a) * R * 0.92
        svg.line((x, y + 1.2), (x, y + 5), "#3a2a10", 1, op=0.55)
    svg.ellipse(c, c, R - 7, (R - 7) * 0.92, stroke="#7a5a1e", sw=2)
    svg.ellipse(c, c, R - 10, (R - 10) * 0.92, stroke="#f8e6b0", sw=1, op=0.4)
    # a worn star, with a bead of dots round it
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 17 if i % 2 == 0 else 7
        star.append((c + math.cos(a) * r, c + 1 + math.sin(a) * r * 0.92))
    svg.poly([(x + 1, y + 1.5) for x, y in star], fill="#5a4216", op=0.55)
    svg.poly(star, fill=svg.lin(60, 58, 90, 92, [(0, "#f8e4a4"), (1, "#b08a3a")]), stroke="#7a5a1e", sw=1.2)
    for i in range(16):
        a = i * math.tau / 16
        svg.circle(c + math.cos(a) * 26.5, c + math.sin(a) * 26.5 * 0.92, 1.3, fill="#7a5a1e", op=0.8)
    svg.path(f"M{c - 30},{c - 14} A34,31 0 0 1 {c + 6},{c - 33}", stroke="#fffbe8", sw=2.2, sop=0.5)
    rng = random.Random(6)
    svg.path(blob_path(c + 16, c + 16, 7, 4, rng, 7, 0.4), fill="#2a3a20", op=0.3)   # verdigris
    return svg

def icon_heart():
    svg = icon_svg()
    svg.open_g("translate(75 76) scale(0.86) translate(-75 -75)")
    g = Glyph(svg)
    d = ("M75,120 C56,104 28,86 28,60 C28,42 41,30 55,30 C65,30 72,36 75,44 "
         "C78,36 85,30 95,30 C109,30 122,42 122,60 C122,86 94,104 75,120 Z")
    g.path(d, svg.lin(40, 30, 110, 120, [(0, "#d0483a"), (0.5, "#9a2a22"), (1, "#5a1410")]))
    g.emit()
    svg.path("M40,58 C40,46 47,40 55,40 C60,40 63,42 65,45 C56,44 48,50 46,62 Z", fill="#ffd8c8", op=0.55)
    svg.path("M75,112 C90,100 110,86 114,66", stroke="#3a0a08", sw=3, sop=0.35)
    svg.close_g()
    return svg

# ------------------------------------------------------------------ panel
F = 20    # width of the wooden frame; the backing starts just inside it

def panel():
    W, H = 600, 400
    svg = SVG(W, H)
    wood = "#3b2b1f"
    svg.rect(2, 2, W - 4, H - 4, fill=svg.lin(0, 0, 0, H, [(0, shade(wood, 1.2)), (0.5, wood), (1, shade(wood, 0.6))]), stroke=OUT, sw=3, rx=10)
    # grain along the rails and stiles
    rng = random.Random(2)
    for i in range(6):
        t = 6 + i * 2.4
        svg.line((F, t), (W - F, t + rng.uniform(-1, 1)), shade(wood, 0.7), 1, op=0.5)
        svg.line((F, H - t), (W - F, H - t + rng.uniform(-1, 1)), shade(wood, 0.7), 1, op=0.5)
        svg.line((t, F), (t + rng.uniform(-1, 1), H - F), shade(wood, 0.7), 1, op=0.5)
        svg.line((W - t, F), (W - t + rng.uniform(-1, 1), H - F), shade(wood, 0.7), 1, op=0.5)
    svg.line((12, 4.5), (W - 12, 4.5), shade(wood, 1.8), 1.5, op=0.35)
    # rubbed pale where hands have held it
    for x, y, w in ((180, 5, 60), (420, H - 8, 40)):
        svg.line((x, y), (x + w, y), shade(wood, 1.7), 2, op=0.22)
    svg.rect(F - 4, F - 4, W - 2 * F + 8, H - 2 * F + 8, stroke=BRASS, sw=2.5, rx=6, op=0.85)
    svg.rect(F, F, W - 2 * F, H - 2 * F, fill=svg.rad(W / 2, H * 0.42, W * 0.62, [(0, "#1d1814"), (0.7, "#130f0c"), (1, "#0a0807")]), stroke=OUT, sw=2, rx=4)
    svg.rect(F, F, W - 2 * F, 24, fill=svg.lin(0, F, 0, F + 24, [(0, "#000000", 0.45), (1, "#000000", 0)]))
    svg.rect(F + 10, F + 10, W - 2 * F - 20, H - 2 * F - 20, stroke=BRASS, sw=1, rx=3, op=0.22)
    # old damp marks on the backing, kept faint so text stays readable
    for cx, cy, r in ((100, 320, 40), (500, 80, 30)):
        svg.path(blob_path(cx, cy, r, r * 0.6, rng, 9, 0.35), fill="#2a2418", op=0.22)
    # brass corner brackets, one drawing mirrored to each corner
    for tr in ("", f"translate({W} 0) scale(-1 1)", f"translate(0 {H}) scale(1 -1)", f"translate({W} {H}) scale(-1 -1)"):
        if tr: svg.open_g(tr)
        corner_bracket(svg)
        if tr: svg.close_g()
    return svg

def corner_bracket(svg):
    br = svg.lin(0, 0, 70, 70, [(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)])
    t = F + 2
    p = [(3, 3), (66, 3), (76, (3 + t) / 2), (66, t), (t + 10, t), (t, t + 10), (t, 66), ((3 + t) / 2, 76), (3, 66)]
    svg.poly([(x + 1.5, y + 2.5) for x, y in p], fill="#000000", op=0.45)
    svg.poly(p, fill=br, stroke=OUT, sw=2)
    svg.pline([(8, 60), (8, 8), (60, 8)], "#fff0c0", 1.2, op=0.4)
    svg.pline([(t - 4, 62), (t - 4, t + 8), (t + 8, t - 4), (62, t - 4)], BRASS_D, 1.2, op=0.7)
    # a curl of gilt inside the corner of the backing
    k = t + 8
    svg.path(f"M{k},{k} C{k + 10},{k - 8} {k + 22},{k - 4} {k + 20},{k + 4} C{k + 18},{k + 10} {k + 10},{k + 8} {k + 12},{k + 3}", stroke=BRASS, sw=1.8, op=0.6)
    svg.path(f"M{k},{k} C{k - 8},{k + 10} {k - 4},{k + 22} {k + 4},{k + 20} C{k + 10},{k + 18} {k + 8},{k + 10} {k + 3},{k + 12}", stroke=BRASS, sw=1.8, op=0.6)
    svg.circle(k, k, 2.4, fill=BRASS, op=0.8)
    for x, y in ((12.5, 12.5), (54, 12.5), (12.5, 54)):
        svg.circle(x, y, 3.2, fill=svg.rad(x - 1, y - 1, 3.5, [(0, "#fff0c0"), (1, BRASS_D)]), stroke=OUT, sw=1)

# ------------------------------------------------------------------ menus and HUD
def button_wide(W=360, H=120):
    """A plain enamel plate for the menu buttons; the label is drawn over it."""
    svg = SVG(W, H)
    x0, y0, x1, y1 = 5, 4, W - 5, H - 8
    svg.poly([(x, y + 5) for x, y in notched(x0, y0, x1, y1, 16)], fill="#000000", op=0.5)
    svg.poly(notched(x0, y0, x1, y1, 16), fill=svg.lin(0, y0, 0, y1, [(0, shade(BRASS, 1.3)), (0.45, BRASS), (1, shade(BRASS, 0.55))]), stroke=OUT, sw=3)
    svg.poly(notched(x0, y0, x1, y1, 16, 10), fill=svg.lin(0, y0 + 10, 0, y1 - 10, [(0, shade(ENAMEL, 1.25)), (0.5, ENAMEL), (1, shade(ENAMEL, 0.55))]), stroke=OUT, sw=2)
    svg.poly(notched(x0, y0, x1, y1, 16, 16), stroke=shade(BRASS_L, 0.85), sw=1.4, op=0.6)
    rng = random.Random(W + H)
    for _ in range(5):
        x = rng.uniform(24, W - 40); y = rng.choice((y0 + rng.uniform(2, 7), y1 - rng.uniform(2, 7)))
        svg.line((x, y), (x + rng.uniform(6, 16), y + rng.uniform(-1, 1)), BRASS_L, 1, op=0.3)
    svg.path(blob_path(W * 0.8, y1 - 18, 6, 3, rng, 7, 0.4), fill="#000000", op=0.18)
    return svg

def icon_close():
    svg = icon_svg()
    g = Glyph(svg)
    for a in (45, -45):
        p = [rot(q, a, (75, 75)) for q in ((40, 66), (110, 66), (110, 84), (40, 84))]
        g.poly(p, svg.lin(40, 40, 110, 110, [(0, "#e8dcc0"), (1, BONE_D)]))
    g.emit()
    return svg

def icon_home():
    svg = icon_svg()
    g = Glyph(svg)
    g.poly([(75, 30), (120, 70), (108, 70), (108, 118), (42, 118), (42, 70), (30, 70)],
           svg.lin(40, 30, 110, 118, [(0, "#e8dcc0"), (1, BONE_D)]))
    g.emit()
    svg.rect(66, 90, 18, 28, fill="#2a1c14", stroke=OUT, sw=2)
    svg.circle(80, 104, 1.6, fill=BRASS_L)
    return svg

def icon_replay():
    svg = icon_svg()
    g = Glyph(svg)
    p = arc_pts(75, 78, 36, math.radians(-60), math.radians(250), 18)
    g.stroke(p, 14, "#e8dcc0")
    tip = p[0]
    g.poly([(tip[0] - 14, tip[1] - 14), (tip[0] + 16, tip[1] - 2), (tip[0] - 2, tip[1] + 16)], "#e8dcc0")
    g.emit()
    return svg

def icon_lungs():
    svg = icon_svg()
    g = Glyph(svg)
    pink = svg.lin(30, 40, 120, 120, [(0, "#d88a7a"), (0.5, "#a8564a"), (1, "#5e2620")])
    g.path("M68,40 C50,40 30,70 30,100 C30,118 44,122 56,116 C66,110 68,96 68,80 Z", pink)
    g.path("M82,40 C100,40 120,70 120,100 C120,118 106,122 94,116 C84,110 82,96 82,80 Z", pink)
    g.stroke([(75, 22), (75, 62)], 8, BONE)
    g.stroke([(75, 60), (66, 72)], 6, BONE)
    g.stroke([(75, 60), (84, 72)], 6, BONE)
    g.emit()
    svg.path("M40,92 C42,76 50,62 60,54", stroke="#ffd8c8", sw=2, sop=0.4)
    return svg

def bar_frame(W=440, H=44):
    svg = SVG(W, H)
    svg.rect(2, 2, W - 4, H - 4, fill="#0c0908", stroke=OUT, sw=3, rx=8)
    svg.rect(5, 5, W - 10, H - 10, stroke=BRASS, sw=2, rx=6, op=0.85)
    svg.line((14, 6.5), (W - 14, 6.5), BRASS_L, 1.2, op=0.35)
    return svg

def bar_fill(W=420, H=28):
    """White, tinted by the bar's colour."""
    svg = SVG(W, H)
    svg.rect(0, 0, W, H, fill=svg.lin(0, 0, 0, H, [(0, "#ffffff"), (0.5, "#e6e6e6"), (1, "#9a9a9a")]), rx=5)
    svg.rect(4, 3, W - 8, 4, fill="#ffffff", op=0.35, rx=2)
    return svg

def switch(on):
    """The lamp beside a setting: lit warm when on, a dead bulb when off."""
    svg = SVG(90, 90)
    c = 45
    svg.circle(c, c + 2, 40, fill="#000000", op=0.45)
    svg.circle(c, c, 38, fill=svg.lin(10, 10, 80, 80, [(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)]), stroke=OUT, sw=3)
    if on:
        svg.circle(c, c, 28, fill=svg.rad(c - 6, c - 8, 30, [(0, "#fff2c0"), (0.5, WARM), (1, "#7a3a10")]), stroke=OUT, sw=2)
        svg.circle(c - 8, c - 10, 7, fill="#ffffff", op=0.55)
    else:
        svg.circle(c, c, 28, fill=svg.rad(c - 6, c - 8, 30, [(0, "#3a3230"), (1, "#141010")]), stroke=OUT, sw=2)
        svg.circle(c - 8, c - 10, 5, fill="#ffffff", op=0.12)
    return svg

def blood_splat():
    svg = SVG(600, 300)
    rng = random.Random(13)
    svg.path(blob_path(300, 150, 240, 95, rng, 15, 0.45), fill="#5a0608", op=0.85)
    svg.path(blob_path(300, 150, 170, 62, rng, 13, 0.4), fill="#7c0a0c", op=0.9)
    for _ in range(14):
        x, y = rng.uniform(40, 560), rng.uniform(30, 270)
        svg.circle(x, y, rng.uniform(4, 14), fill="#6a0708", op=0.8)
    return svg

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites/ui"
    files = {
        "joystick_base": joystick_base, "joystick_knob": joystick_knob,
        "play_button": play_button, "play_button_pressed": lambda: play_button(True),
        "button_round": button_round,
        "icon_hand": icon_hand, "icon_hide": icon_hide, "icon_ad": icon_ad, "icon_settings": icon_settings,
        "icon_key": icon_key, "icon_lockpick": icon_lockpick, "icon_vitamin": icon_vitamin,
        "icon_flashlight": icon_flashlight, "icon_coin": icon_coin, "icon_heart": icon_heart,
        "panel": panel,
        "button_wide": button_wide, "icon_close": icon_close, "icon_home": icon_home, "icon_replay": icon_replay,
        "icon_lungs": icon_lungs, "bar_frame": bar_frame, "bar_fill": bar_fill,
        "switch_on": lambda: switch(True), "switch_off": lambda: switch(False), "blood_splat": blood_splat,
    }
    for name, draw in files.items():
        draw().save(f"{out}/{name}.svg")
