"""The contortionist: a starved, grey-skinned body folded backwards into a
bridge, belly to the ceiling, walking on its hands and feet with its head
hanging upside down between its arms, grinning, its long black hair
dragging on the floor. Faces +x (its head leads); root on the floor."""
import math, random
from mlib import Kind, Biped, OUT, EASE, EASE_OUT, EASE_IN, limb_path, teeth, glow_eye, shade, mix, fmt, lib, leg_ik, merge

K = Kind("yogi")
SKIN, SKIN_L, SKIN_D = "#a4a696", "#d6d8c6", "#50544a"
HAIR = "#0b0a0c"
B = Biped(hip=1.25, torso=0.95, neck=0.26, upper=0.62, lower=0.6, hand=0.2, thigh=0.7, shin=0.68, sole=0.08,
          shoulder=(0.0, 0.9), hip_w=0.05)


def skin(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, SKIN_L), (0.5, SKIN), (1, SKIN_D)])


@K.part("torso", (-40, -104, 40, 14))
def _(s):
    # belly side drawn towards -x: the bridge turns it to the ceiling
    s.path("M-18,8 C-30,-20 -32,-60 -28,-92 C-18,-104 18,-104 26,-92 C30,-60 26,-20 20,8 Z", fill=skin(s, -30, -90, 30, 0), stroke=OUT, sw=3)
    for i in range(5):
        y = -86 + i * 12
        s.path(f"M-30,{y} C-18,{y - 5} -6,{y - 3} 4,{y + 3}", stroke=SKIN_D, sw=2.2)
    s.ellipse(-20, -24, 3, 4, fill=SKIN_D)   # navel
    for x, y, r in ((-10, -60, 7), (8, -30, 5), (-4, -80, 4)):
        s.circle(x, y, r, fill="#4a3a48", op=0.55)
    for i in range(5):
        s.ellipse(27, -88 + i * 18, 5, 4, fill=SKIN_L, stroke=OUT, sw=1.4)
    # a rag of a leotard over the hips
    s.path("M-24,8 C-26,-6 -24,-16 -20,-22 L22,-22 C26,-12 26,0 24,8 Z", fill="#3a1c20", stroke=OUT, sw=2)


@K.part("head", (-50, -110, 30, 12))
def _(s):
    # the crown hangs towards -y (the floor, once upside down); the face looks to -x
    for k, x0 in enumerate((-30, -20, -8, 4, 14)):
        L = 80 + 16 * math.sin(k * 1.7)
        s.path(f"M{x0},-50 C{x0 - 6},{-50 - L * 0.5} {x0 + 6},{-50 - L * 0.8} {x0 - 2},{-40 - L}", stroke=HAIR, sw=9)
    s.path("M-22,8 C-40,-4 -44,-40 -36,-62 C-26,-84 10,-84 20,-62 C28,-40 22,-6 6,8 Z", fill=skin(s, -30, -70, 20, 10), stroke=OUT, sw=3)
    s.path("M-34,-60 C-20,-90 10,-88 22,-60 C10,-70 -20,-72 -34,-60 Z", fill=HAIR, stroke=OUT, sw=2)
    # eyes wide, rolled up (which is down, upside down), lit by something behind them
    for cx, cy in ((-30, -30), (-12, -32)):
        s.ellipse(cx, cy, 9, 8, fill="#0a0807", stroke=OUT, sw=1.5)
        glow_eye(s, cx - 1, cy + 1, 3.6, 3.6, core="#ffffff", iris="#ffcf60", halo="#ffb040", halo_r=16, pupil=False)
    # bruises and the veins of the upside-down blood
    s.path("M-6,-50 C-2,-40 -4,-30 0,-20", stroke="#4a2a40", sw=1.6)
    s.path("M10,-46 C12,-36 8,-26 12,-16", stroke="#4a2a40", sw=1.4)
    # the grin, far too wide, stretched up the cheeks
    s.path("M-42,-14 C-34,-6 -14,-4 6,-12 C4,4 -14,12 -28,8 C-36,4 -42,-4 -42,-14 Z", fill="#1a0706", stroke=OUT, sw=2.2)
    teeth(s, -40, 4, -12, 8, 10, rng=random.Random(101), fill="#e8e0c8", sw=0.7)
    teeth(s, -34, 0, 7, -7, 8, rng=random.Random(102), fill="#d8d0b8", sw=0.7)


@K.part("upper_limb", (-14, -12, 14, 76))
def _(s):
    s.path(limb_path(64, 15, 10, bulge=1), fill=skin(s, -8, 0, 8, 0), stroke=OUT, sw=2.6)
    s.ellipse(0, 62, 7, 6, fill=SKIN_L, stroke=OUT, sw=1.4)
    s.path("M-4,10 C-6,26 -5,40 -3,54", stroke=SKIN_D, sw=1.6)


@K.part("lower_limb", (-12, -10, 12, 74))
def _(s):
    s.path(limb_path(62, 11, 7), fill=skin(s, -6, 0, 6, 0), stroke=OUT, sw=2.4)
    s.ellipse(0, 0, 5, 4, fill=SKIN_L, op=0.6)


@K.part("hand", (-16, -8, 30, 22))
def _(s):
    s.path("M-8,-4 C-12,4 -10,12 -4,14 L24,16 C28,14 28,10 24,8 L10,2 C6,-4 0,-6 -8,-4 Z", fill=SKIN, stroke=OUT, sw=2.4)
    for x in (6, 12, 18):
        s.line((x, 10), (x + 4, 17), OUT, sw=1.4)


@K.part("foot", (-14, -8, 34, 14))
def _(s):
    s.path("M-8,-4 C-4,-6 4,-2 12,2 L30,6 L30,10 L-10,10 C-12,4 -10,0 -8,-4 Z", fill=SKIN, stroke=OUT, sw=2.4)


B.bones(K)
# a big head on a starved body
K.bones = [b if b[0] != "neck" else b[:6] + (1.15, 1.15) for b in K.bones]
K.att("torso")
K.att("head")
K.att("upper_limb")
K.att("lower_limb")
K.att("hand")
K.att("foot")
BACK = [0.55, 0.55, 0.55]
for side, col in (("Back", BACK), ("Front", None)):
    K.slot("thigh" + side, "thigh" + side, "upper_limb", col)
    K.slot("shin" + side, "shin" + side, "lower_limb", col)
    K.slot("foot" + side, "foot" + side, "foot", col)
    if side == "Back":
        K.slot("handBack", "handBack", "hand", col)
        K.slot("lowerArmBack", "lowerArmBack", "lower_limb", col)
        K.slot("upperArmBack", "upperArmBack", "upper_limb", col)
        K.slot("torso", "torso", "torso")
        K.slot("head", "neck", "head")
K.slot("handFront", "handFront", "hand")
K.slot("lowerArmFront", "lowerArmFront", "lower_limb")
K.slot("upperArmFront", "upperArmFront", "upper_limb")


def rot(v, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def bridge(hip=(-0.25, 1.15), torso=-112, neck=-40, hands=((0.85, 0.0), (0.72, 0.0)), feet=((-0.5, 0.0), (-0.7, 0.0)),
           hand_angle=(0, 0), foot_angle=(0, 0), knee=1, elbow=-1, torso_sy=1.0):
    """hands/feet: (front, back) points on the floor in skeleton space."""
    hx, hy = hip
    p = {"hip": {"x": hx, "y": hy - B.hip}, "torso": {"rot": torso, "sy": torso_sy}, "neck": {"rot": neck}}
    for k, side in enumerate(("Front", "Back")):
        dx = B.hip_w if side == "Front" else -B.hip_w
        t, s_, shin_w = leg_ik((hx + dx, hy - 0.02), feet[k], B.thigh, B.shin, 0, knee)
        p["thigh" + side] = {"rot": t}
        p["shin" + side] = {"rot": s_}
        p["foot" + side] = {"rot": foot_angle[k] - shin_w}
        sx, sy = rot((B.shoulder[0] + (0.04 if side == "Front" else -0.04), B.shoulder[1] * torso_sy), torso)
        u, l, low_w = leg_ik((hx + sx, hy + sy), hands[k], B.upper, B.lower, torso, elbow)
        p["upperArm" + side] = {"rot": u}
        p["lowerArm" + side] = {"rot": l}
        p["hand" + side] = {"rot": hand_angle[k] - low_w}
    return p


def idle(u):
    w = 2 * math.pi * u
    b = math.sin(w)
    p = bridge(hip=(-0.25, 1.15 + 0.03 * b), torso_sy=1 + 0.02 * b, neck=-40 + 25 * math.sin(w * 2) ** 3)
    return p


K.anim("idle", 2.4).sample(idle, 20)


def scuttle(u, stride=0.5, lift=0.16):
    w = 2 * math.pi * u

    def step(ph, base):
        q = (u + ph) % 1.0
        if q < 0.55:
            return (base + stride / 2 - stride * q / 0.55, 0.0)
        f = (q - 0.55) / 0.45
        return (base - stride / 2 + stride * (0.5 - 0.5 * math.cos(math.pi * f)), lift * math.sin(math.pi * f))
    # diagonal pairs move together, like a crab walking upside down
    hands = (step(0.0, 0.85), step(0.5, 0.72))
    feet = (step(0.5, -0.5), step(0.0, -0.7))
    return bridge(hip=(-0.25, 1.12 + 0.05 * math.cos(2 * w)), torso=-112 + 4 * math.sin(2 * w), neck=-40 + 8 * math.sin(2 * w),
                  hands=hands, feet=feet)


run = K.anim("run", 0.6).sample(scuttle, 16)
run.event("step", 0.0).event("step", 0.3)


def attack():
    # after the hop it rears over the downed character: it knocks it flat, beats it three times, and the fifth blow kills
    a = K.anim("attack", 2.6)
    rear = bridge(hip=(-0.2, 1.3), torso=-70, neck=-70, hands=((0.9, 0.5), (0.7, 0.6)), elbow=1)
    slam = bridge(hip=(0.0, 0.95), torso=-130, neck=-30, hands=((1.3, 0.0), (1.15, 0.0)))
    up_f = bridge(hip=(-0.1, 1.2), torso=-95, neck=-55, hands=((0.9, 0.7), (1.2, 0.0)), elbow=1)
    up_b = bridge(hip=(-0.1, 1.2), torso=-95, neck=-55, hands=((1.2, 0.0), (0.9, 0.7)), elbow=1)
    hit_f = bridge(hip=(0.0, 1.0), torso=-125, neck=-30, hands=((1.35, 0.0), (1.2, 0.0)))
    a.key(0, bridge())
    a.key(0.12, rear, EASE_OUT)
    a.key(0.3, slam, EASE_IN)
    a.event("hit", 0.3)
    t = 0.3
    for i in range(3):
        a.key(t + 0.2, up_f if i % 2 == 0 else up_b, EASE_OUT)
        a.key(t + 0.4, hit_f, EASE_IN)
        a.event("hit", t + 0.4)
        t += 0.4
    a.key(t + 0.25, rear, EASE_OUT)
    a.key(t + 0.45, slam, EASE_IN)
    a.event("hit", t + 0.45)
    a.key(t + 0.8, slam)
    a.key(2.6, bridge(), EASE)


attack()

INFO = """Pivot: feet (root on the floor; hands and feet on the floor, the body arched 1.1 to 1.5 up, the head hanging between the arms).
Size: about 2.1 long by 1.6 high.
Facing: +x at scale 1 (the head leads).
Animations: `idle` loops (2.4 s: it breathes, the upside-down head twitching round), `run` loops (`runAnim`, played at speed 1.5; a crab-like
scuttle on hands and feet, ground speed about 1.5 units/s at speed 1, 2.3 at 1.5), `attack` once (`attackAnim`, played at speed 0.8: rears and slams,
"hit" at 0.3 (knocks the character down), 0.7, 1.1, 1.5 (blows) and 1.95 s (the fifth, which kills); 2.6 s long, 3.25 s at that speed).
Events: "step" twice in each `run` cycle; "hit" five times in `attack`.
The drop from the ceiling and the rise are moved by its states (the picture's lift); no animation is needed for them.
Sounds (already in content/sounds): `yogi_fall.json`, `yogi_jump.json`, `yogi_land.json`, `yogi_step_1.json`, `yogi_step_2.json` (yogiSteps),
`yogi_bite_1.json`, `yogi_bite_2.json` (yogiBites)."""
