"""The rusher: a storm of soot with a gaping, screaming face, its smoke torn
back into a long smear behind it. Faces +x; its root is the floor point
under it, the face floats 2 units up."""
import math, random
from mlib import Kind, OUT, EASE, limb_path, glow_eye, teeth, shade, mix, fmt, lib

K = Kind("rush")
SOOT, SOOT_L = "#0c0a0e", "#2a2230"
BONE_C = "#c9bfa8"


def cloud(s, cx, cy, rx, ry, n, seed, fill, stroke=None, sw=0, rough=0.32, op=None):
    s.path(lib.blob_path(cx, cy, rx, ry, random.Random(seed), n=n, rough=rough), fill=fill, stroke=stroke, sw=sw, op=op)


@K.part("trail", (-520, -150, 40, 150))
def _(s):
    # the smear: smoke dragged out behind, fading to nothing
    g = s.lin(-520, 0, 40, 0, [(0, SOOT, 0), (0.5, SOOT, 0.75), (1, SOOT, 1)])
    rng = random.Random(3)
    for i in range(7):
        y = -110 + i * 36 + rng.uniform(-8, 8)
        L = rng.uniform(330, 500)
        h = rng.uniform(16, 34)
        s.path(f"M30,{fmt(y - h)} C-80,{fmt(y - h * 1.2)} {fmt(-L * 0.6)},{fmt(y - h * 0.3)} {fmt(-L)},{fmt(y)} "
               f"C{fmt(-L * 0.6)},{fmt(y + h * 0.4)} -80,{fmt(y + h * 1.1)} 30,{fmt(y + h)} Z", fill=g)
    s.path("M20,-60 C-120,-80 -260,-40 -420,-10", stroke="#5a3b2c", sw=2, sop=0.35)
    s.path("M20,40 C-140,60 -280,30 -460,20", stroke="#5a3b2c", sw=2, sop=0.3)


@K.part("smoke_back", (-230, -210, 200, 200))
def _(s):
    g = s.rad(-10, -10, 220, [(0, SOOT_L), (0.6, SOOT), (1, "#050406")])
    cloud(s, -20, 0, 190, 180, 14, 11, g, OUT, 3, rough=0.28)
    for i, (x, y, rr) in enumerate([(-150, -120, 60), (-170, 90, 70), (120, -150, 55), (-60, 160, 60), (140, 110, 50)]):
        cloud(s, x, y, rr, rr * 0.8, 9, 20 + i, SOOT, OUT, 2.5)
    # warm lamp light catching the upper rim
    s.path("M-170,-120 C-110,-190 40,-215 130,-160", stroke="#8a5a3a", sw=5, sop=0.35)


@K.part("face", (-105, -140, 115, 130))
def _(s):
    skin = s.lin(-90, -120, 100, 110, [(0, "#ddd3bb"), (0.5, BONE_C), (1, "#6d6455")])
    # a long skull of a face, stretched by the scream
    s.path("M-80,-60 C-85,-125 -20,-140 20,-138 C80,-135 110,-90 105,-30 C102,20 96,80 70,118 "
           "L-62,112 C-90,70 -78,10 -80,-60 Z", fill=skin, stroke=OUT, sw=3.5)
    # sunken sockets, a pinpoint of light deep in each
    for cx in (-38, 48):
        s.ellipse(cx, -66, 32, 27, fill=s.rad(cx, -64, 34, [(0, "#000000"), (0.7, "#140c0a"), (1, "#4a3d33")]),
                  stroke=OUT, sw=2)
        glow_eye(s, cx + 4, -62, 7, 6, core="#ffffff", iris="#ffe6a0", halo="#ff5a20", halo_r=34, pupil=False)
    s.path("M-68,-100 Q-35,-84 -6,-96", stroke=OUT, sw=3)
    s.path("M22,-96 Q52,-84 86,-102", stroke=OUT, sw=3)
    s.path("M-70,-20 C-62,0 -64,20 -58,40", stroke="#5a5044", sw=2)
    s.path("M92,-20 C84,0 86,24 78,44", stroke="#5a5044", sw=2)
    s.path("M8,-44 L0,-22 L18,-22 Z", fill="#2a1f1a")
    # the scream: a cavity down to the chin, with the throat's red deep inside
    s.path("M-52,-6 C-30,-16 50,-18 76,-6 C80,40 70,100 60,130 L-46,130 C-56,90 -60,40 -52,-6 Z",
           fill=s.rad(12, 70, 80, [(0, "#4a0d0a"), (0.5, "#1a0605"), (1, "#050202")]), stroke=OUT, sw=3)
    teeth(s, -50, 74, -8, 34, 10, rng=random.Random(4))


@K.part("jaw", (-80, -45, 100, 70))
def _(s):
    skin = s.lin(0, -10, 0, 70, [(0, "#a89e88"), (1, "#4d463c")])
    s.path("M-62,-10 C-66,30 -40,66 12,68 C62,68 92,30 86,-10 C60,0 -40,0 -62,-10 Z", fill=skin, stroke=OUT, sw=3.5)
    s.path("M-46,-8 C-20,4 50,4 70,-8", stroke=OUT, sw=2.5)
    teeth(s, -44, 68, -2, -36, 9, rng=random.Random(5))
    s.path("M-20,40 C0,50 30,50 50,38", stroke="#3a332b", sw=2)


@K.part("smoke_front", (-190, -120, 150, 150))
def _(s):
    # wisps that wrap round the face's edge
    g = s.lin(0, -120, 0, 150, [(0, SOOT_L, 0.95), (1, SOOT, 0.95)])
    s.path("M-180,-110 C-120,-60 -110,20 -130,140 C-90,90 -70,10 -95,-90 Z", fill=g, stroke=OUT, sw=2.5)
    s.path("M140,-110 C110,-60 120,10 150,60 C100,20 95,-60 140,-110 Z", fill=g, stroke=OUT, sw=2)


K.bone("root")
K.bone("body", "root", 0, 2.0)
K.bone("trail", "body", -0.2, 0.0)
K.bone("smokeBack", "body")
K.bone("face", "body", 0.25, 0.05)
K.bone("jaw", "face", 0.02, -1.12)
K.bone("smokeFront", "body", 0.2, -0.05)
for n in ("trail", "smoke_back", "face", "jaw", "smoke_front"):
    K.att(n)
K.slot("trail", "trail", "trail")
K.slot("smokeBack", "smokeBack", "smoke_back")
K.slot("face", "face", "face")
K.slot("jaw", "jaw", "jaw")
K.slot("smokeFront", "smokeFront", "smoke_front")


def run_pose(u, speed=1.0, gape=1.0):
    w = 2 * math.pi * u
    j = math.sin(w * 4)                  # the scream's tremble
    return {
        "body": {"x": 0.04 * math.sin(w * 3), "y": 0.08 * math.sin(w * 2), "rot": -4 + 2 * math.sin(w * 2)},
        "face": {"rot": 3 * math.sin(w * 2 + 1), "x": 0.03 * math.sin(w * 5), "sx": 1 + 0.03 * j, "sy": 1 - 0.02 * j},
        "jaw": {"y": 0.08 - 0.12 * gape - 0.06 * gape * (0.5 + 0.5 * j), "rot": 4 * gape * j},
        "smokeBack": {"rot": 6 * math.sin(w * 2), "sx": 1.05 + 0.08 * math.sin(w * 3), "sy": 1 + 0.06 * math.sin(w * 3 + 2)},
        "smokeFront": {"rot": -5 * math.sin(w * 2 + 0.5), "sx": 1 + 0.06 * math.sin(w * 4)},
        "trail": {"sx": (1.1 + 0.15 * math.sin(w * 3)) * speed, "sy": 1 + 0.1 * math.sin(w * 2 + 1), "y": 0.05 * math.sin(w * 4)},
    }


K.anim("run", 0.8).sample(lambda u: run_pose(u), 16)
K.anim("idle", 2.4).sample(lambda u: run_pose(u, speed=0.35, gape=0.5), 12)

INFO = """Pivot: feet (the root is the floor point under it; the face floats about 2 units up).
Size: about 4.2 wide (smoke and smear) by 3.8 high; the smear reaches 5 units behind it.
Facing: +x at scale 1 (the framework's facing flips it).
Animations: `run` loops (the pass; `runAnim`), `idle` loops (spare, slower breathing of the smoke).
Events: none (Rush listens to none).
Sounds (all already in content/sounds): `rush_move.json` (rushMove, loop), `rush_show.json` (rushShow, loop), `rush_attack.json` (rushAttack)."""
