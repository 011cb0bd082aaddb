"""The watcher: a clot of darkness hanging in the air, covered in eyes of
every size, each lit from inside and rolling on its own, blinking out of
step; feelers drift beneath it. Root: the ground point; the mass is centred
1.6 units above it (its state lifts the picture further)."""
import math, random
from mlib import Kind, OUT, EASE, EASE_OUT, EASE_IN, limb_path, glow_eye, shade, mix, fmt, lib

K = Kind("eyes")
MASS, MASS_L, MASS_D = "#1d1422", "#4a3552", "#07040a"
IRIS = "#c25cff"
EYES = [  # x, y (units, from the mass centre), radius (px)
    (0.05, 0.15, 30), (-0.55, 0.35, 20), (0.6, 0.4, 22), (-0.35, -0.3, 17), (0.45, -0.3, 15),
    (-0.8, -0.05, 12), (0.88, 0.02, 13), (0.1, 0.62, 12), (-0.05, -0.55, 11)]


@K.part("mass", (-135, -120, 135, 120))
def _(s):
    g = s.rad(-20, -30, 150, [(0, MASS_L), (0.55, MASS), (1, MASS_D)])
    s.path(lib.blob_path(0, 0, 120, 95, random.Random(71), n=13, rough=0.2), fill=g, stroke=OUT, sw=3.5)
    for i, (x, y, rr) in enumerate([(-90, -60, 38), (95, -50, 34), (-70, 70, 40), (80, 70, 36)]):
        s.path(lib.blob_path(x, y, rr, rr * 0.8, random.Random(72 + i), n=8, rough=0.3), fill=MASS, stroke=OUT, sw=2.5)
    # veins feeding the eyes
    rng = random.Random(79)
    for ex, ey, r0 in EYES:
        px, py = ex * 100, -ey * 100
        for k in range(3):
            a = rng.uniform(0, 2 * math.pi)
            L = r0 + rng.uniform(14, 30)
            s.path(f"M{fmt(px + math.cos(a) * r0)},{fmt(py + math.sin(a) * r0)} Q{fmt(px + math.cos(a + 0.4) * L)},{fmt(py + math.sin(a + 0.4) * L)} "
                   f"{fmt(px + math.cos(a) * (L + 8))},{fmt(py + math.sin(a) * (L + 8))}", stroke="#6a1830", sw=2, sop=0.8)
    s.path("M-110,-40 C-90,-90 -20,-110 50,-96", stroke="#8a6070", sw=3, sop=0.4)


def eyeball(name, rr):
    @K.part(name, (-rr * 2.2, -rr * 2.2, rr * 2.2, rr * 2.2))
    def _(s):
        s.circle(0, 0, rr * 2.1, fill=s.rad(0, 0, rr * 2.1, [(0, IRIS, 0.35), (0.5, IRIS, 0.12), (1, IRIS, 0)]))
        s.ellipse(0, 0, rr * 1.12, rr, fill=MASS_D, stroke=OUT, sw=2)  # the socket
        s.circle(0, 0, rr * 0.9, fill=s.rad(-rr * 0.2, -rr * 0.3, rr, [(0, "#fffaf0"), (0.7, "#e8d8cc"), (1, "#9a6a6a")]),
                 stroke=OUT, sw=1.5)
        rng = random.Random(int(rr * 7))
        for k in range(5):
            a = rng.uniform(0, 2 * math.pi)
            s.path(f"M{fmt(math.cos(a) * rr * 0.88)},{fmt(math.sin(a) * rr * 0.88)} Q{fmt(math.cos(a + 0.2) * rr * 0.6)},{fmt(math.sin(a + 0.2) * rr * 0.6)} "
                   f"{fmt(math.cos(a - 0.1) * rr * 0.45)},{fmt(math.sin(a - 0.1) * rr * 0.45)}", stroke="#b02030", sw=1, sop=0.8)


def lid(name, rr):
    @K.part(name, (-rr * 1.3, -rr * 1.2, rr * 1.3, rr * 1.2))
    def _(s):
        s.ellipse(0, 0, rr * 1.12, rr, fill=s.lin(0, -rr, 0, rr, [(0, MASS_L), (1, MASS)]), stroke=OUT, sw=2)
        s.path(f"M{fmt(-rr)},{fmt(rr * 0.1)} Q0,{fmt(rr * 0.5)} {fmt(rr)},{fmt(rr * 0.1)}", stroke=OUT, sw=2)


@K.part("pupil", (-14, -14, 14, 14))
def _(s):
    s.circle(0, 0, 13, fill=s.rad(0, 0, 13, [(0, "#ffe8a0"), (0.45, IRIS), (1, "#40104a")]), stroke=OUT, sw=1.2)
    s.ellipse(0, 0, 3, 8, fill="#050205")


@K.part("feeler", (-12, -6, 12, 130))
def _(s):
    s.path("M-7,0 C-10,40 8,70 -4,100 C-8,112 -2,124 2,128 C4,110 6,90 3,70 C0,50 8,30 6,0 Z",
           fill=s.lin(0, 0, 0, 126, [(0, MASS_L), (1, MASS_D)]), stroke=OUT, sw=2.2)


SIZES = sorted({rr for _, _, rr in EYES})
for rr in SIZES:
    eyeball(f"eye_{rr}", rr)
    lid(f"lid_{rr}", rr)

K.bone("root")
K.bone("mass", "root", 0, 1.6)
FEELERS = [(-0.75, -0.55), (-0.35, -0.8), (0.05, -0.9), (0.45, -0.8), (0.8, -0.55)]
for i, (x, y) in enumerate(FEELERS):
    K.bone(f"feeler{i}", "mass", x, y)
for i, (x, y, rr) in enumerate(EYES):
    K.bone(f"eye{i}", "mass", x, y)
    K.bone(f"pupil{i}", f"eye{i}")
K.att("mass")
K.att("feeler")
K.att("pupil")
for rr in SIZES:
    K.att(f"eye_{rr}")
    K.att(f"lid_{rr}")
for i in range(len(FEELERS)):
    K.slot(f"feeler{i}", f"feeler{i}", "feeler", [0.8, 0.8, 0.8])
K.slot("mass", "mass", "mass")
for i, (x, y, rr) in enumerate(EYES):
    K.slot(f"eye{i}", f"eye{i}", f"eye_{rr}")
    K.att(f"pupil_{i}", "pupil", sx=rr / 30 * 0.95, sy=rr / 30 * 0.95)
    K.slot(f"pupil{i}", f"pupil{i}", f"pupil_{i}")


def pose(u):
    w = 2 * math.pi * u
    p = {"mass": {"sx": 1 + 0.04 * math.sin(2 * w), "sy": 1 + 0.04 * math.sin(2 * w + 1.6), "rot": 3 * math.sin(w)}}
    rng = random.Random(5)
    for i, (x, y, rr) in enumerate(EYES):
        ph, sp = rng.uniform(0, 6.3), rng.choice([1, 2, 3])
        # each eye rolls on its own, darting more than drifting
        lx = math.sin(sp * w + ph) ** 3
        ly = math.cos(sp * w + ph * 1.3) ** 3
        p[f"pupil{i}"] = {"x": 0.42 * rr / 100 * lx, "y": 0.38 * rr / 100 * ly}
        p[f"eye{i}"] = {"sx": 1 + 0.05 * math.sin(3 * w + ph)}
    for i, (x, _) in enumerate(FEELERS):
        p[f"feeler{i}"] = {"rot": -x * 25 + 14 * math.sin(w * 2 + i * 1.7), "sy": 1 + 0.15 * math.sin(w * 2 + i)}
    return p


idle = K.anim("idle", 4.0).sample(pose, 32)
# blinks, out of step: the ball is swapped for its lid and the pupil hidden
rng = random.Random(9)
for i, (x, y, rr) in enumerate(EYES):
    t = rng.uniform(0.2, 1.6)
    while t < 3.8:
        idle.attach(f"eye{i}", t, f"lid_{rr}").attach(f"eye{i}", t + 0.14, f"eye_{rr}")
        idle.attach(f"pupil{i}", t, None).attach(f"pupil{i}", t + 0.14, f"pupil_{i}")
        t += rng.uniform(1.2, 2.6)
    idle.attach(f"eye{i}", 0, f"eye_{rr}").attach(f"pupil{i}", 0, f"pupil_{i}")

INFO = """Pivot: the ground point; the mass is centred 1.6 above it (its state lifts the picture by 0 to 5 more).
Size: about 2.7 wide by 2.4 high, feelers hanging 1.3 below the mass.
Facing: +x at scale 1 (it looks every way at once).
Animations: `idle` loops (4 s: the mass pulses, each eye rolls on its own, eyes blink out of step).
Events: none.
Sounds (already in content/sounds): `eyes_scan.json` (eyesScan, its loop)."""
