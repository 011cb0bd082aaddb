"""Storage furniture that can be searched: a long library table with three
drawers, a smaller writing desk with two, the drawer pulled out (drawn over
the table, a little lower, with room inside for the item it holds), and a
bookcase full of old books.

Like the wardrobe, every piece stands against the back wall and is drawn
face on in world units, with the origin at the bottom centre of its front
feet (the pivot). The house light falls from the upper left.
"""
import math, random, sys, json
from lib import *
from furniture import WorldCanvas, rounded

OUT = "#120d0a"
WOOD = "#4a3120"                 # walnut, a shade warmer than the wardrobe
WOOD_D = shade(WOOD, 0.6)
BRASS = "#7e6538"
DARK = "#0a0705"

def quad(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]

def woodfill(c, x0, y0, x1, y1, k0=1.1, k1=0.7, wood=WOOD):
    return c.lin((x0, y1), (x1, y0), [(0, shade(wood, k0)), (1, shade(wood, k1))])

def floor_shadow(c, hw, x=0.0):
    c.ellipse((x + 0.03, 0.0), hw * 100 + 14, 7, fill=c.rad((x + 0.03, 0.0), hw * 100 + 14,
              [(0, "#000000", 0.55), (0.7, "#000000", 0.3), (1, "#000000", 0)]))

# ------------------------------------------------------------------ tables
DRAWER_W, DRAWER_H = 0.62, 0.16   # a shut drawer's front
DRAWER_Y = 1.05                   # centre of the drawer fronts above the floor
TOP_Y, TOP_T, TOP_D = 1.25, 0.08, 0.13   # front edge of the top, its thickness, how much of its surface shows
APRON_Y0 = 0.93                   # underside of the apron
PULL_DROP = 0.2                   # a pulled-out drawer's front sits this far below the shut one

class Table:
    def __init__(self, name, hw, drawers, things):
        self.name, self.hw, self.things = name, hw, things
        step = (2 * hw - 0.36) / drawers
        self.drawers = [-hw + 0.18 + step * (i + 0.5) for i in range(drawers)]
        self.box = (-hw - 0.2, hw + 0.2, -0.08, TOP_Y + 0.53)

def turned_leg(c, x, y0, y1, w, k=1.0):
    """A turned leg: a square block under the apron, a vase and rings, a taper to a small foot."""
    h = y1 - y0
    prof = [(1.0, 1.0), (1.0, 0.86), (0.55, 0.83), (0.8, 0.78), (0.8, 0.74), (0.5, 0.7), (0.75, 0.55),
            (0.62, 0.4), (0.4, 0.25), (0.34, 0.1), (0.5, 0.06), (0.5, 0.0)]
    left = [(x - w / 2 * r, y0 + h * v) for r, v in prof]
    right = [(x + w / 2 * r, y0 + h * v) for r, v in reversed(prof)]
    c.poly(left + right, fill=c.lin((x - w / 2, 0), (x + w / 2, 0),
           [(0, shade(WOOD, 1.15 * k)), (0.45, shade(WOOD, 0.9 * k)), (1, shade(WOOD, 0.5 * k))]), stroke=OUT, sw=2)
    for v in (0.83, 0.74, 0.06):
        c.line((x - w / 2 * 0.75, y0 + h * v), (x + w / 2 * 0.75, y0 + h * v), shade(WOOD, 0.45 * k), 1, op=0.8)
    c.line((x - w * 0.22, y0 + h * 0.3), (x - w * 0.3, y0 + h * 0.62), shade(WOOD, 1.6), 1, op=0.3)

def drawer_front(c, x, y, w, h):
    """A drawer front with a moulded edge, a brass bail pull and a keyhole."""
    c.poly(quad(x - w / 2, y - h / 2, x + w / 2, y + h / 2), fill=woodfill(c, x - w / 2, y - h / 2, x + w / 2, y + h / 2, 1.05, 0.72), stroke=OUT, sw=2)
    c.poly(quad(x - w / 2 + 0.03, y - h / 2 + 0.025, x + w / 2 - 0.03, y + h / 2 - 0.025), fill=None, stroke=shade(WOOD, 0.55), sw=1.1)
    c.line((x - w / 2 + 0.04, y + h / 2 - 0.035), (x + w / 2 - 0.04, y + h / 2 - 0.035), shade(WOOD, 1.6), 1, op=0.35)
    # the bail: two posts and a hanging loop
    s = w / 0.62
    for dx in (-0.07 * s, 0.07 * s):
        c.circle((x + dx, y + 0.012), 2.6 * s, fill=shade(BRASS, 1.2), stroke=OUT, sw=0.9)
    bail = [(x - 0.07 * s + 0.14 * s * i / 8, y + 0.01 - 0.042 * s * math.sin(math.pi * i / 8)) for i in range(9)]
    c.pline(bail, OUT, 3.2 * s)
    c.pline(bail, shade(BRASS, 1.35), 1.6 * s)
    c.circle((x, y + 0.045 * s), 1.6 * s, fill="#050403")

def table_top_things(c, t):
    for kind, x in t.things:
        if kind == "candle":
            # a brass chamberstick with a burnt-down candle, long cold
            c.ellipse((x, TOP_Y + 0.05), 11, 3.5, fill=c.rad((x - 0.03, TOP_Y + 0.06), 12, [(0, shade(BRASS, 1.4)), (1, shade(BRASS, 0.5))]), stroke=OUT, sw=1.2)
            c.poly(quad(x - 0.025, TOP_Y + 0.06, x + 0.025, TOP_Y + 0.12), fill=shade(BRASS, 0.9), stroke=OUT, sw=1)
            c.poly(quad(x - 0.02, TOP_Y + 0.12, x + 0.02, TOP_Y + 0.25), fill=c.lin((x - 0.02, 0), (x + 0.02, 0), [(0, "#d8ccb0"), (1, "#8a7f68")]), stroke=OUT, sw=1)
            c.pline([(x - 0.02, TOP_Y + 0.22), (x - 0.012, TOP_Y + 0.18), (x - 0.02, TOP_Y + 0.15)], "#e8dcc0", 1.2, op=0.8)
            c.line((x, TOP_Y + 0.25), (x + 0.004, TOP_Y + 0.28), "#1a1410", 1.2)
            c.pline([(x + 0.09, TOP_Y + 0.1), (x + 0.11, TOP_Y + 0.085), (x + 0.09, TOP_Y + 0.065)], OUT, 1.6)
        elif kind == "books":
            # two books lying one on the other
            for i, (w, h, col) in enumerate(((0.42, 0.06, "#4a2226"), (0.36, 0.05, "#26382c"))):
                y0 = TOP_Y + 0.035 + i * 0.06
                xx = x + i * 0.03
                c.poly(quad(xx - w / 2, y0, xx + w / 2, y0 + h), fill=c.lin((0, y0 + h), (0, y0), [(0, shade(col, 1.3)), (1, shade(col, 0.6))]), stroke=OUT, sw=1.3)
                c.line((xx - w / 2 + 0.04, y0 + h * 0.5), (xx + w / 2 - 0.04, y0 + h * 0.5), "#b09050", 0.8, op=0.5)
                c.poly(quad(xx + w / 2 - 0.03, y0 + 0.008, xx + w / 2 - 0.004, y0 + h - 0.008), fill="#c8bc9c", op=0.6)
        elif kind == "ink":
            # an inkwell, a quill and a few loose sheets
            c.poly([(x - 0.32, TOP_Y + 0.03), (x + 0.05, TOP_Y + 0.025), (x + 0.08, TOP_Y + 0.1), (x - 0.28, TOP_Y + 0.105)], fill="#b8ac8e", stroke=OUT, sw=1.1)
            c.poly([(x - 0.25, TOP_Y + 0.045), (x + 0.12, TOP_Y + 0.05), (x + 0.12, TOP_Y + 0.115), (x - 0.24, TOP_Y + 0.11)], fill="#cfc3a4", stroke=OUT, sw=1.1)
            for k in range(3):
                c.line((x - 0.2, TOP_Y + 0.065 + k * 0.014), (x + 0.05, TOP_Y + 0.067 + k * 0.014), "#5a5040", 0.7, op=0.5)
            ix = x + 0.3
            c.poly(rounded(ix - 0.07, TOP_Y + 0.035, ix + 0.07, TOP_Y + 0.14, 0.03, 0.01), fill=c.lin((ix - 0.07, 0), (ix + 0.07, 0), [(0, "#3a4650"), (1, "#0e1216")]), stroke=OUT, sw=1.3)
            c.poly(quad(ix - 0.035, TOP_Y + 0.14, ix + 0.035, TOP_Y + 0.17), fill=shade(BRASS, 0.9), stroke=OUT, sw=1)
            c.pline([(ix + 0.01, TOP_Y + 0.16), (ix + 0.12, TOP_Y + 0.36), (ix + 0.2, TOP_Y + 0.46)], OUT, 3)
            c.pline([(ix + 0.01, TOP_Y + 0.16), (ix + 0.12, TOP_Y + 0.36), (ix + 0.2, TOP_Y + 0.46)], "#d8d0bc", 1.4)
            vane = [(ix + 0.07, TOP_Y + 0.26), (ix + 0.14, TOP_Y + 0.33), (ix + 0.22, TOP_Y + 0.47), (ix + 0.18, TOP_Y + 0.45), (ix + 0.1, TOP_Y + 0.36)]
            c.poly(vane, fill="#cdc4ae", stroke=OUT, sw=1, op=0.9)

def draw_table(c, t):
    hw = t.hw
    # shadow on the wall behind and on the floor
    for k, op in ((0.1, 0.1), (0.06, 0.14), (0.03, 0.2)):
        c.poly([(-hw + 0.15, 0.04), (hw + 0.05 + k, 0.04), (hw + 0.08 + k, TOP_Y + TOP_D - 0.02 + k * 0.4),
                (-hw + 0.2, TOP_Y + TOP_D - 0.02 + k * 0.4)], fill="#000000", op=op)
    floor_shadow(c, hw)
    # back legs, further away: higher feet, darker, a little inward
    for s in (-1, 1):
        turned_leg(c, s * (hw - 0.2), 0.1, APRON_Y0, 0.1, k=0.6)
    # a low stretcher between the back legs
    c.poly(quad(-hw + 0.22, 0.3, hw - 0.22, 0.35), fill=shade(WOOD, 0.45), stroke=OUT, sw=1.5)
    # the apron with its drawer openings
    ax = hw - 0.08
    c.poly(quad(-ax, APRON_Y0, ax, TOP_Y - TOP_T), fill=c.lin((-ax, 0), (ax, 0), [(0, shade(WOOD, 1.05)), (0.5, WOOD), (1, shade(WOOD, 0.72))]), stroke=OUT, sw=2.5)
    c.line((-ax + 0.02, APRON_Y0 + 0.02), (ax - 0.02, APRON_Y0 + 0.02), shade(WOOD, 0.5), 1.2, op=0.8)
    # a carved bead under the apron, dipping between the drawers
    for a, b in zip(t.drawers, t.drawers[1:]):
        mid = (a + b) / 2
        c.poly([(mid - 0.06, APRON_Y0), (mid + 0.06, APRON_Y0), (mid, APRON_Y0 - 0.04)], fill=shade(WOOD, 0.8), stroke=OUT, sw=1.2)
    for x in t.drawers:
        c.poly(quad(x - DRAWER_W / 2 - 0.012, DRAWER_Y - DRAWER_H / 2 - 0.012, x + DRAWER_W / 2 + 0.012, DRAWER_Y + DRAWER_H / 2 + 0.012), fill=DARK)
        drawer_front(c, x, DRAWER_Y, DRAWER_W, DRAWER_H)
    # front legs over the apron's ends
    for s in (-1, 1):
        turned_leg(c, s * (hw - 0.09), 0.0, TOP_Y - TOP_T, 0.15)
        c.poly(quad(s * (hw - 0.09) - 0.075, TOP_Y - TOP_T - 0.2, s * (hw - 0.09) + 0.075, TOP_Y - TOP_T), fill=woodfill(c, -0.1, 0, 0.1, 0.2, 1.12, 0.75), stroke=OUT, sw=2)
        c.circle((s * (hw - 0.09), TOP_Y - TOP_T - 0.1), 3, fill=shade(WOOD, 1.3), stroke=OUT, sw=1)
    # the top: its surface seen a little from above, then the moulded front edge
    surf = [(-hw, TOP_Y), (hw, TOP_Y), (hw - 0.05, TOP_Y + TOP_D), (-hw + 0.05, TOP_Y + TOP_D)]
    c.poly(surf, fill=c.lin((-hw, TOP_Y + TOP_D), (hw, TOP_Y), [(0, shade(WOOD, 1.35)), (0.6, shade(WOOD, 1.05)), (1, shade(WOOD, 0.8))]), stroke=OUT, sw=2)
    c.poly([(-hw * 0.7, TOP_Y + 0.02), (-hw * 0.2, TOP_Y + 0.02), (-hw * 0.25, TOP_Y + TOP_D - 0.02), (-hw * 0.68, TOP_Y + TOP_D - 0.02)], fill="#f0dcb0", op=0.07)
    c.poly(quad(-hw - 0.02, TOP_Y - TOP_T, hw + 0.02, TOP_Y), fill=c.lin((0, TOP_Y), (0, TOP_Y - TOP_T), [(0, shade(WOOD, 1.25)), (1, shade(WOOD, 0.62))]), stroke=OUT, sw=2.2)
    c.line((-hw, TOP_Y - 0.012), (hw, TOP_Y - 0.012), shade(WOOD, 1.7), 1, op=0.4)
    # dust and a ring where a glass once stood
    c.poly(quad(-hw + 0.05, TOP_Y + TOP_D - 0.025, hw - 0.05, TOP_Y + TOP_D - 0.005), fill="#8a806a", op=0.18)
    c.ellipse((hw * 0.1, TOP_Y + 0.07), 6, 2.2, stroke="#1a100a", sw=0.8, op=0.5)
    table_top_things(c, t)

# ------------------------------------------------------------------ the pulled-out drawer
PF_W, PF_H = DRAWER_W * 1.06, DRAWER_H * 1.08   # nearer, so a little bigger
BOX_D = 0.25                                     # how much of its inside shows above the front
DRAWER_BOX = (-PF_W / 2 - 0.05, PF_W / 2 + 0.05, -0.06, PF_H + BOX_D + 0.03)

def draw_drawer_open(c):
    w, h, d = PF_W / 2, PF_H, BOX_D
    inset = 0.035                                # the far end narrows a little with distance
    # its shadow on the apron and legs below
    c.poly([(-w + 0.02, 0.0), (w + 0.04, 0.0), (w + 0.02, -0.05), (-w + 0.03, -0.05)], fill="#000000", op=0.35)
    # the inside: the bottom boards, dark, lit a little at the front
    floor = [(-w + 0.03, h), (w - 0.03, h), (w - inset - 0.02, h + d - 0.02), (-w + inset + 0.02, h + d - 0.02)]
    c.poly(floor, fill=c.lin((0, h + d), (0, h), [(0, "#0c0806"), (1, shade(WOOD, 0.45))]), stroke=OUT, sw=1.5)
    for k in (1, 2, 3):
        u = k / 4
        c.line((-w + 0.03 + (2 * w - 0.06) * u, h + 0.005), (-w + inset + 0.02 + (2 * (w - inset) - 0.04) * u, h + d - 0.025), "#000000", 1, op=0.35)
    # the back board
    c.poly(quad(-w + inset + 0.02, h + d - 0.02, w - inset - 0.02, h + d + 0.01), fill=shade(WOOD, 0.55), stroke=OUT, sw=1.3)
    # the two sides, thin boards seen from above
    for s in (-1, 1):
        side = [(s * (w - 0.03), h), (s * w, h), (s * (w - inset), h + d + 0.01), (s * (w - inset - 0.025), h + d + 0.01)]
        c.poly(side, fill=shade(WOOD, 0.95 if s < 0 else 0.7), stroke=OUT, sw=1.3)
    # inner top edge of the front board
    c.poly(quad(-w + 0.005, h - 0.005, w - 0.005, h + 0.022), fill=shade(WOOD, 1.2), stroke=OUT, sw=1.3)
    # the front itself
    drawer_front(c, 0.0, h / 2, PF_W, PF_H)
    c.poly(quad(-w, 0.0, w, 0.03), fill="#000000", op=0.2)

# ------------------------------------------------------------------ bookcase
BC_HW, BC_TOP = 0.78, 2.62
SHELVES = (0.22, 0.83, 1.44, 2.05)          # top faces of the shelf boards (the bottom one is the base)
BINDINGS = ("#5a1e22", "#3a1618", "#22382a", "#1c2a36", "#4a3a22", "#5e4a2a", "#2e2424", "#46301c", "#6a5a3a", "#30203a")
BC_BOX = (-BC_HW - 0.16, BC_HW + 0.2, -0.08, BC_TOP + 0.3)

def draw_book(c, x, y, w, h, col, lean=0.0, rng=None):
    """One book standing on a shelf at (x, y), its spine towards us; lean tips its top sideways."""
    p = [(x, y), (x + w, y), (x + w + lean, y + h), (x + lean, y + h)]
    c.poly(p, fill=c.lin((x, 0), (x + w, 0), [(0, shade(col, 1.35)), (0.5, col), (1, shade(col, 0.6))]), stroke=OUT, sw=1.1)
    # gilt bands and a label on the spine
    gilt = "#b8964e"
    for v in (0.1, 0.86):
        a = (x + lean * v + 0.008, y + h * v)
        b = (x + w + lean * v - 0.008, y + h * v)
        c.line(a, b, gilt, 1, op=0.6)
    if w > 0.07 and rng.random() < 0.6:
        v0, v1 = 0.55, 0.7
        c.poly([(x + lean * v0 + 0.014, y + h * v0), (x + w + lean * v0 - 0.014, y + h * v0),
                (x + w + lean * v1 - 0.014, y + h * v1), (x + lean * v1 + 0.014, y + h * v1)], fill=shade(col, 0.55), op=0.9)

def shelf_of_books(c, y0, y1, rng):
    start = x = -BC_HW + 0.09
    end = BC_HW - 0.09
    while x < end - 0.05:
        r = rng.random()
        if r < 0.04 and x < end - 0.3:
            x += rng.uniform(0.06, 0.12)                 # a gap where books were taken
            continue
        if r < 0.12 and start + 0.2 < x < end - 0.34:
            # a few lying flat, stacked
            for k in range(rng.randint(2, 3)):
                w = rng.uniform(0.24, 0.3)
                hh = rng.uniform(0.04, 0.055)
                yy = y0 + k * 0.055
                col = rng.choice(BINDINGS)
                c.poly(quad(x + k * 0.01, yy, x + w + k * 0.01, yy + hh), fill=c.lin((0, yy + hh), (0, yy), [(0, shade(col, 1.3)), (1, shade(col, 0.6))]), stroke=OUT, sw=1)
                c.line((x + k * 0.01 + 0.03, yy + hh / 2), (x + w + k * 0.01 - 0.03, yy + hh / 2), "#b8964e", 0.7, op=0.5)
            x += 0.32
            continue
        w = rng.uniform(0.045, 0.09)
        h = rng.uniform(0.36, min(0.52, y1 - y0 - 0.04))
        lean = 0.0
        if r > 0.93 and x + w + 0.15 < end:
            lean = 0.13                                  # one tipped against the next
        draw_book(c, x, y0, w, h, rng.choice(BINDINGS), lean, rng)
        x += w + (0.12 if lean else 0.004)

def draw_bookcase(c):
    hw = BC_HW
    rng = random.Random(7)
    for k, op in ((0.12, 0.1), (0.07, 0.14), (0.03, 0.2)):
        c.poly([(-hw + 0.1, 0.05), (hw + 0.05 + k, 0.05), (hw + 0.1 + k, BC_TOP + 0.12 + k * 0.5), (-hw + 0.12, BC_TOP + 0.12 + k * 0.5)], fill="#000000", op=op)
    floor_shadow(c, hw)
    # carcass and the dark inside
    c.poly(quad(-hw, 0.0, hw, BC_TOP), fill=c.lin((-hw, 0), (hw, 0), [(0, shade(WOOD, 1.12)), (0.5, WOOD), (1, shade(WOOD, 0.75))]), stroke=OUT, sw=3)
    ix = hw - 0.07
    c.poly(quad(-ix, SHELVES[0], ix, BC_TOP - 0.1), fill=c.lin((0, BC_TOP), (0, 0), [(0, "#0d0907"), (0.5, DARK), (1, "#110b08")]))
    for k in range(1, 6):
        x = -ix + 2 * ix * k / 6
        c.line((x, SHELVES[0] + 0.02), (x, BC_TOP - 0.12), "#1a120d", 1.4, op=0.7)
    # the books, shelf by shelf, and the shelf boards over their feet
    tops = list(SHELVES[1:]) + [BC_TOP - 0.1]
    for y0, y1 in zip(SHELVES, tops):
        shelf_of_books(c, y0, y1 - 0.045, rng)
        # the shadow the shelf above throws on the books' heads
        c.poly(quad(-ix, y1 - 0.16, ix, y1 - 0.045), fill=c.lin((0, y1 - 0.045), (0, y1 - 0.16), [(0, "#000000", 0.55), (1, "#000000", 0)]))
    for y in SHELVES[1:]:
        c.poly(quad(-ix, y - 0.045, ix, y), fill=c.lin((0, y), (0, y - 0.045), [(0, shade(WOOD, 1.3)), (1, shade(WOOD, 0.7))]), stroke=OUT, sw=1.6)
    for s in (-1, 1):
        c.poly([(s * ix, SHELVES[0]), (s * ix, BC_TOP - 0.1), (s * (ix - 0.1), BC_TOP - 0.14), (s * (ix - 0.1), SHELVES[0] + 0.02)], fill="#000000", op=0.45)
    c.poly(quad(-ix, BC_TOP - 0.2, ix, BC_TOP - 0.1), fill="#000000", op=0.5)
    # the stiles over the inside's edges, the base and the cornice
    for s in (-1, 1):
        c.poly(quad(min(s * hw, s * ix), 0.0, max(s * hw, s * ix), BC_TOP), fill=woodfill(c, -0.05, 0, 0.05, BC_TOP, 1.1 if s < 0 else 0.85, 0.65), stroke=OUT, sw=2)
        c.line((s * (hw - 0.035), 0.24), (s * (hw - 0.035), BC_TOP - 0.06), shade(WOOD, 0.55), 1.2, op=0.8)
    c.poly(quad(-hw - 0.03, 0.0, hw + 0.03, SHELVES[0]), fill=c.lin((0, SHELVES[0]), (0, 0), [(0, shade(WOOD, 1.05)), (1, shade(WOOD, 0.55))]), stroke=OUT, sw=2.5)
    c.poly(quad(-hw + 0.12, 0.05, hw - 0.12, SHELVES[0] - 0.05), fill=None, stroke=shade(WOOD, 0.5), sw=1.2)
    c.poly(quad(-hw - 0.05, SHELVES[0] - 0.03, hw + 0.05, SHELVES[0] + 0.02), fill=shade(WOOD, 1.2), stroke=OUT, sw=2)
    steps = ((BC_TOP - 0.1, BC_TOP, hw + 0.02, 0.9), (BC_TOP, BC_TOP + 0.06, hw + 0.06, 1.25), (BC_TOP + 0.06, BC_TOP + 0.14, hw + 0.09, 1.05))
    for y0, y1, w, k in steps:
        c.poly(quad(-w, y0, w, y1), fill=c.lin((0, y1), (0, y0), [(0, shade(WOOD, k * 1.1)), (1, shade(WOOD, k * 0.7))]), stroke=OUT, sw=2)
    c.line((-hw - 0.07, BC_TOP + 0.055), (hw + 0.07, BC_TOP + 0.055), shade(WOOD, 1.7), 1, op=0.35)
    c.poly(quad(-hw - 0.09, BC_TOP + 0.12, hw + 0.09, BC_TOP + 0.14), fill="#8a806a", op=0.18)
    # a cobweb in the top right corner, nobody has reached up there for years
    cx, cy = ix, BC_TOP - 0.1
    for a in (0.0, 0.45, 0.9, 1.35):
        c.line((cx, cy), (cx - 0.22 * math.cos(a), cy - 0.22 * math.sin(a)), "#b8b0a0", 0.6, op=0.35)
    for r in (0.07, 0.13, 0.19):
        c.pline([(cx - r * math.cos(a), cy - r * math.sin(a)) for a in (0.0, 0.45, 0.9, 1.35, 1.5708)], "#b8b0a0", 0.6, op=0.3)

# ------------------------------------------------------------------ main
TABLES = (Table("table", 1.25, 3, (("books", -0.62), ("candle", 0.78))),
          Table("desk", 0.95, 2, (("ink", -0.25),)))

def info_of(c, extra):
    x0, x1, y0, y1 = c.box
    d = dict(size=[c.svg.w, c.svg.h], pivot=[round(-x0 / (x1 - x0), 4), round(-y0 / (y1 - y0), 4)])
    d.update(extra)
    return d

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites/furniture"
    info = {}
    for t in TABLES:
        c = WorldCanvas(t.box); draw_table(c, t); c.svg.save(f"{out}/{t.name}.svg")
        info[t.name] = info_of(c, dict(drawers=[[round(x, 3), DRAWER_Y] for x in t.drawers],
                                       open_drawer_offset=[0.0, -PULL_DROP], room_y=FLOOR_BACK))
    c = WorldCanvas(DRAWER_BOX); draw_drawer_open(c); c.svg.save(f"{out}/drawer_open.svg")
    info["drawer_open"] = info_of(c, dict(item_at=[0.0, 0.3]))
    c = WorldCanvas(BC_BOX); draw_bookcase(c); c.svg.save(f"{out}/bookcase.svg")
    info["bookcase"] = info_of(c, dict(prompt_at=[0.0, 1.3], room_y=FLOOR_BACK))
    print(json.dumps(info, indent=1))
