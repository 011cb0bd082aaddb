"""The blind giant: a gaunt, hunched body of raw grey-red flesh, too-long
arms ending in claws, a head with no eyes (only stitched scars) split by a
mouth full of needles, and cracks in its skin that smoulder like embers.
Faces +x; root at the feet; about 3.5 units tall standing."""
import math, random
from mlib import (Kind, Biped, OUT, EASE, EASE_OUT, EASE_IN, limb_path, teeth, shade, mix, fmt, lib, merge,
                  gait, lerp, blend)

K = Kind("figure")
SKIN, SKIN_L, SKIN_D = "#5e3c34", "#8a6152", "#2c1a17"
EMBER = "#ff8a2a"
B = Biped(hip=1.8, torso=1.15, neck=0.28, upper=0.85, lower=0.85, hand=0.4, thigh=0.95, shin=0.95, sole=0.12,
          shoulder=(0.02, 1.02), hip_w=0.07)


def flesh(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, SKIN_L), (0.45, SKIN), (1, SKIN_D)])


def ember(s, pts, w=2.2):
    s.pline(pts, "#ffb050", sw=w * 3, op=0.18)
    s.pline(pts, EMBER, sw=w, op=0.9)


@K.part("torso", (-62, -132, 66, 14))
def _(s):
    s.path("M-30,8 C-40,-20 -58,-60 -52,-95 C-48,-118 -20,-130 10,-128 C40,-126 62,-110 60,-80 "
           "C58,-50 40,-20 32,8 Z", fill=flesh(s, 50, -120, -40, 0), stroke=OUT, sw=3.5)
    # the spine's knuckles along the back
    for i in range(6):
        y = -110 + i * 18
        s.ellipse(-46 + i * 2.2, y, 7, 5, fill=SKIN_L, stroke=OUT, sw=1.8)
    # ribs showing through
    for i in range(5):
        y = -98 + i * 15
        s.path(f"M-28,{y} C0,{y - 10} 30,{y - 6} {48 - i * 3},{y + 8}", stroke=SKIN_D, sw=3)
        s.path(f"M-26,{y + 3} C0,{y - 6} 28,{y - 3} {44 - i * 3},{y + 10}", stroke=SKIN_L, sw=1.2, sop=0.6)
    ember(s, [(20, -60), (28, -45), (22, -30), (30, -14)])
    ember(s, [(-10, -118), (0, -104), (-6, -92)], 1.6)
    s.path("M-50,-95 C-45,-118 -20,-128 10,-126", stroke="#c0805c", sw=3, sop=0.45)


@K.part("head", (-50, -98, 78, 16))
def _(s):
    # a long bald skull pushed forward on the neck
    s.path("M-18,10 C-40,-10 -46,-50 -30,-75 C-12,-98 30,-98 52,-80 C70,-64 76,-40 72,-18 "
           "C68,0 50,12 30,12 Z", fill=flesh(s, 40, -90, -20, 10), stroke=OUT, sw=3.5)
    # where the eyes should be: stitched shut
    for cx, cy in ((34, -58), (58, -52)):
        s.path(f"M{cx - 11},{cy} Q{cx},{cy + 5} {cx + 11},{cy}", stroke=SKIN_D, sw=3)
        for k in (-6, 0, 6):
            s.line((cx + k - 1, cy - 5), (cx + k + 1, cy + 6), "#c9b9a0", sw=1.4)
    # the mouth: a gash from the cheek to the chin, the throat glowing
    s.path("M-4,-22 C14,-40 50,-40 76,-30 C74,-8 60,8 40,10 C20,10 4,0 -4,-22 Z",
           fill=s.rad(40, -12, 44, [(0, "#ff9a3a"), (0.35, "#8a1e10"), (1, "#120403")]), stroke=OUT, sw=3)
    teeth(s, 0, 74, -32, 18, 11, rng=random.Random(21), fill="#e6d6b8", sw=1)
    teeth(s, 8, 66, 6, -15, 9, rng=random.Random(22), fill="#d8c6a6", sw=1)
    s.path("M-30,-75 C-12,-96 30,-96 50,-82", stroke="#c0805c", sw=3, sop=0.5)
    ember(s, [(-20, -60), (-8, -48), (-14, -30)], 1.6)


@K.part("upper_arm", (-20, -18, 20, 100))
def _(s):
    s.path(limb_path(85, 34, 22, bulge=4), fill=flesh(s, -16, 0, 16, 0), stroke=OUT, sw=3)
    s.path("M-6,12 C-8,35 -6,55 -3,75", stroke=SKIN_D, sw=2)


@K.part("lower_arm", (-16, -14, 16, 96))
def _(s):
    s.path(limb_path(85, 24, 15, bulge=2), fill=flesh(s, -12, 0, 12, 0), stroke=OUT, sw=3)
    ember(s, [(2, 30), (5, 44), (1, 56)], 1.4)


@K.part("hand", (-30, -12, 34, 70))
def _(s):
    s.path("M-12,-4 C-18,10 -16,22 -8,30 L14,30 C20,20 20,8 12,-4 Z", fill=SKIN, stroke=OUT, sw=3)
    for i, (dx, L, a) in enumerate([(-10, 40, -12), (-3, 46, -4), (4, 44, 4), (11, 36, 14)]):
        x0, y0 = dx, 26
        x1 = x0 + L * math.sin(math.radians(a))
        y1 = y0 + L * math.cos(math.radians(a))
        s.line((x0, y0), (x1, y1), OUT, sw=8)
        s.line((x0, y0), (x1, y1), SKIN_L, sw=4.5)
        # the claw
        s.poly([(x1 - 3.5, y1 - 2), (x1 + 3.5, y1 - 2), (x1 + 1.5 * math.sin(math.radians(a)) + 2, y1 + 13)],
               fill="#d8ccb4", stroke=OUT, sw=1.2)


@K.part("thigh", (-24, -20, 24, 110))
def _(s):
    s.path(limb_path(95, 42, 26, bulge=5), fill=flesh(s, -20, 0, 20, 0), stroke=OUT, sw=3.5)
    s.path("M8,15 C10,40 8,62 5,82", stroke=SKIN_D, sw=2)


@K.part("shin", (-17, -15, 17, 108))
def _(s):
    s.path(limb_path(95, 27, 16, bulge=1, bend=-3), fill=flesh(s, -13, 0, 13, 0), stroke=OUT, sw=3)
    s.path("M9,8 C6,40 4,70 2,92", stroke=SKIN_L, sw=1.5, sop=0.5)


@K.part("foot", (-20, -10, 54, 20))
def _(s):
    s.path("M-10,-6 C0,-8 10,-2 22,4 L46,8 L50,13 L-14,13 C-16,6 -14,0 -10,-6 Z", fill=SKIN, stroke=OUT, sw=3)
    for x in (30, 40, 50):
        s.poly([(x - 4, 11), (x + 2, 11), (x + 6, 17)], fill="#d8ccb4", stroke=OUT, sw=1)


@K.part("ripple", (-100, -40, 100, 40), extra=True)
def _(s):
    # the mark of a heard footstep: a flattened ring on the floor (tinted and scaled by its effect)
    s.ellipse(0, 0, 92, 34, stroke="#ffffff", sw=10, sop=0.25)
    s.ellipse(0, 0, 92, 34, stroke="#ffffff", sw=4, sop=0.9)
    s.ellipse(0, 0, 70, 25, stroke="#ffffff", sw=2, sop=0.45)


B.bones(K)
# drawn at the character's scale, then grown: it towers over the character
K.bones[0] = ("root", None, 0, 0, 0, 0, 1.22, 1.22)
B.dress(K, [0.58, 0.5, 0.5])

FRONT, BACKF = (0.28, B.sole), (-0.3, B.sole)


def body(lean=-20, neck=16, breath=0.0, arms=(12, 8, 18, 14), hip_dy=0.0, hip_dx=0.0):
    fa_u, fa_l, ba_u, ba_l = arms
    return {"torso": {"rot": lean + 2 * breath, "sy": 1 + 0.02 * breath},
            "neck": {"rot": neck - 3 * breath},
            "upperArmFront": {"rot": fa_u - lean}, "lowerArmFront": {"rot": fa_l},
            "handFront": {"rot": 8},
            "upperArmBack": {"rot": ba_u - lean}, "lowerArmBack": {"rot": ba_l},
            "handBack": {"rot": 6}}


def stand(breath=0.0, **k):
    hy = -0.04 - 0.02 * breath
    return merge(body(breath=breath, **k), B.legs(0, hy, FRONT, BACKF))


def idle(u):
    w = 2 * math.pi * u
    b = math.sin(w)
    # it listens: the head jerks to one side, holds, turns back
    tilt = 14 * math.sin(w * 2) ** 3
    p = stand(b)
    p["neck"]["rot"] += tilt
    p["upperArmFront"]["rot"] += 3 * math.sin(w + 1)
    p["upperArmBack"]["rot"] += 3 * math.sin(w + 2)
    return p


K.anim("idle", 3.0).sample(idle, 24)


def walk_cycle(period, stride, lift, lean, bob, arm_swing, stance=0.62):
    def f(u):
        w = 2 * math.pi * u
        fx, fy = gait(u, 0.0, stride, lift, B.sole, stance)
        bx, by = gait(u, 0.5, stride, lift, B.sole, stance)
        hy = -0.06 - bob * (0.5 + 0.5 * math.cos(2 * w))
        sw = math.sin(w)
        p = merge(body(lean=lean, neck=22 + 4 * math.sin(2 * w), arms=(12 - arm_swing * sw, 10 + 6 * max(0, sw), 14 + arm_swing * sw, 12 + 6 * max(0, -sw))),
                  B.legs(0, hy, (fx + 0.04, fy), (bx - 0.04, by), 6 * math.sin(w), -6 * math.sin(w)))
        p["torso"]["rot"] += 2 * math.sin(2 * w)
        return p
    return f


# a foot is planted at the start of each stance: u = 0 (front) and 0.5 (back)
walk = K.anim("walk", 1.6).sample(walk_cycle(1.6, 0.7, 0.12, -26, 0.05, 10), 24)
walk.event("step", 0.0).event("step", 0.8)
run = K.anim("run", 0.7).sample(walk_cycle(0.7, 0.86, 0.22, -42, 0.09, 34, stance=0.5), 16)
run.event("step", 0.0).event("step", 0.35)


def attack():
    a = K.anim("attack", 3.6)
    crouch = stand(k=None) if False else merge(body(lean=-40, neck=26, arms=(-30, 40, -20, 40)), B.legs(0, -0.3, FRONT, BACKF))
    spring = merge(body(lean=-10, neck=10, arms=(150, 20, 140, 30)), B.legs(0, 0.05, (0.45, 0.35), (-0.35, 0.2), 20, -10))
    # over the downed character, two units ahead: it bends low and beats down on it
    low = lambda arms, neck=40: merge(body(lean=-62, neck=neck, arms=arms), B.legs(0.1, -0.42, (0.5, B.sole), (-0.45, B.sole)))
    raised_f = low((175, 30, 40, 30))
    raised_b = low((50, 30, 170, 30))
    down_f = low((28, 8, 40, 30), 46)
    down_b = low((40, 30, 30, 8), 46)
    both_up = merge(body(lean=-20, neck=-10, arms=(185, 10, 175, 20)), B.legs(0.1, -0.2, (0.5, B.sole), (-0.45, B.sole)))
    both_down = low((34, 0, 38, 0), 50)
    roar = merge(body(lean=-8, neck=-35, arms=(40, 30, 30, 40)), B.legs(0.1, -0.1, (0.5, B.sole), (-0.45, B.sole)))
    a.key(0, stand())
    a.key(0.08, crouch, EASE_OUT)
    a.key(0.2, spring, EASE_IN)
    a.key(0.32, raised_f, EASE_IN)
    a.key(0.4, down_f, EASE_OUT)        # the first blow knocks the character down
    a.event("hit", 0.4)
    t = 0.4
    for i in range(4):                  # four blows on the downed character
        up, dn = (raised_b, down_b) if i % 2 == 0 else (raised_f, down_f)
        a.key(t + 0.25, up, EASE)
        a.key(t + 0.4, dn, EASE_IN)
        a.event("hit", t + 0.4)
        t += 0.4
    a.key(t + 0.45, both_up, EASE_OUT)
    a.key(t + 0.6, both_down, EASE_IN)  # the sixth, with both fists, kills
    a.event("hit", t + 0.6)
    a.key(t + 0.9, both_down)
    a.key(t + 1.3, roar, EASE_OUT)
    a.key(3.6, roar)


attack()

INFO = """Pivot: feet (root on the floor). Size: about 1.9 wide by 3.5 high standing (hunched); arms reach 1 unit ahead.
Facing: +x at scale 1.
Animations: `idle` loops (listening; its state plays it at speed 0.6), `walk` loops (wandering, `walkAnim`, ground speed about 0.85 units/s at speed 1),
`run` loops (`runAnim`, about 3 units/s), `attack` once (`attackAnim`: a spring for the leap, the first "hit" at 0.4 s knocks the character down,
four more blows, the sixth "hit" at 2.6 s kills; ends with a roar held to 3.6 s).
Events: "step" at each footfall of `walk` and `run`; "hit" six times in `attack`.
Extra: `content/sprites/monsters/figure/ripple.svg` (2 x 0.8 units, white, centred): the heard-noise ripple's sprite, to be tinted and scaled by the effect.
Sounds (all already in content/sounds): `figure_detect.json` (fingureDetect), `figure_jump.json` (fingureJump), `figure_roar.json` (fingureRoar),
`figure_punch_1.json`, `figure_punch_2.json` (figurePunchs), `seek_step_1..3.json` (seekSteps, its footsteps)."""
