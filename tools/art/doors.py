"""Side-wall doors. Geometry is built on the right wall in world units, then mirrored for the left wall."""
import math, sys, json
from lib import *

D0, D1 = 0.8, 2.05       # real depth of the opening along the wall
H0 = 2.3                 # opening height in back-wall units
CW, CH = 0.14, 0.16      # casing width (jambs) and head height
PROJ = 0.05              # casing stands this far out of the wall
REVEAL = 0.2             # wall thickness seen in the opening
LEAF_T = 0.05            # the closed leaf sits this far into the opening
OPEN_ANG = 80.0          # how far the open leaf has swung into the room

OUT = "#120d0a"

def sw_pt(d, h, shift=0.0):
    """World point on the right wall at depth d, height h, moved 'shift' units into the wall (negative: into the room)."""
    s = s_of_depth(d)
    x, y = side(s, h)
    return (x + shift * s, y)

def _open_leaf_pts():
    a = math.radians(OPEN_ANG)
    free_d = D0 + math.cos(a) * (D1 - D0)
    out = math.sin(a) * (D1 - D0)
    return [sw_pt(free_d, 0, -PROJ - out), sw_pt(free_d, H0, -PROJ - out)]

def _box():
    pts_ = _open_leaf_pts() + wall_quad(D0 - CW - 0.16, D1 + CW + 0.16, -0.02, H0 + CH + 0.16) + [sw_pt(D1 + CW, 0, 0)]
    xs = [p[0] for p in pts_]; ys = [p[1] for p in pts_]
    f = lambda v, up: (math.ceil(v * 10) if up else math.floor(v * 10)) / 10.0
    return f(min(xs) - 0.06, False), f(max(xs) + 0.04, True), f(min(ys) - 0.06, False), f(max(ys) + 0.04, True)

# sprite box in world units (right wall)
BOX_X0, BOX_X1, BOX_Y0, BOX_Y1 = 0, 0, 0, 0

def bottom_centre():
    a, b = sw_pt(D0, 0), sw_pt(D1, 0)
    return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)

class DoorCanvas:
    def __init__(self, mirror):
        self.svg = SVG(SW, SH)
        self.mirror = mirror

    def px(self, p):
        x = (p[0] - BOX_X0) * PPU
        if self.mirror: x = SW - x
        return (x, (BOX_Y1 - p[1]) * PPU)

    def poly(self, world_pts, **k):
        self.svg.poly([self.px(p) for p in world_pts], **k)

    def line(self, a, b, col, sw=2, op=None):
        self.svg.line(self.px(a), self.px(b), col, sw, op=op)

    def lin(self, a, b, stops):
        pa, pb = self.px(a), self.px(b)
        return self.svg.lin(pa[0], pa[1], pb[0], pb[1], stops)

def wall_quad(d0, d1, h0, h1, shift=0.0):
    return [sw_pt(d0, h0, shift), sw_pt(d0, h1, shift), sw_pt(d1, h1, shift), sw_pt(d1, h0, shift)]

BOX_X0, BOX_X1, BOX_Y0, BOX_Y1 = _box()
SW = int(round((BOX_X1 - BOX_X0) * PPU))
SH = int(round((BOX_Y1 - BOX_Y0) * PPU))

def leaf_front_d():
    """Depth where the recessed leaf disappears behind the front jamb."""
    s1 = s_of_depth(D1)
    k = BACK_X - VPX
    s = k * s1 / (k + LEAF_T)
    return depth_of_s(s)

# ------------------------------------------------------------------ frame
def draw_frame(c, wood="#3e2c20", dark=False):
    svg = c.svg
    # soft shadow on the wall round the casing
    for k, op in ((0.16, 0.12), (0.1, 0.16), (0.05, 0.2)):
        c.poly(wall_quad(D0 - CW - k, D1 + CW + k, -0.02, H0 + CH + k), fill="#000000", op=op)
    # dark interior of the opening (so the frame alone reads as a doorway)
    draw_interior(c)
    # reveal: the wall thickness on the back jamb, and the threshold
    s0 = s_of_depth(D0)
    rv = [sw_pt(D0, 0, -PROJ), sw_pt(D0, H0, -PROJ), sw_pt(D0, H0, REVEAL), sw_pt(D0, 0, REVEAL)]
    c.poly(rv, fill=c.lin(rv[0], rv[3], [(0, shade(wood, 0.75)), (1, shade(wood, 0.35))]), stroke=OUT, sw=2.5)
    th = [sw_pt(D0, 0, -PROJ), sw_pt(D0, 0, REVEAL), sw_pt(D1, 0, REVEAL), sw_pt(D1, 0, -PROJ)]
    c.poly(th, fill=shade(wood, 0.8), stroke=OUT, sw=2.5)
    c.line(sw_pt(D0, 0.0, 0.02), sw_pt(D1, 0.0, 0.02), shade(wood, 1.3), 2, op=0.6)
    # casing: front faces stand PROJ out of the wall
    back = wall_quad(D0 - CW, D0, 0, H0 + CH, -PROJ)
    front = wall_quad(D1, D1 + CW, 0, H0 + CH, -PROJ)
    head = wall_quad(D0 - CW, D1 + CW, H0, H0 + CH, -PROJ)
    face = c.lin(sw_pt(D0, H0, 0), sw_pt(D0, 0, 0), [(0, shade(wood, 1.1)), (1, shade(wood, 0.8))])
    # top face of the head and outer face of the front jamb (they face the camera)
    c.poly([sw_pt(D0 - CW, H0 + CH, -PROJ), sw_pt(D0 - CW, H0 + CH, 0), sw_pt(D1 + CW, H0 + CH, 0), sw_pt(D1 + CW, H0 + CH, -PROJ)], fill=shade(wood, 1.25), stroke=OUT, sw=2)
    c.poly([sw_pt(D1 + CW, 0, -PROJ), sw_pt(D1 + CW, H0 + CH, -PROJ), sw_pt(D1 + CW, H0 + CH, 0), sw_pt(D1 + CW, 0, 0)], fill=shade(wood, 0.9), stroke=OUT, sw=2)
    # inner face of the back casing, on the way into the reveal
    c.poly([sw_pt(D0, 0, -PROJ), sw_pt(D0, H0, -PROJ), sw_pt(D0, H0, 0), sw_pt(D0, 0, 0)], fill=shade(wood, 1.05), stroke=OUT, sw=1.5)
    for q in (head, back, front):
        c.poly(q, fill=face, stroke=OUT, sw=3)
    # moulding lines on the casing
    for q in (wall_quad(D0 - CW * 0.7, D0 - CW * 0.3, 0.05, H0 + CH * 0.7, -PROJ),
              wall_quad(D1 + CW * 0.3, D1 + CW * 0.7, 0.05, H0 + CH * 0.7, -PROJ)):
        c.line(q[0], q[1], shade(wood, 0.6), 1.5, op=0.8)
        c.line(q[3], q[2], shade(wood, 1.35), 1.5, op=0.6)
    c.line(sw_pt(D0 - CW * 0.7, H0 + CH * 0.6, -PROJ), sw_pt(D1 + CW * 0.7, H0 + CH * 0.6, -PROJ), shade(wood, 0.6), 1.5, op=0.8)
    # plinth blocks at the foot of the jambs
    for d0, d1 in ((D0 - CW - 0.01, D0 + 0.005), (D1 - 0.005, D1 + CW + 0.01)):
        c.poly(wall_quad(d0, d1, 0, 0.3, -PROJ - 0.01), fill=shade(wood, 0.7), stroke=OUT, sw=2)
    # wear on the edge of the back jamb, where hands go
    c.line(sw_pt(D0, 0.9, -PROJ), sw_pt(D0, 1.5, -PROJ), shade(wood, 1.5), 2, op=0.35)

def draw_interior(c):
    q = [sw_pt(D0, 0, -PROJ), sw_pt(D0, H0, -PROJ), sw_pt(D1, H0, -PROJ), sw_pt(D1, 0, -PROJ)]
    g = c.lin(sw_pt(D1, H0, 0), sw_pt(D1, 0, 0), [(0, "#050404"), (0.75, "#0b0908"), (1, "#15110e")])
    c.poly(q, fill=g)

# ------------------------------------------------------------------ leaves
def leaf_map(u, v, dfront):
    d = D0 + (dfront - D0) * u
    return sw_pt(d, H0 * v, LEAF_T)

def leaf_quad(u0, u1, v0, v1, m):
    return [m(u0, v0), m(u0, v1), m(u1, v1), m(u1, v0)]

def draw_panels(c, m, wood, panel_rows=((0.06, 0.47), (0.55, 0.94)), cols=((0.12, 0.46), (0.56, 0.9)), deep=True):
    for v0, v1 in panel_rows:
        for u0, u1 in cols:
            q = leaf_quad(u0, u1, v0, v1, m)
            c.poly(q, fill=shade(wood, 0.78), stroke=OUT, sw=2)
            # bevel: top and back edges catch light, bottom and front are in shadow
            iq = leaf_quad(u0 + 0.05, u1 - 0.05, v0 + 0.03, v1 - 0.03, m)
            c.poly(iq, fill=c.lin(iq[1], iq[3], [(0, shade(wood, 1.08)), (1, shade(wood, 0.85))]), stroke=shade(wood, 0.5), sw=1.5)
            c.line(q[0], q[1], shade(wood, 0.5), 2.5, op=0.9)
            c.line(q[1], q[2], shade(wood, 0.55), 2, op=0.8)
            c.line(q[3], q[0], shade(wood, 1.3), 2, op=0.5)

def draw_knob(c, p, brass="#8a7040", plate=True, hs=1.0):
    x, y = c.px(p)
    if plate:
        c.svg.rect(x - 5 * hs, y - 20 * hs, 10 * hs, 38 * hs, fill=shade(brass, 0.6), stroke=OUT, sw=1.5, rx=4 * hs)
        c.svg.circle(x, y + 10 * hs, 2.2 * hs, fill="#050403")
    c.svg.ellipse(x - 3 * hs, y - 1, 9 * hs, 9 * hs, fill=c.svg.rad(x - 6 * hs, y - 5 * hs, 12 * hs, [(0, shade(brass, 1.5)), (0.6, brass), (1, shade(brass, 0.5))]), stroke=OUT, sw=2)
    c.svg.circle(x - 6 * hs, y - 4 * hs, 2.5 * hs, fill=shade(brass, 1.8), op=0.6)

def draw_closed(c, wood="#4b3427"):
    df = leaf_front_d()
    m = lambda u, v: leaf_map(u, v, df)
    q = leaf_quad(0, 1, 0, 1, m)
    c.poly(q, fill=c.lin(q[1], q[0], [(0, shade(wood, 1.05)), (0.6, wood), (1, shade(wood, 0.75))]), stroke=OUT, sw=3)
    # stiles/rails grain
    for u in (0.04, 0.5, 0.96):
        c.line(m(u, 0.02), m(u, 0.98), shade(wood, 0.75), 1.5, op=0.6)
    draw_panels(c, m, wood)
    # hinges on the back edge
    for v in (0.14, 0.84):
        c.poly(leaf_quad(0.0, 0.05, v - 0.03, v + 0.03, m), fill="#2a2622", stroke=OUT, sw=1.5)
    draw_knob(c, m(0.88, 0.42))
    # shadow line where the leaf meets the front jamb and gap at the floor
    c.line(m(1, 0), m(1, 1), "#000000", 4, op=0.6)
    c.line(m(0, 0.004), m(1, 0.004), "#000000", 3, op=0.7)
    # scuffs at the foot
    c.poly(leaf_quad(0.06, 0.94, 0.0, 0.05, m), fill="#000000", op=0.25)

def draw_steel(c, steel="#34393a"):
    df = leaf_front_d()
    m = lambda u, v: leaf_map(u, v, df)
    q = leaf_quad(0, 1, 0, 1, m)
    c.poly(q, fill=c.lin(q[1], q[3], [(0, shade(steel, 1.15)), (0.5, steel), (1, shade(steel, 0.7))]), stroke=OUT, sw=3)
    # inset plate
    iq = leaf_quad(0.08, 0.92, 0.04, 0.96, m)
    c.poly(iq, fill=c.lin(iq[1], iq[3], [(0, shade(steel, 1.05)), (1, shade(steel, 0.8))]), stroke=shade(steel, 0.5), sw=2)
    c.line(iq[3], iq[0], shade(steel, 1.35), 2, op=0.6)
    # horizontal straps with rivets
    for v in (0.18, 0.5, 0.82):
        bq = leaf_quad(0.0, 1.0, v - 0.035, v + 0.035, m)
        c.poly(bq, fill=c.lin(bq[1], bq[0], [(0, shade(steel, 1.2)), (1, shade(steel, 0.6))]), stroke=OUT, sw=2)
        for k in range(7):
            u = 0.06 + 0.88 * k / 6
            x, y = c.px(m(u, v))
            c.svg.circle(x, y, 3.2, fill=shade(steel, 1.3), stroke=OUT, sw=1.2)
    # rivets up the edges
    for u in (0.04, 0.96):
        for k in range(10):
            v = 0.05 + 0.9 * k / 9
            x, y = c.px(m(u, v))
            c.svg.circle(x, y, 2.6, fill=shade(steel, 1.25), stroke=OUT, sw=1)
    # rust running down from the straps
    rust = "#5a3320"
    for (u, v, ln) in ((0.3, 0.16, 0.12), (0.7, 0.48, 0.2), (0.45, 0.8, 0.1), (0.85, 0.14, 0.25), (0.2, 0.47, 0.3)):
        a, b = c.px(m(u, v)), c.px(m(u, v - ln))
        g = c.svg.lin(a[0], a[1], b[0], b[1], [(0, rust, 0.55), (1, rust, 0)])
        c.svg.poly([(a[0] - 4, a[1]), (a[0] + 4, a[1]), (b[0] + 1, b[1]), (b[0] - 1, b[1])], fill=g)
    c.poly(leaf_quad(0.0, 1.0, 0.0, 0.07, m), fill=rust, op=0.35)
    # lever handle and a heavy lock box
    lb = leaf_quad(0.72, 0.94, 0.36, 0.47, m)
    c.poly(lb, fill=shade(steel, 0.75), stroke=OUT, sw=2)
    x, y = c.px(m(0.86, 0.42))
    c.svg.rect(x - 22, y - 4, 26, 8, fill=shade(steel, 1.35), stroke=OUT, sw=2, rx=3)
    c.svg.circle(x, y, 6, fill=shade(steel, 1.2), stroke=OUT, sw=2)
    kx, ky = c.px(m(0.83, 0.38))
    c.svg.ellipse(kx, ky, 2.5, 4.5, fill="#050505")
    c.line(m(1, 0), m(1, 1), "#000000", 4, op=0.6)

def draw_open(c, wood="#4b3427"):
    draw_interior(c)
    # leaf swung into the room round the hinge on the back jamb, seen from its inner face
    a = math.radians(OPEN_ANG)
    hinge_d = D0
    free_d = D0 + math.cos(a) * (D1 - D0)
    out = math.sin(a) * (D1 - D0)

    def m(u, v):
        d = hinge_d + (free_d - hinge_d) * u
        return sw_pt(d, H0 * v, -PROJ - out * u)

    # shadow of the leaf on the floor
    sh = [m(0, 0), m(1, 0), (m(1, 0)[0] + 0.25, m(1, 0)[1] - 0.22), (m(0, 0)[0] + 0.05, m(0, 0)[1] - 0.25)]
    c.poly(sh, fill="#000000", op=0.35)
    q = leaf_quad(0, 1, 0, 1, m)
    # leaf edge (thickness) on the hinge side
    c.poly([m(0, 0), m(0, 1), sw_pt(hinge_d, H0, -PROJ + 0.08), sw_pt(hinge_d, 0, -PROJ + 0.08)], fill=shade(wood, 0.5), stroke=OUT, sw=2)
    c.poly(q, fill=c.lin(q[1], q[0], [(0, shade(wood, 1.1)), (0.6, shade(wood, 0.95)), (1, shade(wood, 0.7))]), stroke=OUT, sw=3)
    # free edge thickness
    e = 0.06
    c.poly([m(1, 0), m(1, 1), (m(1, 1)[0] - e, m(1, 1)[1] + 0.01), (m(1, 0)[0] - e, m(1, 0)[1] + 0.01)], fill=shade(wood, 0.6), stroke=OUT, sw=2)
    for u in (0.04, 0.5, 0.96):
        c.line(m(u, 0.02), m(u, 0.98), shade(wood, 0.75), 1.5, op=0.6)
    # mirrored panel layout: the hinge is now at u=0 on the right of the leaf
    draw_panels(c, m, shade(wood, 0.97))
    draw_knob(c, m(0.88, 0.42), hs=1.15)
    for v in (0.14, 0.84):
        c.poly(leaf_quad(0.0, 0.04, v - 0.03, v + 0.03, m), fill="#2a2622", stroke=OUT, sw=1.5)

def write(path, svg):
    svg.save(path)

if __name__ == "__main__":
    out = sys.argv[1]
    info = {}
    for side_name, mirror in (("exit", False), ("back", True)):
        c = DoorCanvas(mirror); draw_frame(c); write(f"{out}/{side_name}_frame.svg", c.svg)
        c = DoorCanvas(mirror); draw_closed(c); write(f"{out}/{side_name}_closed.svg", c.svg)
        c = DoorCanvas(mirror); draw_open(c); write(f"{out}/{side_name}_open.svg", c.svg)
        if side_name == "exit":
            c = DoorCanvas(mirror); draw_steel(c); write(f"{out}/exit_steel_closed.svg", c.svg)
        bc = bottom_centre()
        if mirror: bc = (-bc[0], bc[1])
        cpx = DoorCanvas(mirror).px(bottom_centre())
        info[side_name] = dict(size=[SW, SH], pivot_px=[round(cpx[0], 1), round(cpx[1], 1)], world_bottom_centre=[round(bc[0], 3), round(bc[1], 3)],
                               world_top_left=[(-BOX_X1 if mirror else BOX_X0), BOX_Y1])
    print(json.dumps(info, indent=1))
