"""The hiding wardrobe: an old two-door wardrobe against the back wall, shut,
ajar and flung wide, the eyes of whoever hides in it, and the jack-in-the-box
that sometimes waits inside instead.

The wardrobe is drawn face on, like everything hung on the back wall, in
world units with the origin at the bottom centre of its front feet (the
pivot). All three states share one canvas so they swap in place.
"""
import math, sys, json
from lib import *
from furniture import WorldCanvas, rounded

OUT = "#120d0a"
WOOD = "#46301f"                 # old walnut, darker than the wainscot so it stands off the wall
WOOD_D = shade(WOOD, 0.6)
BRASS = "#7e6538"
DARK = "#060404"                 # the inside: the room light barely reaches

# the carcass (local units, y up, origin at the pivot)
HW = 0.8                         # half width of the carcass
FOOT_H, PLINTH_H = 0.13, 0.32    # top of the feet, top of the plinth
BODY_TOP = 2.98                  # under the cornice
TOP = 3.3                        # crest of the pediment
CORNICE_HW = 0.86
DOOR_X0, DOOR_Y0, DOOR_Y1 = 0.71, 0.42, 2.9   # door opening: half width, bottom, top
GAP = 0.07                       # the doors never quite meet: half the dark gap between them
DOOR_T = 0.045                   # door thickness
PERSP = 0.07                     # how much an edge swung towards the viewer grows

EYE_Y = 2.33                     # eye height of someone standing inside
EYES_W, EYES_H = 40, 26          # eye overlay canvas (px)

BOX = (-1.16, 1.16, -0.08, 3.36)  # shared canvas of the three states

def quad(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]

# ------------------------------------------------------------------ carcass
def draw_shadows(c):
    # cast on the wall behind (the house light falls from the upper left) and pooled on the floor
    for k, op in ((0.12, 0.1), (0.07, 0.14), (0.03, 0.2)):
        c.poly([(-HW + 0.1, 0.05), (HW + 0.05 + k, 0.05), (CORNICE_HW + 0.06 + k, TOP - 0.16 + k * 0.5),
                (-CORNICE_HW + 0.12, TOP - 0.16 + k * 0.5)], fill="#000000", op=op)
    c.ellipse((0.02, 0.0), 95, 7, fill=c.rad((0.02, 0.0), 95, [(0, "#000000", 0.55), (0.7, "#000000", 0.3), (1, "#000000", 0)]))

def draw_carcass(c):
    # feet: squat bracket feet at the corners
    for s in (-1, 1):
        f = [(s * (HW - 0.02), 0.0), (s * (HW - 0.02), FOOT_H + 0.02), (s * (HW - 0.26), FOOT_H + 0.02),
             (s * (HW - 0.26), FOOT_H - 0.02), (s * (HW - 0.12), FOOT_H - 0.05), (s * (HW - 0.09), 0.0)]
        c.poly(f, fill=c.lin((0, FOOT_H), (0, 0), [(0, shade(WOOD, 0.9)), (1, shade(WOOD, 0.5))]), stroke=OUT, sw=2)
    # sides of the carcass show as thin stiles; the whole front is one panel behind the doors
    body = quad(-HW, PLINTH_H - 0.02, HW, BODY_TOP)
    c.poly(body, fill=c.lin((-HW, 0), (HW, 0), [(0, shade(WOOD, 1.12)), (0.5, WOOD), (1, shade(WOOD, 0.75))]), stroke=OUT, sw=3)
    # plinth with a moulded top edge
    pl = quad(-HW - 0.03, FOOT_H, HW + 0.03, PLINTH_H)
    c.poly(pl, fill=c.lin((0, PLINTH_H), (0, FOOT_H), [(0, shade(WOOD, 1.05)), (1, shade(WOOD, 0.6))]), stroke=OUT, sw=2.5)
    c.poly(quad(-HW - 0.05, PLINTH_H - 0.04, HW + 0.05, PLINTH_H + 0.02), fill=shade(WOOD, 1.2), stroke=OUT, sw=2)
    c.line((-HW - 0.03, PLINTH_H - 0.035), (HW + 0.03, PLINTH_H - 0.035), shade(WOOD, 1.6), 1, op=0.4)
    # a bead down each front stile
    for s in (-1, 1):
        c.line((s * (HW - 0.035), PLINTH_H + 0.05), (s * (HW - 0.035), BODY_TOP - 0.04), shade(WOOD, 0.55), 1.3, op=0.8)
    # worn patches and scuffs low down where feet kicked it
    c.poly(quad(-HW - 0.02, FOOT_H + 0.02, HW + 0.02, FOOT_H + 0.09), fill="#000000", op=0.18)

def draw_cornice(c):
    # stepped cornice and a shallow broken pediment
    steps = ((BODY_TOP, BODY_TOP + 0.06, HW + 0.02, 0.9), (BODY_TOP + 0.06, BODY_TOP + 0.1, HW + 0.05, 1.25),
             (BODY_TOP + 0.1, BODY_TOP + 0.17, CORNICE_HW, 1.05))
    for y0, y1, hw, k in steps:
        c.poly(quad(-hw, y0, hw, y1), fill=c.lin((0, y1), (0, y0), [(0, shade(WOOD, k * 1.1)), (1, shade(WOOD, k * 0.7))]), stroke=OUT, sw=2)
    y0 = BODY_TOP + 0.17
    ped = [(-CORNICE_HW + 0.04, y0), (-0.3, y0 + 0.08), (-0.14, TOP - 0.01), (-0.06, TOP - 0.05), (-0.06, y0),
           (0.06, y0), (0.06, TOP - 0.05), (0.14, TOP - 0.01), (0.3, y0 + 0.08), (CORNICE_HW - 0.04, y0)]
    c.poly(ped, fill=c.lin((0, TOP), (0, y0), [(0, shade(WOOD, 1.15)), (1, shade(WOOD, 0.8))]), stroke=OUT, sw=2)
    # a turned finial in the break
    c.poly(rounded(-0.035, y0, 0.035, TOP - 0.02, 0.03, 0.005), fill=shade(WOOD, 1.05), stroke=OUT, sw=1.6)
    c.line((-CORNICE_HW + 0.02, BODY_TOP + 0.095), (CORNICE_HW - 0.02, BODY_TOP + 0.095), shade(WOOD, 1.7), 1, op=0.35)
    # a carved rosette under the pediment
    c.circle((0, BODY_TOP + 0.03), 5, fill=shade(WOOD, 1.2), stroke=OUT, sw=1.2)
    # dust along the top
    c.poly(quad(-CORNICE_HW, BODY_TOP + 0.15, CORNICE_HW, BODY_TOP + 0.17), fill="#8a806a", op=0.18)

def draw_interior(c):
    """The dark inside, seen between or past the doors."""
    x0, x1, y0, y1 = -DOOR_X0, DOOR_X0, DOOR_Y0, DOOR_Y1
    c.poly(quad(x0, y0, x1, y1), fill=c.lin((0, y1), (0, y0), [(0, "#0d0907"), (0.5, DARK), (1, "#0a0706")]))
    # back boards, barely there
    for k in range(1, 7):
        x = x0 + (x1 - x0) * k / 7
        c.line((x, y0 + 0.1), (x, y1 - 0.08), "#1a120d", 1.5, op=0.7)
    # the hat shelf, the rail and two empty hangers
    c.poly(quad(x0, 2.66, x1, 2.71), fill="#1f1610", stroke=OUT, sw=1.2)
    c.line((x0, 2.5), (x1, 2.5), "#2a241d", 3)
    c.line((x0, 2.51), (x1, 2.51), "#4a4236", 1, op=0.5)
    for hx, tilt in ((-0.32, 0.02), (0.18, -0.03)):
        hook = [(hx, 2.5), (hx + 0.03, 2.53), (hx + 0.05, 2.5), (hx + 0.02, 2.46), (hx + 0.02, 2.43)]
        c.pline(hook, "#3d382f", 1.5)
        c.pline([(hx - 0.2, 2.3 + tilt), (hx + 0.02, 2.43), (hx + 0.24, 2.3 - tilt), (hx - 0.2, 2.3 + tilt)], "#3d382f", 1.8, op=0.85)
    # the floor of the wardrobe and the corner shadows
    c.poly(quad(x0, y0, x1, y0 + 0.06), fill="#1a120d")
    for s in (-1, 1):
        c.poly([(s * x1, y0), (s * x1, y1), (s * (x1 - 0.16), y1 - 0.04), (s * (x1 - 0.16), y0 + 0.04)], fill="#000000", op=0.6)
    c.poly(quad(x0, y1 - 0.12, x1, y1), fill="#000000", op=0.5)

# ------------------------------------------------------------------ doors
def door_panels(c, m, face=True):
    """Panels of one door; m(u, v) maps u 0 (hinge) .. 1 (free edge), v 0 (bottom) .. 1 (top) to a point."""
    q = lambda u0, v0, u1, v1: [m(u0, v0), m(u1, v0), m(u1, v1), m(u0, v1)]
    if not face:
        # the back of a door: plain boards and two ledges
        for k in range(1, 5):
            c.line(m(k / 5, 0.02), m(k / 5, 0.98), shade(WOOD, 0.45), 1.2, op=0.8)
        for v in (0.12, 0.86):
            c.poly(q(0.05, v - 0.035, 0.95, v + 0.035), fill=shade(WOOD, 0.7), stroke=OUT, sw=1.2)
        return
    # tall upper panel with an arched head, short lower panel
    n = 10
    arch = [m(0.18 + 0.64 * i / n, 0.83 + 0.07 * math.sin(math.pi * i / n)) for i in range(n + 1)]
    up = [m(0.18, 0.38), m(0.82, 0.38)] + arch[::-1]
    c.poly(up, fill=shade(WOOD, 0.72), stroke=OUT, sw=1.6)
    inner = [m(0.24, 0.41), m(0.76, 0.41)] + [m(0.24 + 0.52 * (n - i) / n, 0.81 + 0.06 * math.sin(math.pi * (n - i) / n)) for i in range(n + 1)]
    c.poly(inner, fill=c.lin(m(0.2, 0.9), m(0.8, 0.4), [(0, shade(WOOD, 1.12)), (1, shade(WOOD, 0.85))]), stroke=shade(WOOD, 0.5), sw=1)
    c.pline([m(0.26, 0.43), m(0.26, 0.8)], shade(WOOD, 1.5), 1, op=0.35)
    lo = q(0.18, 0.07, 0.82, 0.3)
    c.poly(lo, fill=shade(WOOD, 0.72), stroke=OUT, sw=1.6)
    c.poly(q(0.24, 0.1, 0.76, 0.27), fill=c.lin(m(0.2, 0.3), m(0.8, 0.07), [(0, shade(WOOD, 1.1)), (1, shade(WOOD, 0.85))]), stroke=shade(WOOD, 0.5), sw=1)
    # grain streaks on the stiles
    for u, v0, v1 in ((0.08, 0.05, 0.6), (0.92, 0.3, 0.95), (0.5, 0.32, 0.36)):
        c.line(m(u, v0), m(u, v1), shade(WOOD, 0.78), 1, op=0.6)

def draw_door(c, side, ang):
    """One door hinged on its outer edge, swung 'ang' degrees out into the room (0 = shut)."""
    s = side                                      # -1 left door, +1 right door
    hx = s * DOOR_X0
    w = DOOR_X0 - GAP
    a = math.radians(ang)
    def m(u, v, t=0.0):
        # u along the door from the hinge, v up, t through its thickness (towards the inside)
        along = u * w
        out = along * math.sin(a) - t * math.cos(a)        # distance towards the viewer
        x = hx - s * (along * math.cos(a) + t * math.sin(a))
        y = DOOR_Y0 + (DOOR_Y1 - DOOR_Y0) * v
        g = 1 + PERSP * out                                 # nearer edges look taller
        yc = (DOOR_Y0 + DOOR_Y1) / 2
        return (x, yc + (y - yc) * g)
    face = ang < 90
    # the thickness shows on the free edge once it swings
    if ang > 2:
        edge = [m(1, 0), m(1, 1), m(1, 1, DOOR_T), m(1, 0, DOOR_T)]
        c.poly(edge, fill=shade(WOOD, 0.85 if face else 1.1), stroke=OUT, sw=1.5)
    leaf = [m(0, 0), m(1, 0), m(1, 1), m(0, 1)]
    k0, k1 = (1.1, 0.8) if s < 0 else (0.95, 0.7)
    if ang > 0:
        turn = max(0.45, abs(math.cos(a)))                  # a leaf turned away from the light goes darker
        k0, k1 = k0 * turn, k1 * turn
    c.poly(leaf, fill=c.lin(m(0, 1), m(1, 0), [(0, shade(WOOD, k0)), (1, shade(WOOD, k1))]), stroke=OUT, sw=2.5)
    door_panels(c, m, face)
    if face:
        # brass keyhole escutcheon and a small pull by the meeting edge
        kc = m(0.9, 0.47)
        c.ellipse(kc, 4.5, 7, fill=c.rad((kc[0] - 0.01, kc[1] + 0.02), 9, [(0, shade(BRASS, 1.5)), (1, shade(BRASS, 0.55))]), stroke=OUT, sw=1)
        c.poly([(kc[0] - 0.006, kc[1] + 0.01), (kc[0] + 0.006, kc[1] + 0.01), (kc[0] + 0.01, kc[1] - 0.035), (kc[0] - 0.01, kc[1] - 0.035)], fill="#050403")
        c.circle((kc[0], kc[1] + 0.015), 2, fill="#050403")
        if s > 0:                                          # the key was lost long ago; only one door has a knob
            kn = m(0.9, 0.56)
            c.circle(kn, 5, fill=c.rad((kn[0] - 0.015, kn[1] + 0.015), 7, [(0, shade(BRASS, 1.6)), (1, shade(BRASS, 0.5))]), stroke=OUT, sw=1.2)
    # hinges on the outer edge
    for v in (0.12, 0.88):
        h = [m(-0.02, v - 0.035), m(0.05, v - 0.035), m(0.05, v + 0.035), m(-0.02, v + 0.035)]
        c.poly(h, fill=shade(BRASS, 0.8), stroke=OUT, sw=1.1)

def draw_gap(c):
    """The dark crack between the shut doors, a little wider at the top where one door has sagged."""
    c.poly([(-GAP, DOOR_Y0 + 0.02), (GAP * 0.8, DOOR_Y0 + 0.02), (GAP * 1.05, DOOR_Y1 - 0.02), (-GAP * 1.05, DOOR_Y1 - 0.02)], fill=DARK)
    c.poly(quad(-GAP * 1.05, EYE_Y - 0.22, GAP * 1.05, EYE_Y + 0.22), fill=c.lin((0, EYE_Y + 0.3), (0, EYE_Y - 0.3), [(0, "#000000", 0), (0.5, "#000000", 0.6), (1, "#000000", 0)]))

def draw_state(c, ang):
    draw_shadows(c)
    draw_carcass(c)
    if ang == 0:
        draw_gap(c)
    else:
        draw_interior(c)
    # doors nearer to us after the inside; a wide leaf's shadow falls on the carcass stile
    if ang > 90:
        for s in (-1, 1):
            c.poly([(s * DOOR_X0, DOOR_Y0), (s * (DOOR_X0 + 0.12), DOOR_Y0 - 0.05), (s * (DOOR_X0 + 0.12), DOOR_Y1), (s * DOOR_X0, DOOR_Y1)], fill="#000000", op=0.3)
    for s in (-1, 1):
        draw_door(c, s, ang)
    draw_cornice(c)
    # the rim of the door opening over the leaf edges at the top and bottom when shut
    c.line((-DOOR_X0 - 0.01, DOOR_Y1 + 0.005), (DOOR_X0 + 0.01, DOOR_Y1 + 0.005), OUT, 2)

STATES = (("cabinet_closed", 0.0), ("cabinet_open", 40.0), ("cabinet_wide", 122.0))

# ------------------------------------------------------------------ eyes in the crack
def eyes_svg():
    svg = SVG(EYES_W, EYES_H)
    cx, cy = EYES_W / 2, EYES_H / 2
    svg.ellipse(cx, cy, 12, 9, fill=svg.rad(cx, cy, 12, [(0, "#c8c0a0", 0.22), (1, "#c8c0a0", 0)]))
    for dx, look in ((-4.2, 0.9), (4.2, 0.9)):
        ex = cx + dx
        # wide open: the whites all round the iris, lit faintly from the room
        svg.ellipse(ex, cy, 3.3, 2.6, fill=svg.rad(ex - 0.6, cy - 0.6, 3.6, [(0, "#f4eedc"), (1, "#9c9480")]), stroke="#000000", sw=0.6)
        svg.circle(ex + look * 0.5, cy + 0.2, 1.15, fill="#0a0605")
        svg.circle(ex + look * 0.5 - 0.5, cy - 0.4, 0.45, fill="#ffffff", op=0.9)
        # a frightened lift of the brow
        svg.path(f"M{fmt(ex - 3)},{fmt(cy - 4.2)} Q{fmt(ex)},{fmt(cy - 5.6)} {fmt(ex + 3)},{fmt(cy - 4.4)}", stroke="#9a9078", sw=0.7, sop=0.45)
    return svg

# ------------------------------------------------------------------ jack-in-the-box
JACK = 110                     # square, so it scales evenly on the scare screen
JACK_BASE = (55.0, 108.0)

def jack_svg():
    svg = SVG(JACK, JACK)
    cx = JACK_BASE[0]
    # the spring, a coil seen from the front, leaning as it shot up
    top_y, bot_y = 64.0, JACK_BASE[1] - 2
    n = 7
    pts_ = [(cx + math.cos(t * n * 2 * math.pi) * (9 - 2 * t) + math.sin(t * math.pi) * 3,
             bot_y + (top_y - bot_y) * t + math.sin(t * n * 2 * math.pi) * 2.2) for t in (i / (n * 12) for i in range(n * 12 + 1))]
    svg.pline(pts_, OUT, 4.6)
    svg.pline(pts_, svg.lin(cx - 10, 0, cx + 10, 0, [(0, "#c0c2bc"), (0.5, "#7c7e78"), (1, "#3a3c38")]), 2.4)
    for i in range(n):
        a = (i + 0.25) * 12
        seg = pts_[int(a) - 2:int(a) + 3]
        if len(seg) > 1: svg.pline(seg, "#e8e8e0", 1, op=0.5)
    # the ruff collar round the neck, the head sits in it
    hy = 39.0
    ny = hy + 24
    ruff = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = 1.0 if i % 2 == 0 else 0.7
        ruff.append((cx + math.cos(a) * 27 * r, ny + math.sin(a) * 9 * r))
    svg.poly(ruff, fill=svg.lin(0, ny - 9, 0, ny + 9, [(0, "#8a2024"), (1, "#3a0a0e")]), stroke=OUT, sw=1.5)
    for i in range(0, 32, 2):
        a = 2 * math.pi * i / 32
        if math.sin(a) > -0.3:
            svg.line((cx + math.cos(a) * 12, ny + math.sin(a) * 4), (cx + math.cos(a) * 25, ny + math.sin(a) * 8.3), "#2a0608", 0.9, op=0.6)
    # the head: a chalk-white face, a bit too long
    svg.ellipse(cx, hy + 1, 19, 24, fill=svg.rad(cx - 5, hy - 8, 28, [(0, "#f0eadb"), (0.6, "#cfc6b0"), (1, "#7d7463")]), stroke=OUT, sw=2)
    # tufts of red hair over the ears
    for s in (-1, 1):
        for k in range(3):
            tx, ty = cx + s * (17 + k * 2.5), hy - 8 + k * 7
            svg.path(blob_path(tx, ty, 6.5, 4.5, random.Random(k + (s > 0) * 5), 7, 0.45), fill="#8a1c1a", stroke=OUT, sw=1.1)
    # a crumpled little hat with a bell
    hat = [(cx - 13, hy - 18), (cx + 12, hy - 19), (cx + 6, hy - 30), (cx + 15, hy - 34)]
    svg.path(f"M{fmt(hat[0][0])},{fmt(hat[0][1])} L{fmt(hat[1][0])},{fmt(hat[1][1])} Q{fmt(hat[2][0])},{fmt(hat[2][1])} {fmt(hat[3][0])},{fmt(hat[3][1])} "
             f"Q{fmt(cx - 6)},{fmt(hy - 34)} {fmt(hat[0][0])},{fmt(hat[0][1])} Z",
             fill=svg.lin(cx - 13, hy - 30, cx + 12, hy - 18, [(0, "#3a4a3e"), (1, "#1c241e")]), stroke=OUT, sw=1.5)
    svg.circle(hat[3][0] + 1, hat[3][1] - 1, 3, fill=svg.rad(hat[3][0], hat[3][1] - 2, 4, [(0, "#e0c070"), (1, "#6a5020")]), stroke=OUT, sw=0.8)
    # sunken eye sockets, arched up in a mocking way, with pin-prick pupils
    for s in (-1, 1):
        ex = cx + s * 7.5
        svg.path(f"M{fmt(ex - 6)},{fmt(hy - 1)} Q{fmt(ex - s * 1)},{fmt(hy - 11)} {fmt(ex + 6)},{fmt(hy - 2)} Q{fmt(ex)},{fmt(hy + 4)} {fmt(ex - 6)},{fmt(hy - 1)} Z",
                 fill=svg.rad(ex, hy - 2, 7, [(0, "#0a0606"), (0.7, "#1e1212"), (1, "#4a3a36")]), stroke=OUT, sw=1)
        svg.circle(ex + s * 0.5, hy - 3, 1.6, fill="#e8d070")
        svg.circle(ex + s * 0.5, hy - 3, 0.7, fill="#0a0505")
        svg.path(f"M{fmt(ex - s * 6)},{fmt(hy - 13)} L{fmt(ex + s * 5)},{fmt(hy - 8)}", stroke=OUT, sw=1.8)   # painted brows slant in
        svg.line((ex, hy + 3), (ex - s * 0.5, hy + 8), "#2a2a3a", 1, op=0.6)                               # a painted tear
    # red nose
    svg.circle(cx, hy + 5, 4.2, fill=svg.rad(cx - 1.2, hy + 3.8, 5, [(0, "#ff6a5a"), (0.5, "#b81e1e"), (1, "#4a0808")]), stroke=OUT, sw=1)
    # the grin: stretched ear to ear, full of small sharp teeth
    my = hy + 11
    mouth = (f"M{fmt(cx - 15)},{fmt(my - 5)} Q{fmt(cx)},{fmt(my + 3)} {fmt(cx + 15)},{fmt(my - 5)} "
             f"Q{fmt(cx + 11)},{fmt(my + 13)} {fmt(cx)},{fmt(my + 13)} Q{fmt(cx - 11)},{fmt(my + 13)} {fmt(cx - 15)},{fmt(my - 5)} Z")
    svg.path(f"M{fmt(cx - 17)},{fmt(my - 6)} Q{fmt(cx)},{fmt(my + 2)} {fmt(cx + 17)},{fmt(my - 6)} Q{fmt(cx + 13)},{fmt(my + 16)} {fmt(cx)},{fmt(my + 16)} Q{fmt(cx - 13)},{fmt(my + 16)} {fmt(cx - 17)},{fmt(my - 6)} Z",
             fill="#9a1a1c")                                                    # painted lips
    svg.path(mouth, fill="#1a0404", stroke=OUT, sw=1.2)
    for i in range(9):
        t = (i + 0.5) / 9
        x = cx - 13 + 26 * t
        y = my - 4.5 + 7 * math.sin(math.pi * t) * 0.85
        svg.poly([(x - 1.5, y - 0.5), (x + 1.5, y - 0.5), (x, y + 3.2)], fill="#e6dcc0", stroke=OUT, sw=0.4)
    for i in range(7):
        t = (i + 0.5) / 7
        x = cx - 9 + 18 * t
        y = my + 12 - 1.5 * math.sin(math.pi * t)
        svg.poly([(x - 1.4, y + 0.3), (x + 1.4, y + 0.3), (x, y - 2.8)], fill="#cfc4a6", stroke=OUT, sw=0.4)
    # cracks in the old paint
    svg.pline([(cx + 12, hy - 14), (cx + 9, hy - 10), (cx + 11, hy - 6)], "#5a5040", 0.7, op=0.7)
    svg.pline([(cx - 14, hy + 10), (cx - 11, hy + 14)], "#5a5040", 0.7, op=0.7)
    return svg

def jack_info():
    return dict(size=[JACK, JACK], pivot=[0.5, round((JACK - JACK_BASE[1]) / JACK, 4)])

# ------------------------------------------------------------------ main
if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites/furniture"
    info = {}
    for name, ang in STATES:
        c = WorldCanvas(BOX); draw_state(c, ang); c.svg.save(f"{out}/{name}.svg")
        info[name] = dict(size=[c.svg.w, c.svg.h],
                          pivot=[round(-BOX[0] / (BOX[1] - BOX[0]), 4), round(-BOX[2] / (BOX[3] - BOX[2]), 4)],
                          room_position=[2.5, FLOOR_BACK])
    eyes_svg().save(f"{out}/cabinet_inside_eyes.svg")
    info["cabinet_inside_eyes"] = dict(size=[EYES_W, EYES_H], pivot=[0.5, 0.5], offset_from_cabinet_pivot=[0.0, EYE_Y])
    jack_svg().save(f"{out}/jack.svg")
    info["jack"] = jack_info()
    info["jack"]["in_wardrobe_offset"] = [0.0, DOOR_Y0]
    print(json.dumps(info, indent=1))
