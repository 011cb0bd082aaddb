"""Tiny SVG writer restricted to what nanosvg draws, plus the room geometry."""
import math, random

def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s

def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)

def hex2rgb(h):
    h = h.lstrip('#'); return tuple(int(h[i:i+2], 16) for i in (0, 2, 4))

def rgb2hex(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)

def mix(a, b, t):
    a, b = hex2rgb(a), hex2rgb(b)
    return rgb2hex([a[i] + (b[i] - a[i]) * t for i in range(3)])

def shade(c, k):
    """k<1 darkens, k>1 lightens towards white."""
    if k <= 1: return mix('#000000', c, k)
    r = hex2rgb(c)
    return rgb2hex([min(255, v * k + 4 * (k - 1)) for v in r])

def jitter(c, rng, amt):
    r = hex2rgb(c); f = 1 + rng.uniform(-amt, amt)
    return rgb2hex([v * f for v in r])

class SVG:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._gid = 0

    def _attrs(self, fill=None, stroke=None, sw=None, op=None, fop=None, sop=None, extra=""):
        a = []
        a.append(f'fill="{fill}"' if fill else 'fill="none"')
        if stroke:
            a.append(f'stroke="{stroke}"')
            a.append(f'stroke-width="{fmt(sw if sw is not None else 3)}"')
            a.append('stroke-linejoin="round"')
        if op is not None: a.append(f'opacity="{op:.3g}"')
        if fop is not None: a.append(f'fill-opacity="{fop:.3g}"')
        if sop is not None: a.append(f'stroke-opacity="{sop:.3g}"')
        if extra: a.append(extra)
        return " ".join(a)

    def gid(self, p="g"):
        self._gid += 1; return f"{p}{self._gid}"

    def _stops(self, stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            o = st[2] if len(st) > 2 else 1
            out.append(f'<stop offset="{off:.3g}" stop-color="{col}" stop-opacity="{o:.3g}"/>')
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        i = self.gid("l")
        self.defs.append(f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{i})"

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        i = self.gid("r")
        f = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{i}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{f}>{self._stops(stops)}</radialGradient>')
        return f"url(#{i})"

    def poly(self, p, fill=None, stroke=None, sw=None, **k):
        self.body.append(f'<polygon points="{pts(p)}" {self._attrs(fill, stroke, sw, **k)}/>')

    def pline(self, p, stroke, sw=3, op=None, cap="round"):
        self.body.append(f'<polyline points="{pts(p)}" {self._attrs(None, stroke, sw, op=op)} stroke-linecap="{cap}"/>')

    def line(self, a, b, stroke, sw=3, op=None, cap="round"):
        self.body.append(f'<line x1="{fmt(a[0])}" y1="{fmt(a[1])}" x2="{fmt(b[0])}" y2="{fmt(b[1])}" {self._attrs(None, stroke, sw, op=op)} stroke-linecap="{cap}"/>')

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=None, rx=None, **k):
        r = f' rx="{fmt(rx)}"' if rx else ""
        self.body.append(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} {self._attrs(fill, stroke, sw, **k)}/>')

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, **k):
        self.body.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {self._attrs(fill, stroke, sw, **k)}/>')

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, **k):
        self.body.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {self._attrs(fill, stroke, sw, **k)}/>')

    def path(self, d, fill=None, stroke=None, sw=None, **k):
        self.body.append(f'<path d="{d}" {self._attrs(fill, stroke, sw, **k)}/>')

    def open_g(self, transform=None, op=None):
        a = []
        if transform: a.append(f'transform="{transform}"')
        if op is not None: a.append(f'opacity="{op:.3g}"')
        self.body.append("<g " + " ".join(a) + ">")

    def close_g(self):
        self.body.append("</g>")

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
                + "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" + "\n".join(self.body) + "\n</svg>\n")

    def save(self, path):
        import os
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f: f.write(self.text())

def blob_path(cx, cy, rx, ry, rng, n=9, rough=0.35):
    """A closed irregular blob (stains, damp patches) as a smooth path."""
    p = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uniform(-rough, rough)
        p.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    d = []
    for i in range(n):
        a, b = p[i], p[(i + 1) % n]
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        if i == 0:
            pm = ((p[-1][0] + a[0]) / 2, (p[-1][1] + a[1]) / 2)
            d.append(f"M{fmt(pm[0])},{fmt(pm[1])}")
        d.append(f"Q{fmt(a[0])},{fmt(a[1])} {fmt(m[0])},{fmt(m[1])}")
    return " ".join(d) + " Z"

# ---- room geometry (world units, y up) -> background px --------------------
PPU = 100.0
def X(x): return (x + 10.0) * PPU
def Y(y): return (5.4 - y) * PPU
def P(x, y): return (X(x), Y(y))

BACK_X = 6.8       # half width of the back wall / floor back edge
FLOOR_BACK = -2.1  # y of the floor's back edge
WALL_TOP = 3.6     # y of the back wall's top edge
FRONT_Y, FRONT_X = -5.4, 9.0
WALL_H = WALL_TOP - FLOOR_BACK
FLOOR_SLOPE = (FRONT_X - BACK_X) / (FLOOR_BACK - FRONT_Y)   # dx per unit of y drop
CEIL_END_X = 9.6   # where the ceiling line meets y = 5.4

# vanishing point of the right side wall (floor line meets ceiling line)
_ks = (5.4 - WALL_TOP) / (CEIL_END_X - BACK_X)
_kf = 1.0 / FLOOR_SLOPE
VPX = BACK_X - WALL_H / (_kf + _ks)
VPY = FLOOR_BACK + _kf * (BACK_X - VPX)
# real depth along the side wall: 1/s = 1 - DEPTH_K * d
DEPTH_K = 0.19
# floor vanishing point (floor side edges meet)
FVPY = FLOOR_BACK + BACK_X / FLOOR_SLOPE

def s_of_depth(d): return 1.0 / (1.0 - DEPTH_K * d)
def depth_of_s(s): return (1.0 - 1.0 / s) / DEPTH_K

def side(s, h, right=True):
    """World point on a side wall: s = perspective scale (1 at the back corner), h = height above the floor in back-wall units."""
    x = VPX + (BACK_X - VPX) * s
    y = VPY + ((FLOOR_BACK + h) - VPY) * s
    return (x if right else -x, y)

def sideP(s, h, right=True):
    return P(*side(s, h, right))

def sideD(d, h, right=True):
    return sideP(s_of_depth(d), h, right)

def floor_x_at(y):
    """Half width of the floor at height y (on the floor line)."""
    return BACK_X + (FLOOR_BACK - y) * FLOOR_SLOPE

def side_affine(d, h, right=True):
    """SVG matrix() placing a motif drawn in px (u right, v down, origin at its centre) on a side wall at real depth d, height h."""
    s = s_of_depth(d)
    x0, y0 = sideP(s, h, right)
    ds = DEPTH_K * s * s                       # ds per unit of depth
    m_a = (BACK_X - VPX) * ds * (1 if right else -1)
    m_b = -((FLOOR_BACK + h) - VPY) * ds
    return f"matrix({m_a:.4f} {m_b:.4f} 0 {s:.4f} {x0:.1f} {y0:.1f})"
