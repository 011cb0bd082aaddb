"""The plaster figure. Dormant it is a harmless statue: a bowed, hooded
figure of old plaster on a plinth, hands folded. Awake, the plaster is
cracked all over, raw red showing through, its limbs far too long and bent
the wrong way (knees backwards, elbows that fold out), the head lolling on
its shoulder, a black grin split across the mask and two red eyes.
Faces +x; root on the floor."""
import math, random
from mlib import (Kind, Biped, OUT, EASE, EASE_OUT, EASE_IN, limb_path, teeth, glow_eye, shade, mix, fmt, lib, merge, gait)

K = Kind("bendy")
PL, PL_L, PL_D = "#b3aa98", "#ddd5c2", "#5e5749"
RAW = "#8a1a14"
B = Biped(hip=1.55, torso=0.95, neck=0.3, upper=0.85, lower=0.85, hand=0.3, thigh=0.85, shin=0.85, sole=0.1,
          shoulder=(0.0, 0.88), hip_w=0.06)


def plaster(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, PL_L), (0.5, PL), (1, PL_D)])


def cracks(s, rng, box, n=4, raw=True):
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        pts = [(x, y)]
        for k in range(4):
            x += rng.uniform(-8, 8); y += rng.uniform(4, 12)
            pts.append((x, y))
        if raw:
            s.pline(pts, RAW, sw=3.2)
        s.pline(pts, OUT, sw=1.2)


@K.part("torso", (-40, -104, 40, 12))
def _(s):
    s.path("M-22,8 C-30,-20 -36,-60 -32,-88 C-26,-102 24,-102 30,-88 C34,-60 28,-20 22,8 Z", fill=plaster(s, 30, -90, -30, 0), stroke=OUT, sw=3)
    # a chunk of plaster gone: the raw inside
    s.poly([(-8, -72), (2, -66), (10, -78), (14, -64), (24, -62), (16, -54), (20, -42), (8, -48), (-2, -40), (-2, -52), (-12, -58), (-4, -62)],
           fill=RAW, stroke=OUT, sw=2)
    s.path("M0,-66 C6,-64 12,-58 14,-52", stroke="#c04030", sw=1.5)
    cracks(s, random.Random(121), (-24, -96, 20, -10), 5)


@K.part("head", (-40, -84, 50, 12))
def _(s):
    s.path("M-16,8 C-34,-6 -36,-52 -20,-72 C-4,-86 30,-84 40,-62 C48,-42 44,-10 28,4 C14,12 -4,12 -16,8 Z", fill=plaster(s, 40, -80, -30, 10), stroke=OUT, sw=3)
    for cx, cy in ((16, -44), (36, -42)):
        s.ellipse(cx, cy, 7, 8, fill="#050303", stroke=OUT, sw=1.5)
        glow_eye(s, cx + 1, cy, 3, 3, core="#ffd0c0", iris="#ff2a1a", halo="#ff2a1a", halo_r=14, pupil=False)
    # the grin, split far past where a mouth should end
    s.path("M-10,-24 C6,-10 30,-10 46,-26 C40,-6 24,4 10,2 C-2,0 -8,-12 -10,-24 Z", fill="#050202", stroke=OUT, sw=2.2)
    teeth(s, -6, 44, -20, 7, 11, rng=random.Random(122), fill="#e8e0cc", sw=0.7)
    s.pline([(-10, -24), (-22, -30), (-30, -24)], RAW, sw=2.5)
    s.pline([(46, -26), (48, -40)], RAW, sw=2.5)
    cracks(s, random.Random(123), (-24, -76, 30, -40), 3)


def limb(name, L, w0, w1, seed, knob=True):
    @K.part(name, (-w0, -w0, w0, L + w1))
    def _(s):
        s.path(limb_path(L, w0 * 1.4, w1 * 1.4, bulge=1), fill=plaster(s, -w0, 0, w0, 0), stroke=OUT, sw=2.6)
        cracks(s, random.Random(seed), (-w1 * 0.5, 6, w1 * 0.5, L - 20), 2)
        if knob:
            s.circle(0, 0, w0 * 0.7, fill="#1a1210", stroke=OUT, sw=1.5)   # the joint, black as a socket


limb("upper_arm", 85, 11, 9, 124)
limb("lower_arm", 85, 9, 7, 125)
limb("thigh", 85, 14, 11, 126)
limb("shin", 85, 11, 8, 127)


@K.part("hand", (-20, -8, 24, 56))
def _(s):
    s.path("M-8,-4 C-12,6 -10,14 -4,18 L8,18 C12,12 12,4 8,-4 Z", fill=PL, stroke=OUT, sw=2.2)
    for dx, L, a in ((-6, 34, -12), (-2, 40, -4), (3, 38, 5), (7, 30, 14)):
        x1 = dx + L * math.sin(math.radians(a))
        y1 = 16 + L * math.cos(math.radians(a))
        s.line((dx, 16), (x1, y1), OUT, sw=5.5)
        s.line((dx, 16), (x1, y1), PL, sw=3)


@K.part("foot", (-16, -8, 34, 12))
def _(s):
    s.path("M-8,-4 C0,-6 10,-2 18,2 L30,6 L30,9 L-12,9 C-13,3 -11,-1 -8,-4 Z", fill=PL, stroke=OUT, sw=2.4)


@K.part("statue", (-70, -296, 70, 4), extra=True)
def _(s):
    # the plinth
    s.path("M-62,0 L-62,-30 L62,-30 L62,0 Z", fill=s.lin(0, -30, 0, 0, [(0, "#8a8070"), (1, "#4a4438")]), stroke=OUT, sw=3)
    s.path("M-68,-30 L-68,-40 L68,-40 L68,-30 Z", fill="#9a9080", stroke=OUT, sw=2.5)
    # a hooded figure, bowed, hands folded: nothing to fear
    robe = s.lin(40, -280, -40, -40, [(0, PL_L), (0.5, PL), (1, PL_D)])
    s.path("M-46,-40 C-50,-100 -48,-170 -44,-206 C-40,-222 -26,-228 -12,-228 L22,-228 C36,-228 46,-220 48,-204 "
           "C52,-170 52,-100 48,-40 Z", fill=robe, stroke=OUT, sw=3)
    for x in (-32, -14, 6, 26, 40):
        s.path(f"M{x},-150 C{x - 3},-110 {x + 3},-80 {x},-44", stroke=PL_D, sw=2, sop=0.7)
    # sleeves meeting at the chest, hands folded in prayer
    s.path("M-40,-204 C-44,-180 -30,-160 -4,-156", stroke=OUT, sw=3)
    s.path("M44,-204 C46,-180 36,-162 18,-156", stroke=OUT, sw=3)
    s.path("M-2,-176 C2,-190 14,-190 16,-176 L16,-152 C12,-146 2,-146 -2,-152 Z", fill=PL_L, stroke=OUT, sw=2)
    s.line((7, -188), (7, -150), OUT, sw=1.4)
    # the hood, the head bowed inside it, the face lost in shadow
    s.path("M-30,-226 C-36,-262 -14,-290 10,-290 C36,-290 50,-264 44,-226 C30,-218 -16,-218 -30,-226 Z", fill=robe, stroke=OUT, sw=3)
    s.path("M-14,-230 C-16,-256 0,-270 16,-268 C34,-266 38,-244 32,-228 C18,-224 0,-224 -14,-230 Z", fill="#3a352c", stroke=OUT, sw=2)
    s.path("M-4,-236 C4,-232 18,-232 26,-236", stroke="#24201a", sw=1.5)
    cracks(s, random.Random(129), (-30, -200, 30, -60), 3, raw=False)
    s.path("M-40,-200 C-44,-150 -42,-100 -40,-50", stroke="#ffffff", sw=2.5, sop=0.35)


B.bones(K)
B.dress(K, [0.55, 0.52, 0.5])

FRONT, BACKF = (0.14, B.sole), (-0.2, B.sole)


def body(lean=-8, neck=-55, arms=(20, -50, 14, -40), hand=-20, breath=0.0):
    """Elbows fold outwards (negative forearms): the wrong way."""
    fu, fl, bu, bl = arms
    return {"torso": {"rot": lean + 2 * breath, "sy": 1 + 0.02 * breath},
            "neck": {"rot": neck - 4 * breath},
            "upperArmFront": {"rot": fu - lean}, "lowerArmFront": {"rot": fl}, "handFront": {"rot": hand},
            "upperArmBack": {"rot": bu - lean}, "lowerArmBack": {"rot": bl}, "handBack": {"rot": hand}}


def stand(breath=0.0, **k):
    # knees bend backwards
    return merge(body(breath=breath, **k), B.legs(0, -0.12 - 0.02 * breath, FRONT, BACKF, knee=-1))


def idle(u):
    w = 2 * math.pi * u
    p = stand(math.sin(w))
    # the lolling head snaps upright for a moment, then drops back
    p["neck"]["rot"] += 45 * max(0, math.sin(w * 2 - 1)) ** 8
    p["lowerArmFront"]["rot"] += 10 * math.sin(w * 3)
    return p


K.anim("idle", 2.4).sample(idle, 24)


def run(u):
    w = 2 * math.pi * u
    fx, fy = gait(u, 0.0, 0.9, 0.24, B.sole, 0.5)
    bx, by = gait(u, 0.5, 0.9, 0.24, B.sole, 0.5)
    sw = math.sin(w)
    p = merge(body(lean=-24, neck=-50 + 10 * math.sin(2 * w), arms=(-30 + 50 * sw, -70, -30 - 50 * sw, -70)),
              B.legs(0, -0.14 - 0.08 * (0.5 + 0.5 * math.cos(2 * w)), (fx, fy), (bx, by), 10 * sw, -10 * sw, knee=-1))
    return p


K.anim("run", 0.6).sample(run, 16).event("step", 0.0).event("step", 0.3)
a = K.anim("attack", 1.0)
a.key(0, stand())
a.key(0.22, stand(lean=10, neck=-20, arms=(160, -90, 150, -80), hand=-40), EASE_OUT)   # arms flung up and back
a.key(0.35, merge(body(lean=-40, neck=-10, arms=(80, 10, 74, 16), hand=10), B.legs(0.1, -0.25, (0.5, B.sole), (-0.3, B.sole), knee=-1)), EASE_IN)
a.event("hit", 0.35)
a.key(0.6, merge(body(lean=-36, neck=-30, arms=(70, -20, 66, -10), hand=0), B.legs(0.1, -0.25, (0.5, B.sole), (-0.3, B.sole), knee=-1)))
a.key(1.0, stand(), EASE)

INFO = """Pivot: feet (root on the floor). Size: about 1.4 wide by 3.0 high (the head lolls at 2.8).
Facing: +x at scale 1.
Animations: `idle` loops (2.4 s: it stands with the head on its shoulder, which snaps upright now and then), `run` loops (`runAnim`,
knees bending backwards, ground speed about 3 units/s at speed 1), `attack` once (`attackAnim`, 1.0 s: arms flung back, then lashed
forward onto the character, "hit" at 0.35 s).
Events: "step" twice in each `run` cycle; "hit" in `attack`.
Statue: `content/sprites/monsters/bendy/statue.svg`, a separate picture for the `statue` object: 1.4 wide by 3.0 high, pivot at its
bottom centre on the floor (pivot [0.5, 0.01333], size [1.4, 3.0]); hide the monster's skeleton while it shows.
Sounds (already in content/sounds): `bendy_transform_1.json`, `bendy_transform_2.json` (bendyTransform), `bendy_laugh_1.json`,
`bendy_laugh_2.json` (bendyLaughs), `seek_step_1..3.json` (seekSteps, its footsteps)."""
