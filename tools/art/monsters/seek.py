"""The tar-walker: a tall, starved body of wet black tar that rises out of
a spreading puddle, a cracked porcelain mask sunk in its head with two
slits of red light, tar dripping from its jaw and its too-long fingers.
Its bolt is a second skeleton: a spike of black lightning with a red core
that falls where the character stood. Faces +x; root at the feet."""
import math, random
from mlib import (Kind, Biped, OUT, EASE, EASE_OUT, EASE_IN, limb_path, teeth, shade, mix, fmt, lib, merge,
                  gait, lerp, blend, glow_eye)

K = Kind("seek")
TAR, TAR_L, TAR_D = "#141116", "#3a3440", "#050406"
SHINE = "#8f7a6a"
RED = "#ff3b2a"
B = Biped(hip=1.62, torso=1.0, neck=0.3, upper=0.78, lower=0.78, hand=0.36, thigh=0.86, shin=0.86, sole=0.1,
          shoulder=(0.0, 0.9), hip_w=0.06)


def tar(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, TAR_L), (0.4, TAR), (1, TAR_D)])


def drip(s, x, y, L, w=6):
    s.path(f"M{fmt(x - w / 2)},{fmt(y)} C{fmt(x - w / 2)},{fmt(y + L * 0.6)} {fmt(x - w * 0.8)},{fmt(y + L)} {fmt(x)},{fmt(y + L)} "
           f"C{fmt(x + w * 0.8)},{fmt(y + L)} {fmt(x + w / 2)},{fmt(y + L * 0.6)} {fmt(x + w / 2)},{fmt(y)} Z", fill=TAR, stroke=OUT, sw=1.5)


def shine(s, d, w=2.5, op=0.5):
    s.path(d, stroke=SHINE, sw=w, sop=op)


@K.part("puddle", (-150, -30, 150, 30))
def _(s):
    s.ellipse(0, 0, 145, 26, fill=s.rad(0, 0, 145, [(0, TAR_L), (0.6, TAR), (1, TAR_D)]), stroke=OUT, sw=3)
    s.path("M-90,-10 C-40,-20 40,-20 100,-8", stroke=SHINE, sw=3, sop=0.45)
    for x, rr in ((-110, 10), (80, 14), (120, 8)):
        s.ellipse(x, 6, rr, rr * 0.4, fill=TAR_L, op=0.6)


@K.part("torso", (-50, -118, 52, 12))
def _(s):
    s.path("M-26,8 C-34,-20 -44,-60 -40,-90 C-36,-112 -10,-116 12,-114 C36,-112 48,-96 44,-70 "
           "C40,-40 30,-14 26,8 Z", fill=tar(s, 40, -110, -30, 0), stroke=OUT, sw=3.5)
    shine(s, "M-34,-88 C-30,-106 -8,-110 14,-108")
    shine(s, "M30,-70 C26,-50 22,-30 18,-10", 2, 0.3)
    for x, y, L in ((-20, 4, 18), (4, 6, 26), (22, 4, 14)):
        drip(s, x, y, L, 7)
    # the ribs press out of the tar
    for i in range(4):
        y = -92 + i * 16
        s.path(f"M-20,{y} C0,{y - 8} 22,{y - 4} 34,{y + 6}", stroke=TAR_L, sw=2, sop=0.8)


@K.part("head", (-48, -100, 64, 44))
def _(s):
    s.path("M-20,8 C-42,-10 -46,-56 -26,-82 C-6,-100 34,-98 52,-76 C66,-58 64,-22 52,-2 C42,10 20,16 0,14 Z",
           fill=tar(s, 40, -90, -30, 10), stroke=OUT, sw=3.5)
    # the mask, cracked and half drowned in tar
    s.path("M4,-84 C30,-90 54,-74 56,-48 C58,-24 48,-4 30,2 C18,6 8,0 6,-10 C2,-30 -2,-60 4,-84 Z",
           fill=s.lin(10, -90, 50, 0, [(0, "#efe8dc"), (0.6, "#c9bfae"), (1, "#7d7366")]), stroke=OUT, sw=2.5)
    s.pline([(20, -88), (26, -70), (20, -60), (30, -44)], OUT, sw=1.6)
    s.pline([(50, -20), (40, -16), (44, -6)], OUT, sw=1.4)
    for cx, cy in ((26, -54), (48, -50)):
        s.path(f"M{cx - 9},{cy + 2} Q{cx},{cy - 7} {cx + 9},{cy} Q{cx},{cy + 5} {cx - 9},{cy + 2} Z", fill="#000000", stroke=OUT, sw=1.5)
        glow_eye(s, cx, cy - 1, 6, 2.6, core="#ffe0d0", iris=RED, halo=RED, halo_r=22, pupil=False)
    # tar over the mask's brow, and running from its mouth
    s.path("M-6,-86 C14,-96 40,-92 58,-74 C44,-78 36,-70 28,-76 C20,-80 10,-72 0,-76 Z", fill=TAR, stroke=OUT, sw=2)
    s.path("M16,-26 C28,-32 44,-32 54,-26 C50,-8 24,-6 16,-26 Z", fill="#000000", stroke=OUT, sw=2)
    teeth(s, 18, 52, -28, 9, 7, rng=random.Random(45), fill="#d8cdb8", sw=0.8)
    for x, L in ((24, 34), (34, 46), (44, 24)):
        drip(s, x, -20, L, 6)
    shine(s, "M-30,-70 C-20,-88 0,-96 10,-94")


@K.part("upper_arm", (-16, -14, 16, 92))
def _(s):
    s.path(limb_path(78, 26, 16, bulge=2), fill=tar(s, -12, 0, 12, 0), stroke=OUT, sw=3)
    shine(s, "M-5,10 C-7,30 -6,50 -4,66", 2, 0.4)


@K.part("lower_arm", (-14, -12, 14, 96))
def _(s):
    s.path(limb_path(78, 18, 12, bulge=1), fill=tar(s, -10, 0, 10, 0), stroke=OUT, sw=3)
    drip(s, -4, 60, 26, 5)


@K.part("hand", (-24, -10, 28, 78))
def _(s):
    s.path("M-9,-4 C-13,8 -12,18 -6,24 L10,24 C15,16 15,6 9,-4 Z", fill=TAR, stroke=OUT, sw=2.5)
    for dx, L, a in ((-8, 50, -10), (-2, 58, -3), (4, 56, 4), (10, 44, 12)):
        x1 = dx + L * math.sin(math.radians(a))
        y1 = 20 + L * math.cos(math.radians(a))
        s.line((dx, 20), (x1, y1), OUT, sw=7)
        s.line((dx, 20), (x1, y1), TAR_L, sw=3.5)
    drip(s, 0, 70, 0.1, 4)


@K.part("thigh", (-20, -16, 20, 100))
def _(s):
    s.path(limb_path(86, 32, 20, bulge=3), fill=tar(s, -16, 0, 16, 0), stroke=OUT, sw=3.5)
    shine(s, "M8,12 C9,36 8,56 6,72", 2, 0.35)


@K.part("shin", (-15, -14, 15, 98))
def _(s):
    s.path(limb_path(86, 22, 13, bulge=1), fill=tar(s, -11, 0, 11, 0), stroke=OUT, sw=3)
    drip(s, 5, 40, 20, 5)


@K.part("foot", (-16, -10, 44, 16))
def _(s):
    s.path("M-8,-6 C2,-6 12,-2 24,4 L40,8 L42,11 L-12,11 C-13,4 -12,-2 -8,-6 Z", fill=TAR, stroke=OUT, sw=3)
    s.ellipse(10, 11, 28, 4, fill=TAR_L, op=0.5)


K.bone("root", sx=1.25, sy=1.25)   # drawn at the character's scale, then grown
K.bone("puddle", "root")
K.bone("body", "root")
B.bones(K, parent="body")
K.att("puddle")
K.slot("puddle", "puddle", "puddle", [1, 1, 1, 0])   # seen only while it rises
B.dress(K, [0.55, 0.55, 0.6])

FRONT, BACKF = (0.22, B.sole), (-0.24, B.sole)


def body(lean=-14, neck=12, breath=0.0, arms=(8, 10, 14, 12), hand=6):
    fu, fl, bu, bl = arms
    return {"torso": {"rot": lean + 2 * breath, "sy": 1 + 0.02 * breath},
            "neck": {"rot": neck - 3 * breath},
            "upperArmFront": {"rot": fu - lean}, "lowerArmFront": {"rot": fl}, "handFront": {"rot": hand},
            "upperArmBack": {"rot": bu - lean}, "lowerArmBack": {"rot": bl}, "handBack": {"rot": hand}}


def stand(breath=0.0, **k):
    return merge(body(breath=breath, **k), B.legs(0, -0.05 - 0.02 * breath, FRONT, BACKF))


def idle(u):
    w = 2 * math.pi * u
    p = stand(math.sin(w))
    p["neck"]["rot"] += 6 * math.sin(w * 2 + 0.5)
    p["handFront"]["rot"] += 8 * math.sin(w * 3)
    p["handBack"]["rot"] += 8 * math.sin(w * 3 + 1)
    return p


K.anim("idle", 2.6).sample(idle, 20)


def run(u):
    w = 2 * math.pi * u
    fx, fy = gait(u, 0.0, 0.84, 0.26, B.sole, 0.48)
    bx, by = gait(u, 0.5, 0.84, 0.26, B.sole, 0.48)
    sw = math.sin(w)
    p = merge(body(lean=-30, neck=24 + 5 * math.sin(2 * w), arms=(-20 - 40 * sw, 30 + 20 * max(0, sw), -20 + 40 * sw, 30 + 20 * max(0, -sw)),
                   hand=10),
              B.legs(0, -0.1 - 0.1 * (0.5 + 0.5 * math.cos(2 * w)), (fx, fy), (bx, by), 8 * sw, -8 * sw))
    p["torso"]["rot"] += 3 * math.sin(2 * w + 0.6)
    return p


K.anim("run", 0.62).sample(run, 16).event("step", 0.0).event("step", 0.31)


def appear():
    """It rises out of the puddle: the tar column grows, the body unfolds and
    the head comes up last; the puddle shrinks back under its feet."""
    a = K.anim("appear", 2.0)
    low = stand(arms=(0, 0, 0, 0))
    low = merge(low, {"body": {"sx": 1.5, "sy": 0.02}, "puddle": {"sx": 0.2, "sy": 0.4}, "neck": {"rot": 70}, "torso": {"rot": -70}})
    a.key(0, low)
    a.key(0.35, merge(stand(arms=(0, 0, 0, 0)), {"body": {"sx": 1.35, "sy": 0.25}, "puddle": {"sx": 1.2, "sy": 1.1},
                                                 "neck": {"rot": 60}, "torso": {"rot": -60}}), EASE_OUT)
    a.key(1.0, merge(stand(arms=(-10, 30, -6, 30)), {"body": {"sx": 1.05, "sy": 0.85}, "puddle": {"sx": 1.1, "sy": 1},
                                                      "neck": {"rot": 50}, "torso": {"rot": -40}}), EASE)
    a.key(1.45, merge(stand(arms=(30, 60, 40, 50), neck=-30, lean=-4), {"body": {"sx": 0.97, "sy": 1.06}, "puddle": {"sx": 0.9, "sy": 0.9}}), EASE_OUT)
    a.key(2.0, stand(), EASE)
    a.color("puddle", 0, [1, 1, 1, 1]).color("puddle", 1.5, [1, 1, 1, 1]).color("puddle", 2.0, [1, 1, 1, 0])
    return a


appear()


def attack():
    a = K.anim("attack", 0.9)
    up = stand(lean=-2, neck=-6, arms=(175, 10, 30, 20), hand=-10)
    down = merge(stand(lean=-34, neck=30, arms=(40, 4, 20, 30), hand=20), B.legs(0, -0.2, (0.4, B.sole), (-0.3, B.sole)))
    a.key(0, stand())
    a.key(0.22, up, EASE_OUT)
    a.key(0.34, down, EASE_IN)        # the arm comes down as the bolt falls
    a.key(0.6, down)
    a.key(0.9, stand(), EASE)
    return a


attack()

# ---- the bolt ----------------------------------------------------------
BOLT = Kind("seek_bolt")


@BOLT.part("bolt", (-60, -1000, 60, 10))
def _(s):
    rng = random.Random(41)
    pts, y, x = [], -1000, 0
    while y < 0:
        pts.append((x, y))
        y += rng.uniform(50, 90)
        x = rng.uniform(-34, 34)
    pts.append((0, 0))
    s.pline(pts, RED, sw=34, op=0.22)
    s.pline(pts, TAR, sw=18)
    s.pline(pts, OUT, sw=10)
    s.pline(pts, RED, sw=5)
    s.pline(pts, "#ffd0b0", sw=1.6)
    for i in range(2, len(pts) - 3, 3):
        px, py = pts[i]
        s.pline([(px, py), (px + rng.uniform(-50, 50), py + 40), (px + rng.uniform(-55, 55), py + 75)], RED, sw=2.2, op=0.8)


@BOLT.part("splash", (-120, -70, 120, 25))
def _(s):
    s.ellipse(0, 0, 110, 20, fill=s.rad(0, 0, 110, [(0, RED, 0.85), (0.4, "#5a0a06", 0.7), (1, TAR, 0)]))
    rng = random.Random(43)
    for i in range(9):
        a = math.radians(-170 + i * 20)
        L = rng.uniform(40, 66)
        x, y = math.cos(a) * L * 1.6, math.sin(a) * L
        s.path(f"M{fmt(x * 0.2)},{fmt(y * 0.2)} Q{fmt(x * 0.6)},{fmt(y * 0.9)} {fmt(x)},{fmt(y)}", stroke=TAR, sw=7)
        s.circle(x, y, 5, fill=TAR, stroke=OUT, sw=1.2)


@BOLT.part("mark", (-60, -14, 60, 14))
def _(s):
    s.ellipse(0, 0, 56, 12, fill=s.rad(0, 0, 56, [(0, RED, 0.9), (0.5, RED, 0.35), (1, RED, 0)]))


BOLT.bone("root")
BOLT.bone("bolt", "root")
BOLT.bone("splash", "root")
for n in ("bolt", "splash", "mark"):
    BOLT.att(n)
BOLT.slot("mark", "root", "mark", [1, 1, 1, 0])
BOLT.slot("bolt", "bolt", "bolt", [1, 1, 1, 0])
BOLT.slot("splash", "splash", "splash", [1, 1, 1, 0])
b = BOLT.anim("bolt", 0.8)
# a red mark on the floor, the strike from far above, the splash, gone
b.color("mark", 0, [1, 1, 1, 0.2]).color("mark", 0.04, [1, 1, 1, 1]).color("mark", 0.3, [1, 1, 1, 0.8]).color("mark", 0.8, [1, 1, 1, 0])
b.color("bolt", 0, [1, 1, 1, 0]).color("bolt", 0.02, [1, 1, 1, 1]).color("bolt", 0.16, [1, 1, 1, 1]).color("bolt", 0.34, [1, 1, 1, 0])
b.color("splash", 0, [1, 1, 1, 0]).color("splash", 0.04, [1, 1, 1, 1]).color("splash", 0.45, [1, 1, 1, 0.9]).color("splash", 0.8, [1, 1, 1, 0])
b.key(0, {"bolt": {"sy": 0.05, "y": 10}, "splash": {"sx": 0.3, "sy": 0.3}}, "linear")
b.key(0.05, {"bolt": {"sy": 1.0}, "splash": {"sx": 1.0, "sy": 1.0}}, EASE_OUT)
b.key(0.12, {"bolt": {"sy": 1.0, "sx": 1.4}, "splash": {"sx": 1.25, "sy": 1.3}})
b.key(0.34, {"bolt": {"sy": 1.0, "sx": 0.4}, "splash": {"sx": 1.4, "sy": 1.0}})
b.key(0.8, {"bolt": {"sy": 1.0, "sx": 0.4}, "splash": {"sx": 1.5, "sy": 0.6}})

ALL = [K, BOLT]

INFO = """Pivot: feet (root on the floor). Size: about 2 wide by 3.2 high standing; the puddle of `appear` is 3.7 wide.
Facing: +x at scale 1.
Animations: `appear` once (`appearAnim`, played at speed 0.7: it rises out of a tar puddle, 2.86 s at that speed), `idle` loops,
`run` loops (`runAnim`, ground speed about 3.5 units/s at speed 1), `attack` once (`attackAnim`: the arm comes down at 0.34 s, as the bolt falls).
Events: "step" at each footfall of `run`.
Bolt: a second skeleton `content/skeletons/seek_bolt.json` (sprites in `content/sprites/monsters/seek_bolt/`), pivot at the floor point where it strikes,
10 units tall (it falls from far above the room's top), with the animation `bolt` (0.8 s, not looping): a red mark, the strike from 0.02 s
(fully down at 0.05 s, which with the 0.3 s start delay is when the hit is tested), a splash, gone by 0.8 s; all its slots are transparent
in the setup pose, so the bolt shows nothing outside the animation.
Sounds: `seek_appear.json` (new: seekAppear, the rising scare), `seek_scream_1.json`, `seek_scream_2.json` (seekScreams),
`seek_step_1.json`..`seek_step_3.json` (seekSteps) already existed."""
