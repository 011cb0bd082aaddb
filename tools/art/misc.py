"""Plaque, player placeholder, loading screen, progress bar, white square."""
import math, random, sys
from lib import *

OUT = "#120d0a"

def plaque():
    svg = SVG(80, 45)
    brass = "#7c6538"
    svg.rect(2.5, 3.5, 76, 40, fill="#000000", op=0.35, rx=6)
    svg.rect(1.5, 1.5, 76, 40, fill=svg.lin(0, 0, 80, 45, [(0, shade(brass, 1.35)), (0.45, brass), (1, shade(brass, 0.55))]), stroke=OUT, sw=2, rx=6)
    svg.rect(4.5, 4.5, 70, 34, stroke=shade(brass, 1.5), sw=1.2, rx=4, op=0.5)
    # the aged card the number is painted on
    svg.rect(10, 8, 59, 27, fill=svg.lin(10, 8, 60, 35, [(0, "#8e8466"), (0.6, "#7f7558"), (1, "#6a604a")]), stroke=shade(brass, 0.45), sw=1.5, rx=2)
    svg.path("M10,28 Q20,31 30,29 T50,31 T69,28 L69,35 L10,35 Z", fill="#4a3f2c", op=0.25)
    svg.path(blob_path(24, 14, 4, 2.5, random.Random(3), 7, 0.4), fill="#5a4e36", op=0.2)
    # screws
    for x in (6, 73):
        svg.circle(x, 21.5, 2.6, fill=shade(brass, 0.8), stroke=OUT, sw=1)
        svg.line((x - 1.6, 20.2), (x + 1.6, 22.8), OUT, 1)
    # tarnish at the edges
    svg.rect(1.5, 31, 76, 10.5, fill=svg.lin(0, 31, 0, 41.5, [(0, "#1d2a1c", 0), (1, "#1d2a1c", 0.35)]), rx=6)
    return svg

def player():
    svg = SVG(110, 290)
    skin, skin_d = "#b08a70", "#8a6752"
    hood, hood_d = "#6f6138", "#544928"
    jeans, jeans_d = "#3d4a5c", "#2d3745"
    shoe, sole = "#8e8b82", "#3a3734"
    hair = "#2b211b"
    sw_ = 3
    # ground shadow
    svg.ellipse(60, 286, 40, 4, fill="#000000", op=0.35)
    # far leg and shoe
    svg.path("M40,150 L58,150 C58,185 56,205 56,218 C56,240 54,258 54,275 L41,275 C41,258 42,236 40,218 C38,200 38,175 40,150 Z",
             fill=svg.lin(40, 0, 58, 0, [(0, shade(jeans_d, 0.85)), (1, jeans_d)]), stroke=OUT, sw=sw_)
    svg.path("M39,271 L55,271 C62,273 70,279 72,284 L72,287.5 L35,287.5 L35,281 C35,276 36,272 39,271 Z", fill=shade(shoe, 0.75), stroke=OUT, sw=sw_)
    svg.line((36, 285), (71, 285), shade(sole, 0.9), 3)
    # far arm, hand up by the chest
    svg.path("M52,72 C60,84 66,92 82,88 L86,94 C70,104 58,98 48,86 Z", fill=hood_d, stroke=OUT, sw=sw_)
    svg.ellipse(88, 88, 6, 5.5, fill=skin_d, stroke=OUT, sw=2.5)
    # hood lying on the back
    svg.path("M42,70 C33,56 42,44 56,48 C53,55 51,62 50,70 Z", fill=hood_d, stroke=OUT, sw=sw_)
    # torso: hunched hoodie
    svg.path("M45,60 C32,70 29,100 33,120 C35,136 35,148 37,157 L75,157 C77,140 79,120 79,100 C79,80 73,64 63,59 Z",
             fill=svg.lin(30, 60, 80, 150, [(0, shade(hood, 0.85)), (0.5, hood), (1, shade(hood, 0.75))]), stroke=OUT, sw=sw_)
    svg.path("M37,150 L75,150 L75,157 L37,157 Z", fill=shade(hood, 0.7), stroke=OUT, sw=2)   # ribbed hem
    svg.path("M55,122 L76,122 L75,146 L57,146 Q53,134 55,122 Z", fill=shade(hood, 0.8), stroke=shade(hood, 0.4), sw=2)   # pocket
    svg.pline([(36, 90), (40, 118)], shade(hood, 0.6), 2, op=0.8)
    # drawstrings
    svg.pline([(66, 63), (68, 82)], "#c8c0a8", 2, op=0.8)
    svg.pline([(70, 62), (73, 79)], "#c8c0a8", 2, op=0.8)
    # near leg (knee a little bent, weight back) and shoe
    svg.path("M52,150 L74,150 C76,180 80,200 80,214 C78,238 72,257 70,275 L56,275 C58,256 62,236 62,218 C58,200 52,178 52,150 Z",
             fill=svg.lin(52, 0, 80, 0, [(0, jeans), (0.7, shade(jeans, 1.12)), (1, jeans_d)]), stroke=OUT, sw=sw_)
    svg.pline([(64, 162), (70, 200)], shade(jeans, 0.7), 1.5, op=0.8)     # seam
    svg.pline([(63, 226), (72, 230)], shade(jeans, 0.7), 1.5, op=0.8)     # crease behind the knee
    svg.path("M55,271 L71,271 C80,273 89,279 92,284 L92,287.5 L52,287.5 L52,281 C52,276 53,272 55,271 Z",
             fill=svg.lin(52, 271, 92, 288, [(0, shade(shoe, 1.1)), (1, shade(shoe, 0.85))]), stroke=OUT, sw=sw_)
    svg.line((53, 285), (91, 285), sole, 3)
    svg.pline([(62, 275), (68, 277), (73, 276)], shade(shoe, 0.6), 1.5)     # laces
    svg.line((55, 280), (70, 280), shade(shoe, 0.7), 1.2)
    # near arm: elbow tucked in, fist raised to the chest
    svg.path("M47,68 C38,88 40,108 49,116 C58,121 70,110 80,101 L74,90 C66,97 60,101 57,99 C55,91 58,80 60,70 Z",
             fill=svg.lin(40, 70, 80, 110, [(0, shade(hood, 0.8)), (1, shade(hood, 1.1))]), stroke=OUT, sw=sw_)
    svg.path("M74,90 L80,101 L84,98 L78,87 Z", fill=shade(hood, 0.7), stroke=OUT, sw=2)    # cuff
    svg.path("M80,88 C86,85 92,88 91,94 C90,99 85,101 82,99 Z", fill=skin, stroke=OUT, sw=2.5)  # fist
    svg.pline([(85, 90), (88, 92)], skin_d, 1.2)
    # neck
    svg.path("M56,48 L68,50 L67,62 L57,62 Z", fill=skin_d, stroke=OUT, sw=2)
    # head in profile, facing right
    svg.path("M47,33 C46,18 56,10 66,11 C76,12 81,20 80,28 L81,31 L86,38 C86,40 84,41 82,41 L82,44 L83,46 L81,48 C81,52 79,54 75,55 "
             "C70,57 64,57 59,53 C53,50 48,43 47,33 Z", fill=svg.lin(50, 15, 85, 50, [(0, shade(skin, 0.85)), (0.6, skin), (1, shade(skin, 0.9))]), stroke=OUT, sw=sw_)
    # hair: messy, falling over the forehead
    svg.path("M45,36 C40,22 48,7 63,6 C74,5 83,12 82,20 C80,19 78,19 77,21 C77,24 75,26 72,24 C70,22 67,23 65,25 "
             "C62,27 60,31 60,36 C58,33 55,33 54,37 C53,42 50,44 47,43 Z", fill=svg.lin(45, 6, 80, 40, [(0, shade(hair, 1.3)), (1, hair)]), stroke=OUT, sw=2.5)
    svg.pline([(52, 14), (58, 12), (64, 13)], shade(hair, 1.8), 1.5, op=0.6)
    # ear
    svg.ellipse(58, 38, 3.6, 5.5, fill=skin_d, stroke=OUT, sw=2)
    # wide eye, small pupil, raised brow
    svg.ellipse(74.5, 31, 3.6, 4.2, fill="#ddd6c8", stroke=OUT, sw=1.6)
    svg.circle(76.2, 31, 1.5, fill="#120d0a")
    svg.path("M69,24.5 Q74,20.5 79.5,23.5", stroke=OUT, sw=2.2)
    svg.pline([(70, 36), (73, 37.5)], skin_d, 1.2, op=0.8)      # eye bag
    # mouth a little open
    svg.ellipse(80.3, 47, 1.8, 2.4, fill="#3a1e18", stroke=OUT, sw=1)
    # cold sweat
    svg.path("M70,19 Q72,23 70,24.5 Q68,23 70,19 Z", fill="#c8d2d6", op=0.7)
    return svg

def loading_bg():
    W, H = 1920, 1080
    svg = SVG(W, H)
    vx, vy = 960, 440
    fx0, fx1, fy0, fy1 = 850, 1070, 350, 530     # the far end wall
    rng = random.Random(11)

    def at(px, py, k):
        """Point on a ray from the vanishing point through a far-wall point, scaled by k (1 = far wall)."""
        return (vx + (px - vx) * k, vy + (py - vy) * k)

    K = 9.0
    svg.rect(0, 0, W, H, fill="#0c0a09")
    # ceiling
    c = [at(fx0, fy0, 1), at(fx1, fy0, 1), at(fx1, fy0, K), at(fx0, fy0, K)]
    svg.poly(c, fill=svg.lin(0, 0, 0, fy0, [(0, "#0e0c0b"), (1, "#1c1815")]))
    # walls
    paper, paper2 = "#2c3128", "#262a22"
    for sgn, xw in ((-1, fx0), (1, fx1)):
        q = [at(xw, fy0, 1), at(xw, fy1, 1), at(xw, fy1, K), at(xw, fy0, K)]
        svg.poly(q, fill=svg.lin(xw, 0, vx + (xw - vx) * 8, 0, [(0, "#3a3a2e"), (0.25, paper), (1, "#121410")]))
        # stripes: vertical bands at depths spaced evenly in real distance
        n = 0
        z = 1.0
        while True:
            k0 = 1.0 / z
            k1 = 1.0 / (z - 0.035)
            if k0 > K: break
            if n % 2 == 0:
                svg.poly([at(xw, fy0, k0), at(xw, fy1 - (fy1 - fy0) * 0.42, k0), at(xw, fy1 - (fy1 - fy0) * 0.42, min(k1, K)), at(xw, fy0, min(k1, K))], fill=paper2, op=0.8)
            z -= 0.035
            n += 1
            if z <= 0.12: break
        # wainscot
        hy = fy1 - (fy1 - fy0) * 0.4
        q = [at(xw, hy, 1), at(xw, fy1, 1), at(xw, fy1, K), at(xw, hy, K)]
        svg.poly(q, fill=svg.lin(xw, 0, vx + (xw - vx) * 8, 0, [(0, "#33281f"), (1, "#15100c")]), stroke=OUT, sw=2)
        svg.poly([at(xw, hy - 4, 1), at(xw, hy, 1), at(xw, hy, K), at(xw, hy - 4, K)], fill="#4a3a2c", stroke=OUT, sw=2)
        # side doors and frames receding
        for z0, z1, kind in ((0.62, 0.5, "door"), (0.34, 0.26, "frame"), (0.2, 0.15, "door")):
            k0, k1 = 1 / z0, 1 / z1
            if kind == "door":
                top = fy1 - (fy1 - fy0) * 0.78
                q = [at(xw, top, k0), at(xw, fy1, k0), at(xw, fy1, k1), at(xw, top, k1)]
                svg.poly([(p[0] - sgn * 6, p[1]) for p in q], fill="#17110d", stroke=OUT, sw=3)
                iq = [at(xw, top + 6, k0 * 1.02), at(xw, fy1, k0 * 1.02), at(xw, fy1, k1 * 0.98), at(xw, top + 6, k1 * 0.98)]
                svg.poly(iq, fill=svg.lin(iq[0][0], 0, iq[2][0], 0, [(0, "#2e2219"), (1, "#1e1610")]), stroke=OUT, sw=2)
            else:
                t, b = fy1 - (fy1 - fy0) * 0.85, fy1 - (fy1 - fy0) * 0.55
                q = [at(xw, t, k0), at(xw, b, k0), at(xw, b, k1), at(xw, t, k1)]
                svg.poly(q, fill="#3b3022", stroke=OUT, sw=3)
                iq = [at(xw, t + 3, k0 * 1.04), at(xw, b - 3, k0 * 1.04), at(xw, b - 3, k1 * 0.96), at(xw, t + 3, k1 * 0.96)]
                svg.poly(iq, fill="#161512")
        # cornice
        svg.poly([at(xw, fy0, 1), at(xw, fy0 + 5, 1), at(xw, fy0 + 5, K), at(xw, fy0, K)], fill="#2a2520", stroke=OUT, sw=2)
    # floor: dark boards converging, a long runner in the middle
    f = [at(fx0, fy1, 1), at(fx1, fy1, 1), at(fx1, fy1, K), at(fx0, fy1, K)]
    svg.poly(f, fill=svg.lin(0, fy1, 0, H, [(0, "#1a1410"), (1, "#2a2019")]))
    for i in range(1, 16):
        x = fx0 + (fx1 - fx0) * i / 16
        svg.line(at(x, fy1, 1), at(x, fy1, K), "#120d0a", 2, op=0.7)
    rx0, rx1 = 915, 1005
    runner = [at(rx0, fy1, 1), at(rx1, fy1, 1), at(rx1, fy1, K), at(rx0, fy1, K)]
    svg.poly(runner, fill=svg.lin(0, fy1, 0, H, [(0, "#1c1212"), (1, "#2a1a1a")]))
    for off in (6, -6):
        a, b = (rx0 + off, rx1 - off)
    svg.poly([at(rx0 + 7, fy1, 1), at(rx0 + 10, fy1, 1), at(rx0 + 10, fy1, K), at(rx0 + 7, fy1, K)], fill="#4a3a24", op=0.22)
    svg.poly([at(rx1 - 10, fy1, 1), at(rx1 - 7, fy1, 1), at(rx1 - 7, fy1, K), at(rx1 - 10, fy1, K)], fill="#4a3a24", op=0.22)
    # far end wall with the door
    svg.rect(fx0, fy0, fx1 - fx0, fy1 - fy0, fill=svg.lin(0, fy0, 0, fy1, [(0, "#1e1f19"), (1, "#2a2a21")]))
    dx0, dx1, dy0 = 928, 992, 392
    warm = "#e0a050"
    # warm glow round the door (the light behind it)
    svg.ellipse(960, 470, 150, 120, fill=svg.rad(960, 470, 150, [(0, warm, 0.22), (0.5, warm, 0.07), (1, warm, 0)]))
    svg.rect(dx0 - 7, dy0 - 7, dx1 - dx0 + 14, fy1 - dy0 + 7, fill="#2c2118", stroke=OUT, sw=2)
    svg.rect(dx0, dy0, dx1 - dx0, fy1 - dy0, fill="#130d09")
    # leaf slightly ajar: a bright slit on the hinge side, light under the leaf
    svg.rect(dx0 + 1, dy0 + 1, 5, fy1 - dy0 - 2, fill="#f0b866", op=0.85)
    svg.rect(dx0 - 3, dy0 - 3, 13, fy1 - dy0 + 3, fill=svg.lin(dx0 - 3, 0, dx0 + 10, 0, [(0, warm, 0), (0.5, warm, 0.35), (1, warm, 0)]))
    svg.poly([(dx0 + 6, dy0 + 1), (dx1, dy0 + 4), (dx1, fy1 - 2), (dx0 + 6, fy1)], fill=svg.lin(dx0, 0, dx1, 0, [(0, "#3a2a1c"), (1, "#22180f")]), stroke=OUT, sw=1.5)
    svg.poly([(dx0 + 12, dy0 + 10), (dx1 - 6, dy0 + 12), (dx1 - 6, dy0 + 60), (dx0 + 12, dy0 + 60)], stroke="#120d0a", sw=1.5, op=0.8)
    svg.poly([(dx0 + 12, dy0 + 72), (dx1 - 6, dy0 + 72), (dx1 - 6, fy1 - 12), (dx0 + 12, fy1 - 12)], stroke="#120d0a", sw=1.5, op=0.8)
    svg.circle(dx1 - 12, dy0 + 72, 2.5, fill="#8a6a3a")
    svg.rect(dx0, fy1 - 3, dx1 - dx0, 3, fill="#f0b866", op=0.9)
    # light spilling along the floor towards us, very faint
    spill = [(dx0 + 2, fy1), (dx1 - 2, fy1), at(dx1 + 20, fy1, 3.2), at(dx0 - 20, fy1, 3.2)]
    svg.poly(spill, fill=svg.lin(0, fy1, 0, at(0, fy1, 3.2)[1], [(0, warm, 0.28), (1, warm, 0)]))
    # dust motes caught in the glow
    for i in range(14):
        a = rng.uniform(0, math.tau); r = rng.uniform(20, 120)
        svg.circle(960 + math.cos(a) * r, 470 + math.sin(a) * r * 0.8, rng.uniform(0.8, 1.8), fill="#e8c890", op=rng.uniform(0.15, 0.4))
    # heavy vignette keeps the edges and the middle-lower band quiet
    svg.rect(0, 0, W, H, fill=svg.rad(960, 470, 1150, [(0, "#000000", 0), (0.35, "#000000", 0.15), (1, "#000000", 0.85)]))
    svg.rect(0, 600, W, 480, fill=svg.lin(0, 600, 0, H, [(0, "#000000", 0), (1, "#000000", 0.45)]))
    return svg

def progress_frame():
    svg = SVG(800, 36)
    wood = "#3b2b1f"
    svg.rect(1.5, 1.5, 797, 33, fill=svg.lin(0, 0, 0, 36, [(0, shade(wood, 1.3)), (0.5, wood), (1, shade(wood, 0.6))]), stroke=OUT, sw=3, rx=8)
    svg.rect(5, 5, 790, 26, stroke="#7a6338", sw=1.5, rx=6, op=0.6)
    # groove the fill sits in (fill is 780x20 at 10,8)
    svg.rect(8, 6, 784, 24, fill=svg.lin(0, 6, 0, 30, [(0, "#050404"), (1, "#14100d")]), stroke="#000000", sw=1.5, rx=5)
    for x in (4, 796):
        svg.circle(x, 18, 2.2, fill="#7a6338", stroke=OUT, sw=1)
    return svg

def progress_fill():
    svg = SVG(780, 20)
    warm = "#c0803a"
    svg.rect(0.5, 0.5, 779, 19, fill=svg.lin(0, 0, 0, 20, [(0, shade(warm, 1.35)), (0.45, warm), (1, shade(warm, 0.55))]), rx=4)
    svg.rect(3, 3, 774, 3, fill="#f4d08a", op=0.35, rx=1.5)
    return svg

def white():
    svg = SVG(16, 16)
    svg.rect(0, 0, 16, 16, fill="#ffffff")
    return svg

if __name__ == "__main__":
    out = sys.argv[1]
    plaque().save(f"{out}/doors/plaque.svg")
    player().save(f"{out}/player/placeholder.svg")
    loading_bg().save(f"{out}/ui/loading_bg.svg")
    progress_frame().save(f"{out}/ui/progress_frame.svg")
    progress_fill().save(f"{out}/ui/progress_fill.svg")
    white().save(f"{out}/ui/white.svg")
