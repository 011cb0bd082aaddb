"""The toilet: asleep, an old, stained toilet like any other. Awake, it
stands up on two long, grey, human legs, and its lid is a jaw: teeth along
the seat and the rim, a slimy tongue, and yellow eyes glowing inside the
bowl. Faces +x; root on the floor."""
import math, random
from mlib import (Kind, Biped, OUT, EASE, EASE_OUT, EASE_IN, limb_path, teeth, glow_eye, shade, mix, fmt, lib, leg_ik,
                  merge)

K = Kind("toilet")
PORC, PORC_L, PORC_D = "#bfb9a8", "#ece6d4", "#6e6758"
GRIME = "#5a4a2a"
LEG, LEG_L, LEG_D = "#77746c", "#a6a298", "#3a3834"
THIGH, SHIN = 0.5, 0.5
HIP_Y = 0.95   # where the legs hang from the bowl when it stands


def porc(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, PORC_L), (0.5, PORC), (1, PORC_D)])


def grime(s, rng, box, n=5):
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s.path(f"M{fmt(x)},{fmt(y)} C{fmt(x + 2)},{fmt(y + 8)} {fmt(x - 2)},{fmt(y + 14)} {fmt(x + 1)},{fmt(y + rng.uniform(16, 30))}",
               stroke=GRIME, sw=rng.uniform(2, 4), sop=0.6)


@K.part("tank", (-52, -142, 0, -62))
def _(s):
    s.path("M-48,-70 L-46,-126 L-6,-126 L-4,-70 Z", fill=porc(s, -4, -126, -48, -70), stroke=OUT, sw=3)
    s.path("M-50,-128 L-50,-138 L-2,-138 L-2,-128 Z", fill=porc(s, -2, -138, -50, -128), stroke=OUT, sw=2.5)
    s.path("M-44,-118 L-40,-104 L-44,-92", stroke=OUT, sw=1.4)
    s.rect(-12, -122, 6, 4, fill="#8a8070", stroke=OUT, sw=1)
    grime(s, random.Random(111), (-44, -124, -8, -90))


@K.part("bowl", (-40, -82, 66, 4))
def _(s):
    # the pedestal and the bowl, the rim lined with teeth
    s.path("M-16,0 L-10,-36 L24,-36 L30,0 Z", fill=porc(s, 30, -36, -16, 0), stroke=OUT, sw=3)
    s.path("M-34,-72 C-34,-50 -10,-34 20,-34 C46,-34 62,-50 62,-72 Z", fill=porc(s, 60, -72, -30, -36), stroke=OUT, sw=3)
    s.path("M-30,-72 C-22,-56 40,-56 58,-72 Z", fill=s.rad(14, -66, 40, [(0, "#c8d040"), (0.5, "#4a4a10"), (1, "#141404")]), stroke=OUT, sw=2)
    teeth(s, -28, 58, -72, 10, 12, down=True, rng=random.Random(112), fill="#e4dcb8", sw=0.8)
    grime(s, random.Random(113), (-24, -60, 50, -40), 4)


@K.part("eyes", (-10, -16, 50, 10))
def _(s):
    for cx in (8, 32):
        glow_eye(s, cx, -4, 6, 4.5, core="#ffffc0", iris="#e8d020", halo="#d0e020", halo_r=16)


@K.part("tongue", (-10, -10, 80, 46))
def _(s):
    s.path("M0,-4 C20,-8 44,0 60,14 C70,24 74,34 66,40 C58,44 52,34 48,26 C40,14 20,8 0,6 Z",
           fill=s.lin(0, 0, 70, 40, [(0, "#6a1a20"), (1, "#b0404a")]), stroke=OUT, sw=2.2)
    s.path("M8,0 C26,2 42,10 54,22", stroke="#2a0608", sw=1.5)


@K.part("lid", (-8, -26, 100, 14))
def _(s):
    # the seat and lid, hinged at the back; its underside is the upper jaw
    s.path("M0,0 L92,0 C96,-2 96,-8 90,-10 C60,-20 20,-22 0,-16 Z", fill=porc(s, 40, -22, 40, 0), stroke=OUT, sw=3)
    s.path("M2,4 L90,4 L90,0 L2,0 Z", fill=porc(s, 0, 0, 0, 4), stroke=OUT, sw=2)
    teeth(s, 8, 88, 4, 12, 11, down=True, rng=random.Random(114), fill="#ece4c4", sw=0.8)
    s.path("M10,-14 C30,-20 60,-18 86,-10", stroke="#ffffff", sw=2, sop=0.5)


@K.part("thigh", (-10, -10, 10, 58))
def _(s):
    s.path(limb_path(THIGH * 100, 16, 11, bulge=1), fill=s.lin(-8, 0, 8, 0, [(0, LEG_L), (0.5, LEG), (1, LEG_D)]), stroke=OUT, sw=2.6)


@K.part("shin", (-8, -8, 8, 56))
def _(s):
    s.path(limb_path(SHIN * 100, 11, 7), fill=s.lin(-6, 0, 6, 0, [(0, LEG_L), (0.5, LEG), (1, LEG_D)]), stroke=OUT, sw=2.4)


@K.part("foot", (-12, -6, 30, 10))
def _(s):
    s.path("M-8,-4 C0,-5 8,-1 16,2 L26,4 L26,7 L-10,7 C-11,2 -10,-1 -8,-4 Z", fill=LEG, stroke=OUT, sw=2.2)


K.bone("root")
K.bone("body", "root")
K.bone("lid", "body", -0.26, 0.76)
K.bone("tongue", "body", -0.05, 0.64)
K.bone("eyes", "body", 0.0, 0.64)
for side, dx in (("Back", -0.06), ("Front", 0.08)):
    K.bone("thigh" + side, "root", dx, HIP_Y, length=THIGH)
    K.bone("shin" + side, "thigh" + side, 0, -THIGH, length=SHIN)
    K.bone("foot" + side, "shin" + side, 0, -SHIN)
for n in ("tank", "bowl", "eyes", "tongue", "lid", "thigh", "shin", "foot"):
    K.att(n)
BACK = [0.6, 0.6, 0.6]
for side, col in (("Back", BACK), ("Front", None)):
    K.slot("thigh" + side, "thigh" + side, "thigh", col)
    K.slot("shin" + side, "shin" + side, "shin", col)
    K.slot("foot" + side, "foot" + side, "foot", col)
K.slot("tank", "body", "tank")
K.slot("eyes", "eyes", "eyes")
K.slot("tongue", "tongue", "tongue")
K.slot("bowl", "body", "bowl")
K.slot("lid", "lid", "lid")


def stand(lift=0.95, lid=0.0, tongue=0.0, feet=((0.16, 0.07), (-0.14, 0.07)), tilt=0.0, foot_angle=(0, 0)):
    """lift: height of the body bone (0 asleep on its pedestal); lid: opening in degrees."""
    p = {"body": {"y": lift, "rot": tilt}, "lid": {"rot": lid}, "tongue": {"rot": -30 + tongue, "sx": 0.3 + 0.7 * min(1, tongue / 30 + 0.3)},
         "eyes": {"sy": 1 if lid > 8 else 0.1}}
    for k, side in enumerate(("Front", "Back")):
        dx = 0.08 if side == "Front" else -0.06
        hip = (dx, HIP_Y - 0.95 + lift)
        t, s_, shin_w = leg_ik(hip, feet[k], THIGH, SHIN, 0, 1)
        p["thigh" + side] = {"rot": t, "y": lift - 0.95}
        p["shin" + side] = {"rot": s_}
        p["foot" + side] = {"rot": foot_angle[k] - shin_w}
    return p


def asleep():
    p = stand(lift=0.0, lid=0, tongue=0, feet=((0.1, 0.05), (-0.05, 0.05)))
    p["tongue"] = {"rot": -40, "sx": 0.2}
    # legs drawn up out of sight behind the pedestal
    for side in ("Front", "Back"):
        p["thigh" + side] = {"y": -0.95 + 0.55, "rot": 150, "sx": 0.6, "sy": 0.6}
        p["shin" + side] = {"rot": -160}
        p["foot" + side] = {"rot": 0}
    return p


ap = K.anim("appear", 0.8)
ap.key(0, stand(lid=20, tongue=10))
ap.key(0.35, stand(lift=0.5, lid=40, tongue=20), EASE)
ap.key(0.65, asleep(), EASE_IN)
ap.key(0.8, asleep())
ap.color("eyes", 0, [1, 1, 1, 1]).color("eyes", 0.6, [1, 1, 1, 0]).color("eyes", 0.8, [1, 1, 1, 0])


def idle(u):
    w = 2 * math.pi * u
    return stand(lift=0.95 + 0.02 * math.sin(w), lid=18 + 10 * math.sin(w * 3) ** 2, tongue=20 + 15 * math.sin(w * 2), tilt=3 * math.sin(w))


K.anim("idle", 1.6).sample(idle, 16)


def run(u, stride=0.5, lift=0.18):
    w = 2 * math.pi * u

    def step(ph, base):
        q = (u + ph) % 1.0
        if q < 0.5:
            return (base + stride / 2 - stride * q / 0.5, 0.07)
        f = (q - 0.5) / 0.5
        return (base - stride / 2 + stride * (0.5 - 0.5 * math.cos(math.pi * f)), 0.07 + lift * math.sin(math.pi * f))
    return stand(lift=0.9 + 0.06 * math.cos(2 * w), lid=25 + 20 * math.sin(2 * w) ** 2, tongue=30 + 10 * math.sin(2 * w),
                 feet=(step(0, 0.1), step(0.5, -0.08)), tilt=-6 + 4 * math.sin(2 * w))


K.anim("run", 0.5).sample(run, 12)
a = K.anim("attack", 0.8)
a.key(0, stand(lid=20, tongue=20))
a.key(0.2, stand(lift=1.05, lid=75, tongue=40, tilt=10, feet=((0.1, 0.07), (-0.2, 0.07))), EASE_OUT)
a.key(0.32, stand(lift=0.8, lid=-4, tongue=0, tilt=-24, feet=((0.3, 0.07), (-0.25, 0.07))), EASE_IN)   # snap
a.event("hit", 0.32)
a.key(0.5, stand(lift=0.82, lid=10, tongue=10, tilt=-18, feet=((0.3, 0.07), (-0.25, 0.07))))
a.key(0.8, stand(lid=20, tongue=20), EASE)

INFO = """Pivot: feet (root on the floor). Size: about 1.0 wide by 1.4 high asleep, 2.3 high standing on its legs.
Facing: +x at scale 1 (its picture's x scale is how it was placed, and the way it faces asleep).
Animations: `appear` once (`appearAnim`, 0.8 s: it settles back onto its pedestal, legs drawn up, lid shut, eyes out; it holds that pose:
asleep it is an ordinary stained toilet), `idle` loops (1.6 s: standing, lid chattering, tongue working), `run` loops (`runAnim`, played at
speed 1.5; ground speed about 2 units/s at speed 1, 3 at 1.5), `attack` once (`attackAnim`, 0.8 s: rears with the lid wide, snaps shut, "hit" at 0.32 s).
Events: "hit" in `attack`.
Sounds (already in content/sounds): `toilet_wake.json`, `toilet_run.json` (loop), `toilet_bite_1.json`, `toilet_bite_2.json` (toiletBites)."""
