"""The table spider: a hairy, bloated thing the size of a cat, a cluster of
red eyes lit like coals over dripping fangs, eight legs that never stop
moving. Faces +x; root on the floor under its body."""
import math, random
from mlib import Kind, OUT, EASE, EASE_OUT, EASE_IN, limb_path, glow_eye, shade, mix, fmt, lib, leg_ik, merge

K = Kind("spider")
CHIT, CHIT_L, CHIT_D = "#3a2820", "#7a5846", "#120c09"
RED = "#ff3020"
L1, L2 = 0.46, 0.56
BODY_Y = 0.32
JOINTS = [(0.14, 0.0), (0.08, -0.02), (0.02, -0.02), (-0.04, 0.0)]   # leg roots on the body bone
TIPS = [0.7, 0.34, -0.22, -0.58]                                    # their feet, standing


def chitin(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, CHIT_L), (0.5, CHIT), (1, CHIT_D)])


def hairs(s, pts, rng, L=8, n=14, col="#4a362c"):
    for i in range(n):
        x, y = pts(rng.random())
        a = rng.uniform(-2.4, -0.7)
        s.line((x, y), (x + math.cos(a) * L, y + math.sin(a) * L), col, sw=1.4)


@K.part("abdomen", (-72, -42, 10, 40))
def _(s):
    s.path(lib.blob_path(-34, -2, 36, 30, random.Random(91), n=10, rough=0.08), fill=chitin(s, -10, -30, -50, 30), stroke=OUT, sw=3)
    # a blood-red mark on its back
    s.path("M-46,-22 L-36,-14 L-26,-22 L-30,-8 L-36,-2 L-42,-8 Z", fill="#8a1410", stroke=OUT, sw=1.5)
    hairs(s, lambda u: (-60 + 50 * u, -26 + 4 * math.sin(u * 6)), random.Random(92), 9, 16)
    s.path("M-64,-10 C-60,-26 -44,-32 -26,-30", stroke="#a07050", sw=2.5, sop=0.45)


@K.part("head", (-16, -30, 44, 26))
def _(s):
    s.path("M-12,-12 C-10,-26 20,-28 34,-16 C42,-8 42,10 30,16 C16,22 -8,18 -12,6 Z", fill=chitin(s, 30, -24, -8, 18), stroke=OUT, sw=3)
    # the eyes: two big, four small, all lit
    for cx, cy, rr in ((24, -12, 5), (32, -6, 4.2), (16, -16, 3), (30, -16, 2.6), (36, 0, 2.4), (10, -18, 2.2)):
        glow_eye(s, cx, cy, rr, rr, core="#ffe0c0", iris=RED, halo=RED, halo_r=rr * 3.2, pupil=False)
    hairs(s, lambda u: (-8 + 36 * u, -22 + 2 * u), random.Random(93), 6, 8)


@K.part("fang", (-8, -6, 8, 30))
def _(s):
    s.path("M-6,0 C-7,10 -4,20 2,28 C2,18 6,10 6,0 Z", fill="#1a100c", stroke=OUT, sw=2)
    s.path("M1,22 C2,26 2,28 2,28", stroke="#e0d0b0", sw=2)
    s.ellipse(2, 30, 1.6, 2.6, fill="#c8e070", op=0.8)   # venom


@K.part("femur", (-8, -8, 8, 54))
def _(s):
    s.path(limb_path(L1 * 100, 11, 8), fill=chitin(s, -6, 0, 6, 0), stroke=OUT, sw=2.2)
    hairs(s, lambda u: (-3, 4 + 26 * u), random.Random(94), 6, 5)


@K.part("tibia", (-7, -7, 7, 64))
def _(s):
    s.path(limb_path(L2 * 100, 8, 4), fill=chitin(s, -5, 0, 5, 0), stroke=OUT, sw=2)
    s.line((0, L2 * 100 - 2), (0, L2 * 100 + 5), "#b09070", sw=2)


K.bone("root")
K.bone("body", "root", 0, BODY_Y)
K.bone("abdomen", "body", -0.04, 0.04, sx=0.8, sy=0.8)
K.bone("head", "body", 0.06, 0.0, sx=1.1, sy=1.1)
K.bone("fangBack", "head", 0.26, -0.08)
K.bone("fangFront", "head", 0.3, -0.06)
for side in ("Back", "Front"):
    for i, (jx, jy) in enumerate(JOINTS):
        K.bone(f"femur{side}{i}", "body", jx, jy, length=L1)
        K.bone(f"tibia{side}{i}", f"femur{side}{i}", 0, -L1, length=L2)
for n in ("abdomen", "head", "fang", "femur", "tibia"):
    K.att(n)
BACK = [0.55, 0.5, 0.5]
for i in range(4):
    K.slot(f"tibiaBack{i}", f"tibiaBack{i}", "tibia", BACK)
    K.slot(f"femurBack{i}", f"femurBack{i}", "femur", BACK)
K.slot("fangBack", "fangBack", "fang", BACK)
K.slot("abdomen", "abdomen", "abdomen")
K.slot("head", "head", "head")
K.slot("fangFront", "fangFront", "fang")
for i in range(4):
    K.slot(f"tibiaFront{i}", f"tibiaFront{i}", "tibia")
    K.slot(f"femurFront{i}", f"femurFront{i}", "femur")


def legs(body_dx=0.0, body_dy=0.0, tips=None, lifts=None, reach=0.0):
    """tips: {(side, i): (x, y)} feet in skeleton space (defaults: standing)."""
    p = {}
    for side, off in (("Back", -0.04), ("Front", 0.0)):
        for i, (jx, jy) in enumerate(JOINTS):
            tx, ty = (tips or {}).get((side, i), (TIPS[i] + off + reach * (1 if i < 2 else -0.3), 0.0))
            joint = (body_dx + jx, BODY_Y + body_dy + jy)
            knee = 1 if tx > joint[0] else -1
            t, sh, _ = leg_ik(joint, (tx, ty), L1, L2, 0, knee)
            p[f"femur{side}{i}"] = {"rot": t}
            p[f"tibia{side}{i}"] = {"rot": sh}
    return p


def body(dx=0.0, dy=0.0, rot=0.0, fang=0.0, abd=0.0):
    return {"body": {"x": dx, "y": dy, "rot": rot}, "abdomen": {"rot": abd},
            "fangFront": {"rot": 10 - 30 * fang}, "fangBack": {"rot": 6 - 30 * fang}}


def run(u, stride=0.3, lift=0.12):
    w = 2 * math.pi * u
    dy = 0.02 * math.cos(4 * w)
    tips = {}
    for side, off, ph0 in (("Back", -0.04, 0.5), ("Front", 0.0, 0.0)):
        for i in range(4):
            q = (u + ph0 + 0.5 * (i % 2)) % 1.0
            if q < 0.5:
                x = stride / 2 - stride * (q / 0.5); y = 0
            else:
                f = (q - 0.5) / 0.5
                x = -stride / 2 + stride * (0.5 - 0.5 * math.cos(math.pi * f)); y = lift * math.sin(math.pi * f)
            tips[(side, i)] = (TIPS[i] + off + x, y)
    return merge(body(dy=dy, rot=2 * math.sin(2 * w), fang=0.3 + 0.3 * math.sin(4 * w), abd=4 * math.sin(2 * w)), legs(0, dy, tips))


K.anim("run", 0.32).sample(run, 16)


def idle(u):
    w = 2 * math.pi * u
    p = merge(body(dy=-0.02 + 0.01 * math.sin(w), fang=0.5 + 0.5 * math.sin(w * 3) ** 5, abd=3 * math.sin(w)), legs(0, -0.02 + 0.01 * math.sin(w)))
    # one front leg taps, tasting the air
    p["femurFront0"]["rot"] += 20 * max(0, math.sin(w * 2)) ** 3
    return p


K.anim("idle", 1.6).sample(idle, 16)
a = K.anim("attack", 0.6)
crouch = merge(body(dy=-0.14, rot=8, fang=0.8, abd=-10), legs(0, -0.14))
# in the air: legs thrown forward, fangs spread
tips_air = {(s, i): (0.75 - 0.12 * i + (0.3 if i < 2 else 0), 0.4 - 0.06 * i) for s in ("Back", "Front") for i in range(4)}
leap = merge(body(dy=0.05, rot=14, fang=1.6, abd=-18), legs(0, 0.05, tips_air))
land = merge(body(dy=-0.1, rot=-6, fang=1.2, abd=6), legs(0, -0.1))
a.key(0, legs() | body())
a.key(0.1, crouch, EASE_OUT)
a.key(0.18, leap, EASE_OUT)
a.key(0.42, leap)
a.key(0.5, land, EASE_IN)
a.key(0.6, merge(body(), legs()), EASE)

INFO = """Pivot: feet (root on the floor under its body, which rides 0.32 up).
Size: about 1.5 long (legs spread) by 0.7 high.
Facing: +x at scale 1.
Animations: `run` loops (`runAnim`, 0.32 s: a scuttle, ground speed about 1.9 units/s at speed 1), `attack` once (`attackAnim`, 0.6 s: crouch,
the pounce with legs thrown forward and fangs spread from 0.18 to 0.42 s, which covers the 1/3 s leap; landing at 0.5 s), `idle` loops (1.6 s).
Events: none (the spider listens to none).
Sounds (already in content/sounds): `spider_walk.json` (spiderWalk, loop), `spider_jump.json`, `spider_drop.json`, `spider_bite.json`."""
