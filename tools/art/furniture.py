"""Door furniture and world-space props: the padlock on the exit door, the steel
door's frame, the floor trap door, the elevator call panel and the prompt bubble.

Pieces that sit on a wall or the floor are built in world units on the room's
own geometry (lib.py, doors.py), so they line up with the door and room art;
each one prints its pivot and where it goes.
"""
import math, sys, json
from lib import *
import doors as D

OUT = "#120d0a"
IRON, IRON_D = "#3c3b38", "#23221f"
BRASS = "#7e6538"

class WorldCanvas:
    """An SVG whose pixels map to a box in world units (y up). With no box it
    only records the points drawn, so a piece can be measured before it is
    drawn for real."""
    def __init__(self, box=None):
        self.box = box
        self.seen = []
        if box:
            x0, x1, y0, y1 = box
            self.svg = SVG(int(round((x1 - x0) * PPU)), int(round((y1 - y0) * PPU)))
        else:
            self.svg = SVG(1, 1)

    def px(self, p):
        self.seen.append(p)
        if not self.box: return (0.0, 0.0)
        return ((p[0] - self.box[0]) * PPU, (self.box[3] - p[1]) * PPU)

    def poly(self, world_pts, **k):
        self.svg.poly([self.px(p) for p in world_pts], **k)

    def pline(self, world_pts, col, sw=2, op=None):
        self.svg.pline([self.px(p) for p in world_pts], col, sw, op=op)

    def line(self, a, b, col, sw=2, op=None):
        self.svg.line(self.px(a), self.px(b), col, sw, op=op)

    def circle(self, c, r_px, **k):
        x, y = self.px(c)
        self.seen += [(c[0] - r_px / PPU, c[1] - r_px / PPU), (c[0] + r_px / PPU, c[1] + r_px / PPU)]
        self.svg.circle(x, y, r_px, **k)

    def ellipse(self, c, rx_px, ry_px, **k):
        x, y = self.px(c)
        self.seen += [(c[0] - rx_px / PPU, c[1] - ry_px / PPU), (c[0] + rx_px / PPU, c[1] + ry_px / PPU)]
        self.svg.ellipse(x, y, rx_px, ry_px, **k)

    def lin(self, a, b, stops):
        pa, pb = self.px(a), self.px(b)
        return self.svg.lin(pa[0], pa[1], pb[0], pb[1], stops)

    def rad(self, c, r_px, stops):
        x, y = self.px(c)
        return self.svg.rad(x, y, r_px, stops)

def fit_box(draw, margin=0.03, snap=0.01):
    """Measure a drawing and return a box round it, snapped to whole pixels."""
    m = WorldCanvas(); draw(m)
    xs = [p[0] for p in m.seen]; ys = [p[1] for p in m.seen]
    lo = lambda v: math.floor((v - margin) / snap) * snap
    hi = lambda v: math.ceil((v + margin) / snap) * snap
    return (lo(min(xs)), hi(max(xs)), lo(min(ys)), hi(max(ys)))

def render(draw, box=None, **kw):
    box = box or fit_box(draw, **kw)
    c = WorldCanvas(box); draw(c)
    return c

def pivot_info(c, world_pivot, origin=(0.0, 0.0)):
    x0, x1, y0, y1 = c.box
    return dict(size=[c.svg.w, c.svg.h],
                pivot=[round((world_pivot[0] - x0) / (x1 - x0), 4), round((world_pivot[1] - y0) / (y1 - y0), 4)],
                position=[round(world_pivot[0] - origin[0], 3), round(world_pivot[1] - origin[1], 3)])

def hull(points):
    """Convex hull (monotone chain), for the silhouette of an extruded shape."""
    p = sorted(set(points))
    if len(p) < 3: return p
    cross = lambda o, a, b: (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, up = [], []
    for q in p:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], q) <= 0: lo.pop()
        lo.append(q)
    for q in reversed(p):
        while len(up) >= 2 and cross(up[-2], up[-1], q) <= 0: up.pop()
        up.append(q)
    return lo[:-1] + up[:-1]

def rounded(x0, y0, x1, y1, r_top, r_bot, n=5):
    """Rounded rectangle as points (local units, y up)."""
    p = []
    for cx, cy, r, a0 in ((x1 - r_bot, y0 + r_bot, r_bot, -90), (x1 - r_top, y1 - r_top, r_top, 0),
                          (x0 + r_top, y1 - r_top, r_top, 90), (x0 + r_bot, y0 + r_bot, r_bot, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            p.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return p

# ------------------------------------------------------------------ padlock on the exit door
LOCK_U, LOCK_V = 0.7, 0.56      # where the staple is on the leaf (u back->front, v floor->top)
LOCK_TURN = 0.5                 # the hanging lock has turned this far from the wall towards the viewer

def leaf_pt(u, v):
    df = D.leaf_front_d()
    return D.sw_pt(D.D0 + (df - D.D0) * u, D.H0 * v, D.LEAF_T)

def lock_pivot():
    return leaf_pt(LOCK_U, LOCK_V)

def draw_lock(c):
    df = D.leaf_front_d()
    S = lock_pivot()
    d_s = D.D0 + (df - D.D0) * LOCK_U
    s = s_of_depth(d_s)
    hs = D.H0 * LOCK_V
    # local axes at the staple: along the wall (towards the viewer) and up, per real unit
    ds = DEPTH_K * s * s
    e_wall = ((BACK_X - VPX) * ds, ((FLOOR_BACK + hs) - VPY) * ds)
    e_up = (0.0, s)
    ln = math.hypot(*e_wall)
    # a hanging lock turns on its shackle: its face lies between the wall and the picture plane
    e_face = ((1 - LOCK_TURN) * e_wall[0] + LOCK_TURN * ln * 0.92, (1 - LOCK_TURN) * e_wall[1])
    e_out = (-(1 - LOCK_TURN) * s + LOCK_TURN * e_wall[0] / ln * s, LOCK_TURN * e_wall[1] / ln * s)
    L = lambda a, b, t=0.0: (S[0] + a * e_face[0] + b * e_up[0] + t * e_out[0], S[1] + a * e_face[1] + b * e_up[1] + t * e_out[1])

    # the hasp: a strap hinged on the front jamb, lying over the leaf's edge, its slot over the staple
    hv = 0.045 / D.H0
    u0 = LOCK_U - 0.06
    strap = [leaf_pt(u0, LOCK_V - hv), leaf_pt(u0, LOCK_V + hv), leaf_pt(1.0, LOCK_V + hv), leaf_pt(1.0, LOCK_V - hv)]
    c.poly([(p[0] + 0.012, p[1] - 0.02) for p in strap], fill="#000000", op=0.4)
    c.poly(strap, fill=c.lin(strap[1], strap[0], [(0, shade(IRON, 1.35)), (1, IRON_D)]), stroke=OUT, sw=1.5)
    hw = 0.05
    jamb = [leaf_pt(0.985, LOCK_V - hw / D.H0), leaf_pt(0.985, LOCK_V + hw / D.H0),
            D.sw_pt(D.D1 + D.CW * 0.8, hs + hw, -D.PROJ), D.sw_pt(D.D1 + D.CW * 0.8, hs - hw, -D.PROJ)]
    c.poly([(p[0] + 0.012, p[1] - 0.02) for p in jamb], fill="#000000", op=0.4)
    c.poly(jamb, fill=c.lin(jamb[1], jamb[0], [(0, shade(IRON, 1.3)), (1, IRON_D)]), stroke=OUT, sw=1.5)
    # hinge knuckle where the strap folds onto the jamb, and the nails
    k0, k1 = leaf_pt(1.0, LOCK_V + hw * 1.15 / D.H0), leaf_pt(1.0, LOCK_V - hw * 1.15 / D.H0)
    c.line(k0, k1, OUT, 6.5)
    c.line(k0, k1, shade(IRON, 1.2), 3.5)
    for p in (D.sw_pt(D.D1 + D.CW * 0.55, hs, -D.PROJ), leaf_pt(u0 + 0.035, LOCK_V), leaf_pt(0.93, LOCK_V)):
        c.circle(p, 1.9, fill=shade(IRON, 1.5), stroke=OUT, sw=0.8)
    # the staple loop stands out of the leaf through the slot
    c.poly([leaf_pt(LOCK_U - 0.03, LOCK_V - hv * 0.7), leaf_pt(LOCK_U - 0.03, LOCK_V + hv * 0.7),
            leaf_pt(LOCK_U + 0.03, LOCK_V + hv * 0.7), leaf_pt(LOCK_U + 0.03, LOCK_V - hv * 0.7)], fill="#080706")
    c.pline([L(-0.015, -0.01, 0.0), L(-0.015, 0.012, 0.035), L(0.015, 0.012, 0.035), L(0.015, -0.01, 0.0)], OUT, 5)
    c.pline([L(-0.015, -0.01, 0.0), L(-0.015, 0.012, 0.035), L(0.015, 0.012, 0.035), L(0.015, -0.01, 0.0)], shade(IRON, 1.45), 2.4)

    # the padlock body hangs below the staple: shackle first, then the body over its feet
    T = 0.06                      # body thickness
    R = 0.05                      # shackle radius
    top = -0.03                   # shackle crown, just under the staple's loop
    foot = top - R - 0.07
    sh_c = lambda a, b: L(a, b, 0.05)
    arc = [sh_c(math.cos(math.radians(180 - 180 * i / 12)) * R, top - R + math.sin(math.radians(180 - 180 * i / 12)) * R) for i in range(13)]
    shack = [sh_c(-R, foot)] + arc + [sh_c(R, foot)]
    c.pline(shack, OUT, 8.5)
    c.pline(shack, c.lin(sh_c(-R, 0), sh_c(R, 0), [(0, shade("#6f706a", 1.3)), (1, "#3f403c")]), 5.2)
    c.pline(arc[2:8], "#c8c8c0", 1.4, op=0.5)
    bw, b0, b1 = 0.095, foot - 0.2, foot + 0.02
    face = rounded(-bw, b0, bw, b1, 0.025, 0.06)
    front = [L(a, b, T + 0.02) for a, b in face]
    back = [L(a, b, 0.02) for a, b in face]
    F = lambda a, b: L(a, b, T + 0.02)
    body = "#4a4136"
    # shadow cast on the leaf
    c.poly([(p[0] + 0.03, p[1] - 0.04) for p in hull(front + back)], fill="#000000", op=0.35)
    c.poly(hull(front + back), fill=shade(body, 0.55), stroke=OUT, sw=2)
    c.poly(front, fill=c.lin(F(-bw, b1), F(bw, b0), [(0, shade(body, 1.35)), (0.55, body), (1, shade(body, 0.7))]), stroke=OUT, sw=2)
    # laminated plates of an old heavy lock
    for k in range(1, 6):
        b = b1 - (b1 - b0) * k / 6
        c.line(F(-bw + 0.004, b), F(bw - 0.004, b), shade(body, 0.62), 1.2, op=0.7)
    c.line(F(-bw + 0.02, b1 - 0.01), F(bw - 0.02, b1 - 0.01), shade(body, 1.8), 1.4, op=0.45)
    # brass keyhole cover and the keyhole
    kb = (b0 + b1) / 2 - 0.015
    kc = F(0.0, kb)
    c.ellipse(kc, 7.5, 8.5, fill=c.rad((kc[0] - 0.02, kc[1] + 0.025), 10, [(0, shade(BRASS, 1.5)), (1, shade(BRASS, 0.6))]), stroke=OUT, sw=1.3)
    c.poly([F(-0.01, kb + 0.012), F(0.01, kb + 0.012), F(0.016, kb - 0.035), F(-0.016, kb - 0.035)], fill="#050403")
    c.circle(F(0.0, kb + 0.014), 3, fill="#050403")
    # rivets at the corners, rust at the bottom
    for a, b in ((-bw + 0.022, b1 - 0.022), (bw - 0.022, b1 - 0.022), (-bw + 0.025, b0 + 0.03), (bw - 0.025, b0 + 0.03)):
        c.circle(F(a, b), 1.9, fill=shade(body, 1.6), stroke=OUT, sw=0.7)
    c.poly([F(a, b) for a, b in rounded(-bw, b0, bw, b0 + 0.05, 0.001, 0.06)], fill="#5a3320", op=0.4)

def lock_svg():
    return render(draw_lock)

# ------------------------------------------------------------------ steel door frame
def draw_steel_frame(c, steel="#323636"):
    """A pressed-steel frame for the steel door: same opening as the wood one."""
    for k, op in ((0.16, 0.12), (0.1, 0.16), (0.05, 0.2)):
        c.poly(D.wall_quad(D.D0 - D.CW - k, D.D1 + D.CW + k, -0.02, D.H0 + D.CH + k), fill="#000000", op=op)
    D.draw_interior(c)
    sw_pt, D0, D1, H0, CW, CH, PROJ, REVEAL = D.sw_pt, D.D0, D.D1, D.H0, D.CW, D.CH, D.PROJ, D.REVEAL
    # the reveal is lined with steel too, and the sill is a steel plate
    rv = [sw_pt(D0, 0, -PROJ), sw_pt(D0, H0, -PROJ), sw_pt(D0, H0, REVEAL), sw_pt(D0, 0, REVEAL)]
    c.poly(rv, fill=c.lin(rv[0], rv[3], [(0, shade(steel, 0.8)), (1, shade(steel, 0.35))]), stroke=OUT, sw=2.5)
    th = [sw_pt(D0, 0, -PROJ), sw_pt(D0, 0, REVEAL), sw_pt(D1, 0, REVEAL), sw_pt(D1, 0, -PROJ)]
    c.poly(th, fill=shade(steel, 0.85), stroke=OUT, sw=2.5)
    for k in range(1, 6):
        d = D0 + (D1 - D0) * k / 6
        c.line(sw_pt(d, 0, -PROJ + 0.03), sw_pt(d, 0, REVEAL - 0.03), shade(steel, 0.6), 1.5, op=0.8)
    c.line(sw_pt(D0, 0.0, 0.02), sw_pt(D1, 0.0, 0.02), shade(steel, 1.4), 2, op=0.5)
    back = D.wall_quad(D0 - CW, D0, 0, H0 + CH, -PROJ)
    front = D.wall_quad(D1, D1 + CW, 0, H0 + CH, -PROJ)
    head = D.wall_quad(D0 - CW, D1 + CW, H0, H0 + CH, -PROJ)
    face = c.lin(sw_pt(D0, H0, 0), sw_pt(D0, 0, 0), [(0, shade(steel, 1.2)), (0.5, steel), (1, shade(steel, 0.75))])
    c.poly([sw_pt(D0 - CW, H0 + CH, -PROJ), sw_pt(D0 - CW, H0 + CH, 0), sw_pt(D1 + CW, H0 + CH, 0), sw_pt(D1 + CW, H0 + CH, -PROJ)], fill=shade(steel, 1.35), stroke=OUT, sw=2)
    c.poly([sw_pt(D1 + CW, 0, -PROJ), sw_pt(D1 + CW, H0 + CH, -PROJ), sw_pt(D1 + CW, H0 + CH, 0), sw_pt(D1 + CW, 0, 0)], fill=shade(steel, 0.9), stroke=OUT, sw=2)
    c.poly([sw_pt(D0, 0, -PROJ), sw_pt(D0, H0, -PROJ), sw_pt(D0, H0, 0), sw_pt(D0, 0, 0)], fill=shade(steel, 1.1), stroke=OUT, sw=1.5)
    for q in (head, back, front):
        c.poly(q, fill=face, stroke=OUT, sw=3)
    # folded edge of the pressing, and the mitre where head meets the jambs
    for d in (D0 - CW * 0.5, D1 + CW * 0.5):
        c.line(sw_pt(d, 0.04, -PROJ), sw_pt(d, H0 + CH * 0.5, -PROJ), shade(steel, 0.55), 1.5, op=0.8)
    c.line(sw_pt(D0 - CW * 0.5, H0 + CH * 0.5, -PROJ), sw_pt(D1 + CW * 0.5, H0 + CH * 0.5, -PROJ), shade(steel, 0.55), 1.5, op=0.8)
    c.line(sw_pt(D0 - CW, H0 + CH, -PROJ), sw_pt(D0, H0, -PROJ), shade(steel, 0.5), 1.2, op=0.8)
    c.line(sw_pt(D1 + CW, H0 + CH, -PROJ), sw_pt(D1, H0, -PROJ), shade(steel, 0.5), 1.2, op=0.8)
    # bolts up the jambs and along the head
    for d in (D0 - CW * 0.5, D1 + CW * 0.5):
        for k in range(7):
            h = 0.2 + (H0 - 0.2) * k / 6
            c.circle(sw_pt(d, h, -PROJ), 2.8, fill=shade(steel, 1.4), stroke=OUT, sw=1)
    for k in range(6):
        d = D0 + (D1 - D0) * (k + 0.5) / 6
        c.circle(sw_pt(d, H0 + CH * 0.5, -PROJ), 2.5, fill=shade(steel, 1.4), stroke=OUT, sw=1)
    # the strike plate on the front jamb and rust where water has run
    sp = D.wall_quad(D1 + 0.01, D1 + CW * 0.4, 0.9, 1.1, -PROJ)
    c.poly(sp, fill=shade(steel, 0.7), stroke=OUT, sw=1.2)
    rust = "#5a3320"
    for d, h0, ln in ((D0 - CW * 0.3, 2.3, 0.5), (D1 + CW * 0.6, 1.9, 0.7), (D1 + CW * 0.3, 0.5, 0.4)):
        a, b = sw_pt(d, h0, -PROJ), sw_pt(d, h0 - ln, -PROJ)
        c.poly([(a[0] - 0.025, a[1]), (a[0] + 0.025, a[1]), (b[0] + 0.008, b[1]), (b[0] - 0.008, b[1])],
               fill=c.lin(a, b, [(0, rust, 0.5), (1, rust, 0)]))
    for q in (D.wall_quad(D0 - CW, D0, 0, 0.22, -PROJ), D.wall_quad(D1, D1 + CW, 0, 0.22, -PROJ)):
        c.poly(q, fill=c.lin(q[1], q[0], [(0, rust, 0), (1, rust, 0.55)]))

def steel_frame_svg():
    c = WorldCanvas((D.BOX_X0, D.BOX_X1, D.BOX_Y0, D.BOX_Y1))     # the wood frame's canvas, so the pivot is shared
    assert (c.svg.w, c.svg.h) == (D.SW, D.SH)
    draw_steel_frame(c)
    return c

# ------------------------------------------------------------------ trap door in the floor
# The floor's perspective (rooms.py): a floor point at lateral x0 (back-wall units)
# and distance q (1 at the back wall) shows at x = x0/q, y = FVPY - (FVPY - FLOOR_BACK)/q.
FLOOR_Z = 17.8          # distance of the back wall in floor units, from the square flagstones
CAM_H = FVPY - FLOOR_BACK

def fproj(x0, h, z):
    """World point of a real point: lateral x0, height h over the floor, depth z (0 at the back wall, + towards the viewer)."""
    q = 1.0 - z / FLOOR_Z
    return (x0 / q, FVPY - (CAM_H - h) / q)

def z_of_y(y):
    return FLOOR_Z * (1.0 - CAM_H / (FVPY - y))

TRAP_X = 0.0                         # drawn for the room's centre line
TRAP_BACK_Y, TRAP_FRONT_Y = -3.4, -4.1
TZ0, TZ1 = z_of_y(TRAP_BACK_Y), z_of_y(TRAP_FRONT_Y)
TW = 0.9 * (1.0 - TZ1 / FLOOR_Z)     # half width, so the front edge is 1.8 units wide on screen
RIM = 0.07                           # the trimmer boards round the opening
LID_OPEN = 102.0                     # degrees the lid has swung up round its back hinge
LID_T = 0.06

def trap_centre():
    return (TRAP_X, (TRAP_BACK_Y + TRAP_FRONT_Y) / 2)

def tp(u, v, h=0.0):
    """Point on the hatch: u -1..1 across, v 0 (back) .. 1 (front)."""
    x, y = fproj(u * TW, h, TZ0 + (TZ1 - TZ0) * v)
    return (x + TRAP_X, y)

def tq(u0, u1, v0, v1, h=0.0):
    return [tp(u0, v0, h), tp(u1, v0, h), tp(u1, v1, h), tp(u0, v1, h)]

def lid_pt(u, w, t=0.0):
    """Point on the raised lid: w 0 at the hinge .. 1 at the free edge, t through its thickness."""
    a = math.radians(LID_OPEN)
    L = TZ1 - TZ0
    z = TZ0 + w * L * math.cos(a) - t * math.sin(a)
    h = w * L * math.sin(a) + t * math.cos(a)
    x, y = fproj(u * TW, h, z)
    return (x + TRAP_X, y)

TRAP_WOOD = "#4a3526"

def draw_trap_rim(c):
    r = RIM / TW
    rv = RIM / (TZ1 - TZ0)
    # soft dark round the rim where dirt has gathered
    c.poly(tq(-1 - 2.2 * r, 1 + 2.2 * r, -2.2 * rv, 1 + 2.2 * rv), fill="#000000", op=0.18)
    outer = tq(-1 - r, 1 + r, -rv, 1 + rv)
    c.poly(outer, fill=c.lin(outer[0], outer[3], [(0, shade(TRAP_WOOD, 0.7)), (1, shade(TRAP_WOOD, 0.9))]), stroke=OUT, sw=2)
    # mitres at the corners of the trimmer
    for a, b in ((tp(-1 - r, -rv), tp(-1, 0)), (tp(1 + r, -rv), tp(1, 0)), (tp(-1 - r, 1 + rv), tp(-1, 1)), (tp(1 + r, 1 + rv), tp(1, 1))):
        c.line(a, b, shade(TRAP_WOOD, 0.45), 1.2, op=0.8)

def draw_trap_closed(c):
    draw_trap_rim(c)
    c.poly(tq(-1, 1, 0, 1), fill="#070504")                  # the gap round the lid
    g = 0.018
    lid = tq(-1 + g / TW, 1 - g / TW, g, 1 - g)
    wood = TRAP_WOOD
    c.poly(lid, fill=c.lin(lid[0], lid[3], [(0, shade(wood, 0.85)), (1, shade(wood, 1.1))]), stroke=OUT, sw=2)
    # planks running into the room, like the floor boards
    n = 6
    for k in range(n):
        u0, u1 = -1 + 2 * k / n, -1 + 2 * (k + 1) / n
        jc = [1.0, 0.93, 1.06, 0.97, 1.03, 0.9][k]
        q = tq(u0 + 0.01, u1 - 0.01, g + 0.01, 1 - g - 0.01)
        c.poly(q, fill=shade(wood, jc), op=0.85)
        if k: c.line(tp(u0, g), tp(u0, 1 - g), OUT, 1.6, op=0.9)
        c.line(tp(u0 + 0.12, 0.15), tp(u0 + 0.14, 0.7), shade(wood, 0.7), 1.1, op=0.7)   # grain
    # worn edge at the front, where boots step
    c.poly(tq(-0.9, 0.9, 0.86, 0.98), fill=shade(wood, 1.3), op=0.25)
    # iron strap hinges from the back edge
    for u in (-0.62, 0.62):
        st = tq(u - 0.05, u + 0.05, 0.0, 0.55)
        c.poly(st, fill=c.lin(st[0], st[1], [(0, shade(IRON, 1.2)), (1, IRON_D)]), stroke=OUT, sw=1.4)
        c.poly([tp(u - 0.05, 0.55), tp(u + 0.05, 0.55), tp(u, 0.62)], fill=IRON, stroke=OUT, sw=1.2)
        c.poly(tq(u - 0.075, u + 0.075, -0.06, 0.05), fill=shade(IRON, 0.9), stroke=OUT, sw=1.4)
        for v in (0.15, 0.4):
            c.circle(tp(u, v), 1.7, fill=shade(IRON, 1.6), stroke=OUT, sw=0.7)
    # recessed ring pull near the front
    rc = tp(0, 0.74)
    c.ellipse(rc, 14, 6, fill="#0b0807", stroke=OUT, sw=1.2)
    c.ellipse((rc[0], rc[1] + 0.005), 11, 4.2, stroke=OUT, sw=4.5)
    c.ellipse((rc[0], rc[1] + 0.005), 11, 4.2, stroke=shade(IRON, 1.3), sw=2.2)
    c.poly([(rc[0] - 0.04, rc[1] + 0.02), (rc[0] + 0.04, rc[1] + 0.02), (rc[0] + 0.035, rc[1] + 0.045), (rc[0] - 0.035, rc[1] + 0.045)], fill=shade(IRON, 0.9), stroke=OUT, sw=1)
    # dust settled on the boards
    c.poly(tq(-1 + g / TW, 1 - g / TW, g, 0.25), fill="#000000", op=0.15)

def draw_trap_open(c):
    draw_trap_rim(c)
    # the hole: the far shaft wall drops away below the back edge, the rest is black
    c.poly(tq(-1, 1, 0, 1), fill="#030202")
    depth = 0.5
    bw = [tp(-1, 0), tp(1, 0), tp(1, 0, -depth), tp(-1, 0, -depth)]
    c.poly(bw, fill=c.lin(bw[0], bw[3], [(0, "#2a211a"), (0.5, "#120e0b"), (1, "#030202", 0)]))
    for k in range(1, 4):
        h = -0.11 * k
        c.line(tp(-1, 0, h), tp(1, 0, h), "#000000", 1.5, op=0.5 - 0.1 * k)
    for sgn in (-1, 1):
        sd = [tp(sgn, 0), tp(sgn, 1), tp(sgn, 1, -0.35), tp(sgn, 0, -depth)]
        c.poly(sd, fill=c.lin(tp(sgn, 0), tp(sgn, 0, -depth), [(0, "#1c1611", 0.9), (1, "#030202", 0)]))
    # the top of a ladder going down against the far wall
    for u in (-0.22, 0.22):
        c.line(tp(u, 0.02, 0.08), tp(u, 0.02, -0.42), "#2f241b", 4, op=0.85)
    c.line(tp(-0.22, 0.02, -0.12), tp(0.22, 0.02, -0.12), "#2f241b", 3, op=0.7)
    c.line(tp(-0.22, 0.02, -0.34), tp(0.22, 0.02, -0.34), "#2f241b", 3, op=0.35)
    # cold air seems to breathe out of it: the rim edge lit faintly
    c.line(tp(-1, 1), tp(1, 1), shade(TRAP_WOOD, 1.25), 1.5, op=0.5)
    # the lid stands up behind the opening on its hinges, its underside to us
    wood = TRAP_WOOD
    edge = [lid_pt(-1, 1, 0), lid_pt(1, 1, 0), lid_pt(1, 1, LID_T), lid_pt(-1, 1, LID_T)]
    under = [lid_pt(-1, 0), lid_pt(1, 0), lid_pt(1, 1), lid_pt(-1, 1)]
    # shadow of the lid on the floor behind it
    sh = [tp(-1.02, 0), tp(1.02, 0), tp(0.95, -0.35), tp(-0.95, -0.35)]
    c.poly(sh, fill="#000000", op=0.3)
    c.poly(hull(under + edge), fill=shade(wood, 0.55), stroke=OUT, sw=2)
    c.poly(under, fill=c.lin(under[0], under[3], [(0, shade(wood, 0.7)), (1, shade(wood, 0.95))]), stroke=OUT, sw=2)
    n = 6
    for k in range(1, n):
        u = -1 + 2 * k / n
        c.line(lid_pt(u, 0.02), lid_pt(u, 0.98), OUT, 1.4, op=0.8)
    # battens and the diagonal brace on the underside
    for w in (0.18, 0.82):
        b = [lid_pt(-0.92, w - 0.07), lid_pt(0.92, w - 0.07), lid_pt(0.92, w + 0.07), lid_pt(-0.92, w + 0.07)]
        c.poly(b, fill=c.lin(b[0], b[3], [(0, shade(wood, 0.8)), (1, shade(wood, 1.1))]), stroke=OUT, sw=1.6)
    br = [lid_pt(-0.85, 0.25), lid_pt(-0.68, 0.25), lid_pt(0.85, 0.75), lid_pt(0.68, 0.75)]
    c.poly(br, fill=shade(wood, 0.95), stroke=OUT, sw=1.6)
    for u, w in ((-0.8, 0.18), (0.8, 0.18), (-0.8, 0.82), (0.8, 0.82), (0, 0.18), (0, 0.82)):
        c.circle(lid_pt(u, w), 1.6, fill=shade(IRON, 1.5), stroke=OUT, sw=0.6)
    # the strap hinges fold round the back edge
    for u in (-0.62, 0.62):
        c.poly([tp(u - 0.075, -0.06), tp(u + 0.075, -0.06), tp(u + 0.075, 0.03), tp(u - 0.075, 0.03)], fill=shade(IRON, 0.9), stroke=OUT, sw=1.4)
        c.poly([lid_pt(u - 0.05, 0), lid_pt(u + 0.05, 0), lid_pt(u + 0.05, 0.06), lid_pt(u - 0.05, 0.06)], fill=IRON, stroke=OUT, sw=1.2)
    # the free top edge catches what light there is
    c.poly(edge, fill=shade(wood, 1.2), stroke=OUT, sw=1.5)

def trap_box():
    a = fit_box(draw_trap_open, margin=0.04)
    b = fit_box(draw_trap_closed, margin=0.04)
    return (min(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), max(a[3], b[3]))

# ------------------------------------------------------------------ elevator call panel (back wall, face on)
def elevator_panel(ready):
    W, H = 36, 60
    svg = SVG(W, H)
    cx = W / 2
    brass = BRASS
    svg.rect(3, 4, 31, 54, fill="#000000", op=0.35, rx=4)
    svg.rect(2, 2, 31, 54, fill=svg.lin(2, 2, 33, 56, [(0, shade(brass, 1.3)), (0.45, brass), (1, shade(brass, 0.55))]), stroke=OUT, sw=1.5, rx=4)
    svg.rect(4.5, 4.5, 26, 49, stroke=shade(brass, 1.6), sw=0.8, rx=3, op=0.45)
    for y in (7, 51):
        svg.circle(cx - 0.5, y, 1.6, fill=shade(brass, 0.8), stroke=OUT, sw=0.6)
        svg.line((cx - 1.5, y - 0.8), (cx + 0.5, y + 0.8), OUT, 0.6)
    # arrow lamp above the button
    lamp = "#e0a050" if ready else "#3a2c1c"
    if ready:
        svg.circle(cx - 0.5, 19, 9, fill=svg.rad(cx - 0.5, 19, 9, [(0, "#f0b866", 0.45), (1, "#f0b866", 0)]))
    svg.rect(cx - 6.5, 13, 12, 12, fill="#15100c", stroke=OUT, sw=1, rx=2)
    svg.poly([(cx - 0.5, 15.5), (cx + 3.5, 21.5), (cx - 4.5, 21.5)], fill=lamp, op=1 if ready else 0.9)
    if ready:
        svg.poly([(cx - 0.5, 16.8), (cx + 1.8, 20.5), (cx - 2.8, 20.5)], fill="#ffe2a8", op=0.8)
    # the call button in its bezel
    by = 37
    svg.circle(cx - 0.5, by, 8.5, fill=svg.lin(0, by - 9, 0, by + 9, [(0, shade(brass, 0.55)), (1, shade(brass, 1.35))]), stroke=OUT, sw=1.2)
    if ready:
        svg.circle(cx - 0.5, by, 13, fill=svg.rad(cx - 0.5, by, 13, [(0, "#f0b866", 0.5), (0.6, "#e0a050", 0.15), (1, "#e0a050", 0)]))
        svg.circle(cx - 0.5, by, 5.8, fill=svg.rad(cx - 1.5, by - 1.5, 7, [(0, "#fff0c8"), (0.5, "#f0b060"), (1, "#a8602a")]), stroke=OUT, sw=1)
    else:
        svg.circle(cx - 0.5, by, 5.8, fill=svg.rad(cx - 2, by - 2, 7, [(0, "#6a5a48"), (0.6, "#3e3228"), (1, "#221a14")]), stroke=OUT, sw=1)
    svg.path(f"M{fmt(cx - 4.5)},{fmt(by - 1.5)} A4.5,4.5 0 0 1 {fmt(cx + 1)},{fmt(by - 4.8)}", stroke="#ffffff", sw=1, sop=0.45 if ready else 0.2)
    # tarnish low down
    svg.rect(2, 44, 31, 12, fill=svg.lin(0, 44, 0, 56, [(0, "#1d2a1c", 0), (1, "#1d2a1c", 0.35)]), rx=4)
    return svg

# ------------------------------------------------------------------ prompt bubble
BUBBLE_W, BUBBLE_H = 90, 90
BUBBLE_C, BUBBLE_R = (45, 40), 36

def prompt_bubble():
    svg = SVG(BUBBLE_W, BUBBLE_H)
    cx, cy = BUBBLE_C
    R = BUBBLE_R
    brass_l, brass_d = "#c8a868", "#4e3b1d"
    # a round frame with a short pointer down to the thing it belongs to
    tip = (cx, BUBBLE_H - 2)
    a = math.radians(22)
    left, right = (cx - math.sin(a) * R, cy + math.cos(a) * R), (cx + math.sin(a) * R, cy + math.cos(a) * R)
    d = (f"M{fmt(right[0])},{fmt(right[1])} L{fmt(tip[0])},{fmt(tip[1])} L{fmt(left[0])},{fmt(left[1])} "
         f"A{R},{R} 0 1 1 {fmt(right[0])},{fmt(right[1])} Z")
    svg.open_g("translate(0 1.5)")
    svg.path(d, fill="#000000", op=0.35)
    svg.close_g()
    svg.path(d, fill=svg.lin(cx - R, cy - R, cx + R, cy + R, [(0, brass_l), (0.45, BRASS), (1, brass_d)]), stroke=OUT, sw=2)
    svg.circle(cx, cy, R - 3, stroke=brass_l, sw=0.9, op=0.4)
    svg.circle(cx, cy, R - 6, fill=svg.rad(cx, cy - 8, R, [(0, "#2e2520"), (0.7, "#17120f"), (1, "#0c0908")]), stroke=OUT, sw=1.8)
    svg.path(f"M{fmt(cx - R + 10)},{fmt(cy - 2)} A{R - 10},{R - 10} 0 0 1 {fmt(cx + 12)},{fmt(cy - R + 12)}", stroke="#dccfb0", sw=1.3, sop=0.12)
    svg.poly([(cx - 4, cy + R - 3.5), (cx + 4, cy + R - 3.5), (cx, BUBBLE_H - 9)], fill=shade(BRASS, 0.75))
    return svg

# ------------------------------------------------------------------ main
if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites"
    info = {}
    door_origin = D.bottom_centre()
    c = lock_svg(); c.svg.save(f"{out}/doors/lock.svg")
    info["doors/lock"] = pivot_info(c, lock_pivot(), door_origin)
    info["doors/lock"]["room_position"] = [round(v, 3) for v in lock_pivot()]
    c = steel_frame_svg(); c.svg.save(f"{out}/doors/steel_frame.svg")
    info["doors/steel_frame"] = dict(size=[D.SW, D.SH], same_as="exit_frame")
    box = trap_box()
    for name, draw in (("trapdoor_closed", draw_trap_closed), ("trapdoor_open", draw_trap_open)):
        c = render(draw, box); c.svg.save(f"{out}/doors/{name}.svg")
        info[f"doors/{name}"] = pivot_info(c, trap_centre())
    for name, ready in (("elevator_panel", False), ("elevator_panel_ready", True)):
        elevator_panel(ready).save(f"{out}/doors/{name}.svg")
    info["doors/elevator_panel"] = dict(size=[36, 60], pivot=[0.5, 0.5])
    prompt_bubble().save(f"{out}/furniture/prompt_bubble.svg")
    info["furniture/prompt_bubble"] = dict(size=[BUBBLE_W, BUBBLE_H], pivot=[0.5, round(2 / BUBBLE_H, 4)],
                                           icon_offset=[0.0, round((BUBBLE_H - 2 - BUBBLE_C[1]) / PPU, 3)],
                                           icon_size=round(2 * (BUBBLE_R - 10) / PPU, 2))
    print(json.dumps(info, indent=1))
