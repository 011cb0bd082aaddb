"""Items that lie about the house: key, lockpicks, coins, pills, a torch, the
small shape paintings, and the glint that marks something on the floor.

Drawn at 100 px per world unit. Things lying on the floor are drawn from above
and squashed by FLAT, the floor's foreshortening near the walking line, with a
soft contact shadow; each one's pivot is where it touches the floor.
"""
import math, random, sys, json
from lib import *

OUT = "#120d0a"
FLAT = 0.55              # floor foreshortening (a touch more than the true 0.5, so small things still read)
BRASS, BRASS_L, BRASS_D = "#86693a", "#b89a5c", "#4a3819"
STEEL, STEEL_D = "#8a8e8a", "#4a4e4c"
GOLD = "#6b5536"         # picture frames, as on the room walls

def on_floor(svg, cx, cy, ang):
    """Open a group that lays plan-view drawing (px, origin at the item's centre) flat on the floor."""
    a = math.radians(ang)
    svg.open_g(f"matrix({math.cos(a):.4f} {FLAT * math.sin(a):.4f} {-math.sin(a):.4f} {FLAT * math.cos(a):.4f} {fmt(cx)} {fmt(cy)})")

def contact_shadow(svg, cx, cy, rx, ry, op=0.45):
    svg.ellipse(cx, cy, rx, ry, fill=svg.rad(cx, cy, rx, [(0, "#000000", op), (0.6, "#000000", op * 0.6), (1, "#000000", 0)]))

def circle_d(cx, cy, r):
    return (f"M{fmt(cx - r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx + r)},{fmt(cy)} "
            f"A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx - r)},{fmt(cy)} Z")

def regular(cx, cy, r, n, a0=-90, sy=1.0):
    return [(cx + math.cos(math.radians(a0 + 360 * i / n)) * r, cy + math.sin(math.radians(a0 + 360 * i / n)) * r * sy) for i in range(n)]

# ------------------------------------------------------------------ key
def key():
    W, H = 50, 26
    svg = SVG(W, H)
    cx, cy = 25, 13
    contact_shadow(svg, cx + 1, cy + 2.5, 22, 6, 0.4)
    on_floor(svg, cx, cy, -14)
    metal = svg.lin(-20, -8, 20, 8, [(0, BRASS_L), (0.45, BRASS), (1, BRASS_D)])
    # bow: a ring with a trefoil edge; then collar, shaft and the bit
    bow = circle_d(-14, 0, 8.5) + circle_d(-14, 0, 4.2)
    for d in (bow,):
        svg.path(d, fill=metal, stroke=OUT, sw=1.6, extra='fill-rule="evenodd"')
    svg.rect(-6.5, -3.2, 3, 6.4, fill=shade(BRASS, 0.9), stroke=OUT, sw=1.2, rx=1)
    svg.rect(-3.5, -2.1, 23, 4.2, fill=metal, stroke=OUT, sw=1.3, rx=1.4)
    svg.path("M12,1.8 L21,1.8 L21,9.5 L18.5,9.5 L18.5,6.5 L16,6.5 L16,9.5 L12,9.5 Z", fill=shade(BRASS, 0.85), stroke=OUT, sw=1.3)
    svg.line((-2, -0.6), (17, -0.6), BRASS_L, 0.9, op=0.7)
    svg.path(f"M{fmt(-20)},{fmt(-3)} A7,7 0 0 1 {fmt(-12)},{fmt(-7.5)}", stroke="#f0dca0", sw=1.2, sop=0.5)
    # dark tarnish in the ring and on the bit
    svg.circle(-14, 0, 6.4, stroke="#2a2210", sw=1.2, op=0.5)
    svg.rect(16, 6.5, 5, 3, fill="#2a3a20", op=0.35)
    svg.close_g()
    return svg, (cx, cy)

# ------------------------------------------------------------------ lockpicks
def lockpick():
    W, H = 50, 28
    svg = SVG(W, H)
    cx, cy = 25, 14
    contact_shadow(svg, cx, cy + 2.5, 23, 8, 0.4)
    on_floor(svg, cx, cy, 8)
    leather = "#4a2a1e"
    # an old leather wallet, flap open, the picks pushed into its stitched loops
    svg.rect(-21, -10, 22, 20, fill=svg.lin(-21, -10, 1, 10, [(0, shade(leather, 1.25)), (1, shade(leather, 0.7))]), stroke=OUT, sw=1.3, rx=2.5)
    svg.rect(-19, -8, 18, 16, stroke="#8a6a48", sw=0.7, op=0.45, rx=1.5)
    picks = [(-6.5, 22, "hook"), (-2.2, 19, "rake"), (2.2, 21, "diamond"), (6.5, 16, "wrench")]
    for y, ln, tip in picks:
        x0 = -14
        svg.rect(x0, y - 1.9, 12, 3.8, fill="#2a1a12", stroke=OUT, sw=0.8, rx=1)        # handle in its loop
        svg.rect(-2, y - 0.8, ln, 1.6, fill=svg.lin(0, y - 1, 0, y + 1, [(0, "#c8ccc6"), (1, STEEL_D)]), stroke=OUT, sw=0.7)
        ex = -2 + ln
        if tip == "hook":
            svg.pline([(ex - 0.5, y), (ex + 1.2, y - 2.6)], OUT, 2.3); svg.pline([(ex - 0.5, y), (ex + 1.2, y - 2.6)], "#b8bcb6", 1)
        elif tip == "rake":
            svg.pline([(ex - 6, y - 0.5), (ex - 4.5, y - 2.3), (ex - 3, y - 0.5), (ex - 1.5, y - 2.3), (ex, y - 0.5)], OUT, 2.2)
            svg.pline([(ex - 6, y - 0.5), (ex - 4.5, y - 2.3), (ex - 3, y - 0.5), (ex - 1.5, y - 2.3), (ex, y - 0.5)], "#b8bcb6", 0.9)
        elif tip == "diamond":
            svg.poly([(ex - 3, y), (ex - 1, y - 2.2), (ex + 1, y), (ex - 1, y + 0.8)], fill="#b8bcb6", stroke=OUT, sw=0.7)
        else:
            svg.pline([(ex, y - 0.2), (ex, y + 4)], OUT, 2.6); svg.pline([(ex, y - 0.2), (ex, y + 4)], "#a8aca6", 1.2)
        svg.line((0, y - 0.4), (ex - 2, y - 0.4), "#ffffff", 0.5, op=0.35)
    # the stitched band that holds them
    svg.rect(-9, -10.5, 3, 21, fill=shade(leather, 0.85), stroke=OUT, sw=0.9)
    for k in range(6):
        svg.line((-8.6, -8.5 + k * 3.4), (-6.4, -8.5 + k * 3.4), "#8a6a48", 0.6, op=0.7)
    svg.close_g()
    return svg, (cx, cy)

# ------------------------------------------------------------------ coins
def coin_face(svg, cx, cy, R, sy=1.0, seed=6):
    """An old worn bronze coin: rim, a bead ring, a rubbed star."""
    rim = [(cx + math.cos(i * math.tau / 32) * R, cy + math.sin(i * math.tau / 32) * R * sy) for i in range(32)]
    svg.poly(rim, fill=svg.lin(cx - R, cy - R * sy, cx + R, cy + R * sy, [(0, "#c4a460"), (0.5, "#927236"), (1, "#5e4620")]), stroke=OUT, sw=1.2)
    svg.ellipse(cx, cy, R * 0.78, R * 0.78 * sy, stroke="#5a4218", sw=max(0.6, R * 0.08), op=0.8)
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = R * (0.46 if i % 2 == 0 else 0.2)
        star.append((cx + math.cos(a) * r, cy + math.sin(a) * r * sy))
    svg.poly(star, fill="#b0924e", stroke="#5a4218", sw=max(0.5, R * 0.05))
    if R > 8:
        for i in range(14):
            a = i * math.tau / 14
            svg.circle(cx + math.cos(a) * R * 0.64, cy + math.sin(a) * R * 0.64 * sy, R * 0.035 + 0.2, fill="#5a4218", op=0.7)
    svg.path(blob_path(cx + R * 0.35, cy + R * 0.38 * sy, R * 0.25, R * 0.16 * sy, random.Random(seed), 7, 0.4), fill="#2a3a20", op=0.35)

def coin():
    S = 25
    svg = SVG(S, S)
    c, R = 12.5, 11.2
    coin_face(svg, c, c, R)
    svg.path(f"M{fmt(c - R * 0.8)},{fmt(c - 2)} A{fmt(R * 0.85)},{fmt(R * 0.85)} 0 0 1 {fmt(c + 1)},{fmt(c - R * 0.82)}", stroke="#f6e6b8", sw=1.1, sop=0.5)
    return svg, (c, c)

def flat_coin(svg, cx, cy, R, seed, edge=1.6):
    """A coin lying flat: its edge shows under the face."""
    svg.ellipse(cx, cy + edge, R, R * FLAT, fill="#4a3618", stroke=OUT, sw=1)
    coin_face(svg, cx, cy, R, FLAT, seed)

def coin_pile():
    W, H = 52, 32
    svg = SVG(W, H)
    contact_shadow(svg, 26, 23, 25, 8, 0.45)
    # a few scattered round a short stack
    flat_coin(svg, 10, 23, 8, 1)
    flat_coin(svg, 42, 24, 7.5, 2)
    # one stood on its edge against the stack
    svg.ellipse(37, 18, 3.2, 7.5, fill="#5e4620", stroke=OUT, sw=1)
    svg.ellipse(36, 18, 3, 7.3, fill=svg.lin(33, 11, 39, 25, [(0, "#c4a460"), (1, "#6e5428")]), stroke=OUT, sw=1)
    svg.ellipse(36, 18, 1.8, 5, stroke="#5a4218", sw=0.7, op=0.7)
    stack_x, base_y = 24, 24
    for k in range(4):
        flat_coin(svg, stack_x + [0, 1.2, -0.6, 0.8][k], base_y - k * 3.2, 8.5, 10 + k, edge=2.2)
    flat_coin(svg, 15, 26.5, 7.5, 3)
    svg.path("M17,12.5 A8,4 0 0 1 28,10.8", stroke="#f6e6b8", sw=1, sop=0.45)
    return svg, (26, 23)

# ------------------------------------------------------------------ pill bottle
def vitamin_bottle():
    W, H = 24, 36
    svg = SVG(W, H)
    cx = 12
    contact_shadow(svg, cx + 1.5, 32.5, 10, 3.2, 0.5)
    glass = svg.lin(4, 0, 20, 0, [(0, "#3a1c0a"), (0.3, "#8a4c1e"), (0.55, "#6a3412"), (1, "#2a1206")])
    # body with a rounded base seen a little from above
    svg.path("M4.5,14 L19.5,14 L19.5,30.5 A7.5,2.6 0 0 1 4.5,30.5 Z", fill=glass, stroke=OUT, sw=1.2)
    svg.ellipse(cx, 14, 7.5, 2.6, fill="#5a2c10", stroke=OUT, sw=1)
    # screw cap, its top face showing
    cap = svg.lin(5, 0, 19, 0, [(0, "#8a8474"), (0.35, "#c8c0aa"), (1, "#6a6456")])
    svg.path("M5.5,6 L18.5,6 L18.5,13 A6.5,2.2 0 0 1 5.5,13 Z", fill=cap, stroke=OUT, sw=1.1)
    svg.ellipse(cx, 6, 6.5, 2.2, fill="#d2cab4", stroke=OUT, sw=1)
    for x in range(7, 18, 2):
        svg.line((x, 8.6), (x, 13.4), "#6a6456", 0.6, op=0.7)
    # paper label with a faded red cross
    svg.path("M4.5,18 L19.5,18 L19.5,26.5 L4.5,26.5 Z", fill=svg.lin(0, 18, 0, 27, [(0, "#c8bc9e"), (1, "#9a8e72")]), stroke=OUT, sw=0.9)
    svg.poly([(11, 19.5), (13, 19.5), (13, 21.4), (15, 21.4), (15, 23.2), (13, 23.2), (13, 25), (11, 25), (11, 23.2), (9, 23.2), (9, 21.4), (11, 21.4)], fill="#8e3426")
    svg.line((6.3, 16), (6.3, 29.5), "#ffd8a8", 1.2, op=0.35)
    return svg, (cx, 32)

# ------------------------------------------------------------------ flashlight lying on its side
def flashlight():
    W, H = 58, 26
    svg = SVG(W, H)
    cx, cy = 29, 13
    contact_shadow(svg, cx, cy + 5, 26, 5.5, 0.5)
    a = -7
    svg.open_g(f"rotate({a} {cx} {cy})")
    x0, x1 = cx - 24, cx + 10          # barrel
    r = 4.6
    metal = svg.lin(0, cy - r, 0, cy + r, [(0, "#b4b6b0"), (0.35, "#868a86"), (1, "#2e302e")])
    svg.rect(x0, cy - r, x1 - x0, 2 * r, fill=metal, stroke=OUT, sw=1.2, rx=1.5)
    for x in range(x0 + 3, x0 + 16, 3):
        svg.line((x, cy - r + 0.8), (x, cy + r - 0.8), "#3a3c3a", 0.9, op=0.8)       # grip rings
    svg.rect(x0 + 19, cy - r - 1.4, 5, 2.2, fill="#2e2620", stroke=OUT, sw=0.8, rx=0.8)   # switch
    # the flared head and its brass bezel, the lens end a squashed oval towards us
    R = 7
    hx = x1 + 8
    svg.poly([(x1, cy - r), (hx, cy - R), (hx, cy + R), (x1, cy + r)],
             fill=svg.lin(0, cy - R, 0, cy + R, [(0, "#b4b6b0"), (0.35, "#868a86"), (1, "#2e302e")]), stroke=OUT, sw=1.2)
    svg.ellipse(hx + 0.5, cy, 2.6, R, fill=svg.lin(0, cy - R, 0, cy + R, [(0, BRASS_L), (1, BRASS_D)]), stroke=OUT, sw=1.1)
    svg.ellipse(hx + 1.2, cy, 1.7, R - 1.6, fill=svg.rad(hx + 1, cy - 2, 6, [(0, "#6a6a5a"), (1, "#1a1a16")]))
    svg.ellipse(hx + 1.3, cy - 2.4, 0.7, 1.4, fill="#fff4d0", op=0.55)
    # tail cap and a lanyard loop
    svg.rect(x0 - 2, cy - r + 0.8, 3, 2 * r - 1.6, fill="#2e302e", stroke=OUT, sw=0.9, rx=1)
    svg.ellipse(x0 - 4.5, cy + 1, 3, 1.8, stroke="#2a2420", sw=1.2)
    svg.line((x0 + 1, cy - r + 1.6), (x1 - 1, cy - r + 1.6), "#ffffff", 0.9, op=0.4)
    svg.close_g()
    return svg, (cx, cy + 4)

# ------------------------------------------------------------------ shape paintings
PAINT_W, PAINT_H = 60, 60
PAINTINGS = {
    # motif colours stay dim: the room's light does the rest
    "circle": ("#8a7a4a", "#28302c"),
    "diamond": ("#8a4a3e", "#2a2a30"),
    "square": ("#4e6a7a", "#2e2a24"),
    "hexa": ("#5e7a4e", "#2c2a2e"),
    "rectangle": ("#7a5a7e", "#2a2e28"),
}

def motif_points(shape, cx, cy, r):
    if shape == "diamond":
        return [(cx, cy - r), (cx + r * 0.78, cy), (cx, cy + r), (cx - r * 0.78, cy)]
    if shape == "square":
        k = r * 0.8
        return [(cx - k, cy - k), (cx + k, cy - k), (cx + k, cy + k), (cx - k, cy + k)]
    if shape == "hexa":
        return regular(cx, cy, r, 6, 0)
    if shape == "rectangle":
        return [(cx - r, cy - r * 0.58), (cx + r, cy - r * 0.58), (cx + r, cy + r * 0.58), (cx - r, cy + r * 0.58)]
    return None

def painting(shape):
    col, canvas = PAINTINGS[shape]
    W, H = PAINT_W, PAINT_H
    svg = SVG(W, H)
    x, y, w, h = 2, 2, W - 5, H - 5
    svg.rect(x + 2, y + 2.5, w, h, fill="#000000", op=0.35, rx=2)
    fw = 7
    svg.rect(x, y, w, h, fill=svg.lin(x, y, x + w, y + h, [(0, shade(GOLD, 1.2)), (0.5, GOLD), (1, shade(GOLD, 0.55))]), stroke=OUT, sw=1.6)
    svg.rect(x + 2.4, y + 2.4, w - 4.8, h - 4.8, stroke=shade(GOLD, 1.35), sw=0.9, op=0.5)
    # corner ornaments of the moulding
    for px_, py_ in ((x + 3.5, y + 3.5), (x + w - 3.5, y + 3.5), (x + 3.5, y + h - 3.5), (x + w - 3.5, y + h - 3.5)):
        svg.circle(px_, py_, 1.5, fill=shade(GOLD, 1.4), op=0.6)
    ix, iy, iw, ih = x + fw, y + fw, w - 2 * fw, h - 2 * fw
    svg.rect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, fill=shade(GOLD, 0.4))
    svg.rect(ix, iy, iw, ih, fill=svg.rad(ix + iw * 0.45, iy + ih * 0.4, iw * 0.8, [(0, shade(canvas, 1.4)), (1, shade(canvas, 0.6))]), stroke=OUT, sw=1.2)
    cx, cy, r = ix + iw / 2, iy + ih / 2, iw * 0.33
    # a faint halo painted round the motif, then the shape, lit from the top left
    svg.circle(cx, cy, r * 1.35, fill=svg.rad(cx, cy, r * 1.35, [(0, col, 0.3), (1, col, 0)]))
    fill = svg.lin(cx - r, cy - r, cx + r, cy + r, [(0, shade(col, 1.3)), (0.6, col), (1, shade(col, 0.6))])
    p = motif_points(shape, cx, cy, r)
    if p is None:
        svg.circle(cx, cy, r * 0.9, fill=fill, stroke=shade(col, 0.4), sw=1.2)
        svg.path(f"M{fmt(cx - r * 0.6)},{fmt(cy - r * 0.2)} A{fmt(r * 0.65)},{fmt(r * 0.65)} 0 0 1 {fmt(cx + r * 0.1)},{fmt(cy - r * 0.62)}", stroke="#ffffff", sw=1, sop=0.3)
    else:
        svg.poly(p, fill=fill, stroke=shade(col, 0.4), sw=1.2)
        # light catches the edges that face the top left
        for a, b in zip(p, p[1:] + p[:1]):
            mx_, my_ = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
            if -mx_ - my_ > 0.1 * r:
                svg.line(a, b, "#ffffff", 0.9, op=0.3)
    # craquelure and grime on the varnish
    rng = random.Random(40 + list(PAINTINGS).index(shape))
    svg.path(blob_path(ix + iw * 0.78, iy + ih * 0.84, iw * 0.16, ih * 0.09, rng, 7, 0.4), fill="#000000", op=0.2)
    svg.pline([(ix + 2, iy + ih * 0.22), (ix + iw * 0.12, iy + ih * 0.26), (ix + iw * 0.18, iy + ih * 0.2)], "#000000", 0.6, op=0.25)
    svg.rect(ix, iy, iw, ih, fill=svg.lin(0, iy, 0, iy + ih, [(0, "#000000", 0), (1, "#000000", 0.3)]))
    return svg, (W / 2, H / 2)

# ------------------------------------------------------------------ glint on the floor
def sparkle():
    S = 40
    svg = SVG(S, S)
    c = S / 2
    warm = "#f2e2b8"
    svg.circle(c, c, 19, fill=svg.rad(c, c, 19, [(0, warm, 0.45), (0.35, warm, 0.16), (1, warm, 0)]))
    # a four-pointed star, long on the vertical, and a smaller one turned
    def star(r_long, r_short, r_waist, ang, op):
        p = []
        for i in range(8):
            a = math.radians(ang + 45 * i)
            r = (r_long if i % 4 == 0 else r_short) if i % 2 == 0 else r_waist
            p.append((c + math.sin(a) * r, c - math.cos(a) * r))
        svg.poly(p, fill=svg.rad(c, c, r_long, [(0, "#ffffff", op), (0.5, warm, op * 0.7), (1, warm, 0)]))
    star(18, 13, 2.2, 0, 0.9)
    star(8, 8, 1.4, 45, 0.6)
    svg.circle(c, c, 2.6, fill="#ffffff", op=0.85)
    return svg, (c, c)

# ------------------------------------------------------------------ main
FILES = {
    "key": key, "lockpick": lockpick, "coin": coin, "coin_pile": coin_pile,
    "vitamin_bottle": vitamin_bottle, "flashlight": flashlight, "sparkle": sparkle,
}
for _s in PAINTINGS:
    FILES[f"painting_{_s}"] = (lambda s: (lambda: painting(s)))(_s)

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites/items"
    info = {}
    for name, draw in FILES.items():
        svg, piv = draw()
        svg.save(f"{out}/{name}.svg")
        info[name] = dict(size=[svg.w, svg.h], pivot=[round(piv[0] / svg.w, 3), round(1 - piv[1] / svg.h, 3)])
    print(json.dumps(info))
